#include "engine/ui/inspection.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/tree_walk.h"
#include "engine/ui/ui_system.h"

namespace px::ui {

namespace {

struct VisibleNode {
    scene::Node* node;
    Rect rect;
};

struct VisibleVisitor {
    const detail::ClipStack& clips;
    std::vector<VisibleNode>& found;

    bool Descend(const detail::WalkFrame& frame) const { return frame.alpha > 0 && frame.clipBegin < frame.clipEnd; }
    bool Visit(scene::Node& node, RectTransform&, const NodeParts&, const detail::WalkFrame& frame) {
        found.push_back({&node, detail::PixelBounds(frame.matrix, frame.rect)});
        return false;
    }
};

std::vector<VisibleNode> VisibleNodes(const UiSystem& system) {
    std::vector<VisibleNode> found;
    detail::ClipStack clips;
    VisibleVisitor visitor{clips, found};
    for (Canvas* canvas : system.Canvases()) detail::Walk<false>(*canvas, clips, visitor);
    return found;
}

PointerHandler* HandlerOf(const scene::Node& node) {
    PointerHandler* handler = node.Get<PointerHandler>();
    auto* component = dynamic_cast<scene::Component*>(handler);
    return component && component->Enabled() ? handler : nullptr;
}

PointerHandler* HandlerAbove(const scene::Node* node) {
    for (; node; node = node->Parent())
        if (PointerHandler* handler = HandlerOf(*node)) return handler;
    return nullptr;
}

bool Related(const scene::Node& a, const scene::Node& b) {
    return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a);
}

// Whether a tap at the centre reaches the node, and what it reaches.
std::pair<bool, const scene::Node*> Reaches(const UiSystem& system, const VisibleNode& visible) {
    const auto hit = system.HitTest(visible.rect.Center());
    const scene::Node* reached = hit ? hit->node : nullptr;
    if (PointerHandler* handler = HandlerOf(*visible.node))
        return {reached && HandlerAbove(reached) == handler, reached};
    return {reached && Related(*reached, *visible.node), reached};
}

}  // namespace

std::vector<InspectedNode> Inspect(const UiSystem& system) {
    std::vector<InspectedNode> inspected;
    for (const VisibleNode& visible : VisibleNodes(system)) {
        const Label* label = visible.node->Get<Label>();
        const bool control = HandlerOf(*visible.node) != nullptr;
        if (label && !label->Enabled()) label = nullptr;
        if (!control && (!label || label->PlainText().empty())) continue;
        if (!label) label = visible.node->GetInChildren<Label>();
        inspected.push_back({.name = visible.node->Name(),
                             .rect = visible.rect,
                             .text = label ? label->PlainText() : std::string(),
                             .tappable = Reaches(system, visible).first});
    }
    return inspected;
}

TapTarget FindTapTarget(const UiSystem& system, std::string_view name) {
    for (const VisibleNode& visible : VisibleNodes(system)) {
        if (visible.node->Name() != name) continue;
        const auto [reaches, reached] = Reaches(system, visible);
        return {.status = reaches ? TapStatus::Tappable : TapStatus::Covered,
                .point = visible.rect.Center(),
                .coveredBy = reaches ? nullptr : reached};
    }
    return {};
}

}  // namespace px::ui
