#include "common/ui/layout/follow_rect_transform.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/node.h"

namespace px::ui_kit {

namespace {

// Places the node and every UI ancestor, top down, so that their transforms are current before the UI's own
// pass of this frame.
void PlaceChain(scene::Node& node) {
    ui::RectTransform* rect = ui::RectOf(node);
    if (!rect) return;
    if (node.Parent()) PlaceChain(*node.Parent());
    rect->Place(rect->ParentSize(), rect->ParentPivot());
}

}  // namespace

void FollowRectTransform::Follow() {
    if (!settings_.target) return;
    Vec2& direction = settings_.direction;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    direction = length > 0.00001f ? direction / length : Vec2{0, 0};

    ui::RectTransform* own = ui::RectOf(GetNode());
    if (!own) throw std::logic_error("FollowRectTransform needs a rectangle on its node");
    ui::RectTransform& target = *settings_.target;
    PlaceChain(target.GetNode());
    PlaceChain(GetNode());
    const Vec2 targetSize = target.Size();
    const Vec2 ownSize = own->Size();
    const Vec2 offset{direction.x * targetSize.x / 2 + direction.x * ownSize.x / 2,
                      direction.y * targetSize.y / 2 + direction.y * ownSize.y / 2};
    const Vec2 world = target.GetNode().TransformPoint(offset);

    // The UI places the node from its anchored position, so move that rather than the node itself.
    scene::Node& node = GetNode();
    const Vec2 wanted = node.Parent() ? node.Parent()->InverseTransformPoint(world) : world;
    own->SetAnchoredPosition(own->AnchoredPosition() + (wanted - node.LocalPosition()));
}

}  // namespace px::ui_kit
