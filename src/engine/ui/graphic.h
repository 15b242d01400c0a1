#pragma once

#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace px::ui {

class UiSystem;

// What a graphic needs to draw itself once.
struct DrawContext {
    render::DrawList& list;
    UiSystem& system;
    // From the node's units to window pixels.
    glm::mat3 matrix;
    // The node's rectangle in its own units.
    Rect rect;
    // The product of the canvas groups above.
    float alpha = 1;
    // Window pixels per unit of the node, along its x axis.
    float pixelsPerUnit = 1;
};

// Something a UI node shows: a node has at most one (the first counts). Its colour is multiplied by its tint,
// which selectables use for their state colours, and by the alpha of the canvas groups above. A raycast target
// catches hits inside its rectangle.
class Graphic : public scene::Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    virtual void Draw(const DrawContext& context) = 0;
    // Whether it draws only where the masks above it do not reach, the rest of its canvas, rather than inside
    // them. Hits are not affected.
    virtual bool DrawsOutsideMasks() const { return false; }
    // The size the graphic would like for a rectangle of this size (a label: its text); none to keep the size.
    virtual std::optional<Vec2> PreferredSize(Vec2, UiSystem&) { return std::nullopt; }

protected:
    Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

    // The colour to draw with: colour, tint and group alpha together.
    Color FinalColor(float alpha) const {
        Color final = color_ * tint_;
        final.a *= alpha;
        return final;
    }

private:
    Color color_;
    Color tint_ = Color::White();
    bool raycastTarget_;
};

// An invisible graphic that catches hits: what lies under it cannot be tapped.
class Blocker final : public Graphic {
public:
    Blocker() : Graphic(Color::Clear(), true) {}
    void Draw(const DrawContext&) override {}
};

}  // namespace px::ui
