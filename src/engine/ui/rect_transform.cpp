/*
 * Turns a node's anchors, pivot, position and size delta into a rectangle in its own units, and
 * from there into window pixels. Sizes are pulled from above: LocalRect asks ParentSize, which
 * asks the parent's Size, and so on up to a canvas. Place writes the outcome into the node's local
 * position, and PixelMatrix chains those positions up to the canvas for the pixel conversions. The
 * setters change the settings alone, so sizes follow at once while the local position waits for
 * the next Place. Parts keeps a cache of the UI components on the node.
 */
#include "engine/ui/rect_transform.h"

#include <glm/mat3x3.hpp>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"

namespace px::ui {

RectTransform::Settings RectTransform::Stretch(float left, float bottom, float right, float top) {
    // With a centred pivot, uneven insets shift the position by half their difference. Insets of
    // 10 left and 30 right give position -10 and size -40: in a parent 200 wide the rectangle is
    // 160 wide about 90, from 10 to 170.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 0.5f},
            .position = {(left - right) * 0.5f, (bottom - top) * 0.5f},
            .size = {-(left + right), -(bottom + top)}};
}

RectTransform::Settings RectTransform::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = position, .size = size};
}

RectTransform::RectTransform(Settings settings) : settings_(settings) {}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    settings_.anchorMin = anchor;
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
    settings_.anchorMax = anchor;
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    settings_.anchorMin = min;
    settings_.anchorMax = max;
}
void RectTransform::SetPivot(Vec2 pivot) {
    settings_.pivot = pivot;
}
void RectTransform::SetAnchoredPosition(Vec2 position) {
    settings_.position = position;
}
void RectTransform::SetSizeDelta(Vec2 size) {
    settings_.size = size;
}

Vec2 RectTransform::OffsetMin() const {
    return settings_.position - settings_.size * settings_.pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return settings_.position + settings_.size * (Vec2(1) - settings_.pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The opposite corner has to be read before size and position change, since it depends on
    // both. With position 0, size 100 and pivot 0.5, a new lower offset of -30 gives size 80 and
    // position 10, and the upper offset stays 50.
    const Vec2 max = OffsetMax();
    settings_.size = max - offset;
    settings_.position = offset + settings_.size * settings_.pivot;
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    settings_.size = offset - min;
    settings_.position = min + settings_.size * settings_.pivot;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = ParentSize() * (settings_.anchorMax - settings_.anchorMin) + settings_.size;
    const Vec2 min = -settings_.pivot * size;
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    // Holds for the parent's present size: where the anchors are apart, a later change of the
    // parent stretches the rectangle again.
    settings_.size = size - ParentSize() * (settings_.anchorMax - settings_.anchorMin);
}

Rect RectTransform::Place(Vec2 parentSize, Vec2 parentPivot) {
    const Vec2 span = settings_.anchorMax - settings_.anchorMin;
    const Vec2 size = parentSize * span + settings_.size;
    // Measured from the parent's lower left corner. A node's local origin is its pivot, so the
    // parent's pivot is taken off next: in a parent 200 wide with pivot 0.5, a point at 90 becomes
    // local -10.
    const Vec2 pivotInParent = parentSize * (settings_.anchorMin + span * settings_.pivot) + settings_.position;
    GetNode().SetLocalPosition(pivotInParent - parentPivot * parentSize);
    const Vec2 min = -settings_.pivot * size;
    return {min.x, min.y, size.x, size.y};
}

Vec2 RectTransform::ParentSize() const {
    const scene::Node* parent = GetNode().Parent();
    if (!parent) return {0, 0};
    // The canvas is asked first, so a parent with both a canvas and a rectangle counts with the
    // canvas's size. ParentPivot keeps the same order, and the two must agree for Place. With
    // neither, the size is zero and the anchors add nothing.
    if (const Canvas* canvas = parent->Get<Canvas>()) return canvas->Size();
    if (const RectTransform* rect = parent->Get<RectTransform>()) return rect->Size();
    return {0, 0};
}

Vec2 RectTransform::ParentPivot() const {
    const scene::Node* parent = GetNode().Parent();
    if (!parent) return {0, 0};
    if (const Canvas* canvas = parent->Get<Canvas>()) return canvas->Pivot();
    if (const RectTransform* rect = parent->Get<RectTransform>()) return rect->Pivot();
    return {0, 0};
}

Canvas* RectTransform::GetCanvas() const {
    for (const scene::Node* node = GetNode().Parent(); node; node = node->Parent())
        if (Canvas* canvas = node->Get<Canvas>()) return canvas;
    return nullptr;
}

std::optional<glm::mat3> RectTransform::PixelMatrix() const {
    // Places every ancestor on the way down, so that the answer holds before the frame's layout pass.
    glm::mat3 below(1);
    const scene::Node* node = &GetNode();
    // Each turn puts one more ancestor's matrix in front, until a canvas supplies the step to
    // pixels. Place has to run before LocalMatrix is read, so this const method does move the
    // local positions of the node and its ancestors.
    for (;; node = node->Parent()) {
        if (!node) return std::nullopt;
        if (const Canvas* canvas = node->Get<Canvas>()) return canvas->PixelMatrix() * below;
        if (RectTransform* rect = node->Get<RectTransform>()) rect->Place(rect->ParentSize(), rect->ParentPivot());
        below = node->LocalMatrix() * below;
    }
}

std::optional<std::array<Vec2, 4>> RectTransform::PixelCorners() const {
    const auto matrix = PixelMatrix();
    if (!matrix) return std::nullopt;
    const Rect rect = LocalRect();
    const auto at = [&](float x, float y) { return Vec2(*matrix * glm::vec3(x, y, 1)); };
    return std::array<Vec2, 4>{at(rect.x, rect.y), at(rect.x, rect.y + rect.height),
                               at(rect.x + rect.width, rect.y + rect.height), at(rect.x + rect.width, rect.y)};
}

std::optional<Rect> RectTransform::PixelRect() const {
    const auto corners = PixelCorners();
    if (!corners) return std::nullopt;
    // All four corners are compared because rotation, or the flip to y down, changes which of them
    // is lowest.
    Vec2 low = (*corners)[0];
    Vec2 high = low;
    for (Vec2 corner : *corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::FromMinMax(low, high);
}

std::optional<Vec2> RectTransform::PixelToLocal(Vec2 pixel) const {
    const auto matrix = PixelMatrix();
    // A node or ancestor scaled to zero on an axis gives a zero determinant, and such a matrix has
    // no inverse.
    if (!matrix || glm::determinant(*matrix) == 0) return std::nullopt;
    return Vec2(glm::inverse(*matrix) * glm::vec3(pixel, 1));
}

NodeParts RectTransform::Parts() const {
    const scene::Node& node = GetNode();
    const auto presence = [](const auto*... found) {
        uint8_t bits = 0;
        // Bits follow the argument order: graphic 1, mask 2, group 4, layout 8, canvas 16. Both
        // calls must pass the same order.
        uint8_t bit = 1;
        ((bits |= found ? bit : 0, bit <<= 1), ...);
        return bits;
    };
    // A graphic and a layout group are remembered as 9; if the group is freed the bits read 1 and
    // the lookup runs again, even when another component added meanwhile keeps the count equal.
    // The initial count, the largest size_t, forces the first lookup.
    Graphic* graphic = found_.graphic.Get();
    Mask* mask = found_.mask.Get();
    CanvasGroup* group = found_.group.Get();
    LayoutGroup* layout = found_.layout.Get();
    Canvas* canvas = found_.canvas.Get();
    // A component freed since, or added, shows in the count or in what is still there.
    if (found_.componentCount != node.ComponentCount() ||
        presence(graphic, mask, group, layout, canvas) != found_.present) {
        found_.componentCount = node.ComponentCount();
        found_.graphic = graphic = node.Get<Graphic>();
        found_.mask = mask = node.Get<Mask>();
        found_.group = group = node.Get<CanvasGroup>();
        found_.layout = layout = node.Get<LayoutGroup>();
        found_.canvas = canvas = node.Get<Canvas>();
        found_.present = presence(graphic, mask, group, layout, canvas);
    }
    // The cache holds disabled components too. Enabled is asked on each call, so switching one on
    // or off needs no new lookup.
    const auto enabled = [](auto* component) { return component && component->Enabled() ? component : nullptr; };
    return {.graphic = enabled(graphic),
            .mask = enabled(mask),
            .group = enabled(group),
            .layout = enabled(layout),
            .canvas = enabled(canvas) != nullptr};
}

RectTransform* RectOf(const scene::Node& node) {
    return node.Get<RectTransform>();
}

scene::Node& AddChild(scene::Node& parent, std::string name, const RectTransform::Settings& rect) {
    scene::Node& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>(rect);
    return child;
}

}  // namespace px::ui
