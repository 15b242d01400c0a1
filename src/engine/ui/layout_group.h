#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace px::scene {
class Node;
}

namespace px::ui {

class RectTransform;
class UiSystem;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Fractions of the free space, x from the left and y from the bottom: where children sit when they take less
// room than the group has.
namespace align {
inline const Vec2 UpperLeft{0, 1};
inline const Vec2 UpperCenter{0.5f, 1};
inline const Vec2 UpperRight{1, 1};
inline const Vec2 MiddleLeft{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 MiddleRight{1, 0.5f};
inline const Vec2 LowerLeft{0, 0};
inline const Vec2 LowerCenter{0.5f, 0};
inline const Vec2 LowerRight{1, 0};
}  // namespace align

// How a row or column sizes its children along one axis: their own size, their preferred size (a label's text,
// a nested group's content), or a share of the room (along the line: what the others leave, in equal parts;
// across it: the whole inner size).
enum class ChildSize : uint8_t { Keep, Preferred, Fill };

// Places the active children of its node (those with a RectTransform that do not ignore layout), in sibling
// order, in the frame's Layout stage; a parent group is placed before the groups below it. It keeps each
// child's anchors and pivot and sets its position and size. With `fit` on an axis the group takes the size of
// its content plus padding on that axis.
class LayoutGroup : public scene::Component {
public:
    // Places the children in a rectangle of this size (the node's own).
    virtual void Arrange(Vec2 size, UiSystem& system) = 0;
    // The size the group wants: content and padding, for a group of this size on the other axis.
    virtual Vec2 PreferredSize(Vec2 size, UiSystem& system) = 0;
    // Whether the group sizes itself to its content on an axis (0 for x, 1 for y).
    virtual bool Fits(int axis) const = 0;

    // What a parent group takes as a node's preferred size: a group's content, a graphic's own preference (a
    // label's text), or else the node's present size.
    static Vec2 PreferredSizeOf(scene::Node& node, UiSystem& system);

protected:
    // The children it places, with their rectangles.
    static std::vector<RectTransform*> LaidOutChildren(scene::Node& node);
    // Sets the child's position and size so that its rectangle is `target` (from the lower left of the group's
    // rectangle of size `parentSize`).
    static void PlaceChild(RectTransform& child, Vec2 parentSize, const Rect& target);
    // Sets the node's size on the axes that fit.
    void FitTo(Vec2 content, bool fitWidth, bool fitHeight);
};

// A row (left to right) or column (top to bottom) of children with spacing between them.
class LinearLayout : public LayoutGroup {
public:
    struct Settings {
        Padding padding;
        float spacing = 0;
        Vec2 childAlignment = align::UpperLeft;
        ChildSize childWidth = ChildSize::Keep;
        ChildSize childHeight = ChildSize::Keep;
        bool fitWidth = false;
        bool fitHeight = false;
    };

    void Arrange(Vec2 size, UiSystem& system) override;
    Vec2 PreferredSize(Vec2 size, UiSystem& system) override;
    bool Fits(int axis) const override { return axis == 0 ? settings_.fitWidth : settings_.fitHeight; }

protected:
    LinearLayout(Settings settings, int axis) : settings_(settings), axis_(axis) {}

private:
    struct Measured {
        std::vector<RectTransform*> children;
        std::vector<Vec2> sizes;
        Vec2 content{0, 0};
    };
    Measured Measure(Vec2 size, UiSystem& system);

    Settings settings_;
    // 0 for a row, 1 for a column.
    int axis_;
};

class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(Settings settings) : LinearLayout(settings, 0) {}
};

class ColumnLayout final : public LinearLayout {
public:
    explicit ColumnLayout(Settings settings) : LinearLayout(settings, 1) {}
};

// Cells of one size in lines, filled from a corner along one axis first. The number of cells a line is fixed by
// column or row count, or else as many as fit. With `centerLastLine` an incomplete last line is centred along
// its axis.
class GridLayout : public LayoutGroup {
public:
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : uint8_t { Horizontal, Vertical };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    struct Settings {
        Padding padding;
        Vec2 cellSize{100, 100};
        Vec2 spacing{0, 0};
        Corner startCorner = Corner::UpperLeft;
        Axis startAxis = Axis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 2;
        Vec2 childAlignment = align::UpperLeft;
        bool centerLastLine = false;
        bool fitWidth = false;
        bool fitHeight = false;
    };

    explicit GridLayout(Settings settings) : settings_(settings) {}

    void Arrange(Vec2 size, UiSystem& system) override;
    Vec2 PreferredSize(Vec2 size, UiSystem& system) override;
    bool Fits(int axis) const override { return axis == 0 ? settings_.fitWidth : settings_.fitHeight; }

private:
    // Cells a row and a column for n children in a rectangle of this size.
    std::pair<int, int> CellCounts(int count, Vec2 size) const;

    Settings settings_;
};

}  // namespace px::ui
