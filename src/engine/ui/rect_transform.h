#pragma once

#include <array>
#include <optional>
#include <string>

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;

// The enabled UI components beside a RectTransform, as the passes over the tree use them.
struct NodeParts {
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    // The node roots a canvas of its own.
    bool canvas = false;
};

// The rectangle of a UI node, in the units of its canvas with y up, placed inside its parent's rectangle (or
// its canvas, for a node right under the canvas node).
//
// The anchors are fractions of the parent's rectangle; where they are apart the rectangle stretches with the
// parent. The pivot is a fraction of the node's own rectangle (outside 0..1 is fine): it is the point the
// position places, and the point scale and rotation turn about. The position is the pivot's offset from the
// anchors' reference point, and the size adds to the anchors' span. So changing the pivot alone moves the
// rectangle, which is how fill bars and slides work.
//
// The rectangle is valid at once, also while a scene is still being built: it is worked out from the parent's
// whenever asked. Only layout groups wait for the frame's Layout stage (or UiSystem::Layout).
class RectTransform final : public scene::Component {
public:
    struct Settings {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 position{0, 0};
        Vec2 size{100, 100};
        // Layout groups of the parent leave this node alone.
        bool ignoreLayout = false;
    };

    // Fills the parent, less the insets (left, bottom, right, top).
    static Settings Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed size with anchors and pivot at one point of the parent (e.g. {0, 1}: the upper left corner).
    static Settings At(Vec2 anchor, Vec2 position, Vec2 size);

    explicit RectTransform(Settings settings);

    Vec2 AnchorMin() const { return settings_.anchorMin; }
    Vec2 AnchorMax() const { return settings_.anchorMax; }
    Vec2 Pivot() const { return settings_.pivot; }
    Vec2 AnchoredPosition() const { return settings_.position; }
    Vec2 SizeDelta() const { return settings_.size; }
    bool IgnoresLayout() const { return settings_.ignoreLayout; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);

    // The corners' offsets from their anchors; setting one moves that corner only.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // The rectangle in the node's own space: its origin is the pivot.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Changes the size delta so that the rectangle has this size with the current anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // The canvas that draws this node: the nearest ancestor with one (null when there is none).
    Canvas* GetCanvas() const;
    // From the node's own units to window pixels (y down); empty when the node is on no canvas.
    std::optional<glm::mat3> PixelMatrix() const;
    // The corners in window pixels: lower left, upper left, upper right, lower right.
    std::optional<std::array<Vec2, 4>> PixelCorners() const;
    // The smallest window-pixel rectangle (from the top left) around the corners.
    std::optional<Rect> PixelRect() const;
    // A window pixel in the node's own space; empty when the node is on no canvas or is scaled to nothing.
    std::optional<Vec2> PixelToLocal(Vec2 pixel) const;

    // The size of the rectangle this one is placed in: the parent's, or the canvas's for a node under it.
    Vec2 ParentSize() const;
    // Places the node for a parent of this size and pivot: sets the node's local position and returns the
    // local rectangle. The layout and draw passes call it on their way down.
    Rect Place(Vec2 parentSize, Vec2 parentPivot);

    Vec2 ParentPivot() const;

    // Looked up again only when the node's components have changed.
    NodeParts Parts() const;

private:
    struct Found {
        size_t componentCount = static_cast<size_t>(-1);
        scene::Ref<Graphic> graphic;
        scene::Ref<Mask> mask;
        scene::Ref<CanvasGroup> group;
        scene::Ref<LayoutGroup> layout;
        scene::Ref<Canvas> canvas;
        // Which of them were found, so that one freed since reads as a change.
        uint8_t present = 0;
    };

    Settings settings_;
    mutable Found found_;
};

// The rectangle of a node, or null when it has none.
RectTransform* RectOf(const scene::Node& node);

// A new UI node under parent (a canvas node or another UI node), with its rectangle.
scene::Node& AddChild(scene::Node& parent, std::string name, const RectTransform::Settings& rect = {});

}  // namespace px::ui
