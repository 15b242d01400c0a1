/*
 * Reports which labels and controls can be seen and whether a tap at their centre arrives. Both
 * public functions first collect the visible nodes in drawing order, then let Reaches compare the
 * system's hit test with that list. A node's index in the list matters, because a later entry is
 * drawn above an earlier one.
 */
#include "engine/ui/inspection.h"

#include <span>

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

// The visitor reads the clip stack while Walk runs, so it must refer to the same stack that is
// passed to Walk.
struct VisibleVisitor {
    const detail::ClipStack& clips;
    std::vector<VisibleNode>& found;

    // An empty clip range means that nothing below can show, so such a subtree is skipped, as is
    // one faded to zero.
    bool Descend(const detail::WalkFrame& frame) const { return frame.alpha > 0 && frame.clipBegin < frame.clipEnd; }
    bool Visit(scene::Node& node, RectTransform&, const NodeParts&, const detail::WalkFrame& frame) {
        const Rect bounds = detail::PixelBounds(frame.matrix, frame.rect);
        // The clips in the range are alternatives: overlapping one is enough, and the break keeps
        // the node from being listed twice.
        for (size_t i = frame.clipBegin; i < frame.clipEnd; ++i) {
            if (clips.At(i).Overlaps(bounds)) {
                found.push_back({&node, bounds});
                break;
            }
        }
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
    // A cross-cast from the handler interface to the component, to read its enabled state. It
    // gives null for a null handler, so a missing and a disabled handler end alike.
    auto* component = dynamic_cast<scene::Component*>(handler);
    return component && component->Enabled() ? handler : nullptr;
}

// The search starts at the node itself and passes over disabled handlers.
PointerHandler* HandlerAbove(const scene::Node* node) {
    for (; node; node = node->Parent())
        if (PointerHandler* handler = HandlerOf(*node)) return handler;
    return nullptr;
}

// Whether a tap at the centre of the index-th visible node reaches it, and what it reaches. A control must get
// the tap itself; anything else must have nothing drawn above it catch the tap, apart from what lies inside it.
std::pair<bool, const scene::Node*> Reaches(const UiSystem& system, std::span<const VisibleNode> visible,
                                            size_t index) {
    const scene::Node& node = *visible[index].node;
    const auto hit = system.HitTest(visible[index].rect.Center());
    const scene::Node* reached = hit ? hit->node : nullptr;
    // A hit on a button's own text counts, since the nearest handler above the text is the
    // button's. A nested control's hit does not.
    if (PointerHandler* handler = HandlerOf(node)) return {reached && HandlerAbove(reached) == handler, reached};
    if (!reached || reached == &node || reached->IsDescendantOf(node)) return {true, nullptr};
    // With a panel, a label and a popup listed in that order, a label's tap that lands on the
    // panel is fine, but one that lands on the popup is covered.
    for (size_t above = index + 1; above < visible.size(); ++above)
        if (visible[above].node == reached) return {false, reached};
    return {true, nullptr};
}

}  // namespace

std::vector<InspectedNode> Inspect(const UiSystem& system) {
    std::vector<InspectedNode> inspected;
    const std::vector<VisibleNode> nodes = VisibleNodes(system);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const VisibleNode& visible = nodes[i];
        const Label* label = visible.node->Get<Label>();
        const bool control = HandlerOf(*visible.node) != nullptr;
        // Dropped before the filter, so that a disabled label neither gets its node listed nor
        // hides a control's label further down.
        if (label && !label->Enabled()) label = nullptr;
        if (!control && (!label || label->PlainText().empty())) continue;
        if (!label) label = visible.node->GetInChildren<Label>();
        inspected.push_back({.name = visible.node->Name(),
                             .rect = visible.rect,
                             .text = label ? label->PlainText() : std::string(),
                             .tappable = Reaches(system, nodes, i).first});
    }
    return inspected;
}

TapTarget FindTapTarget(const UiSystem& system, std::string_view name) {
    const std::vector<VisibleNode> nodes = VisibleNodes(system);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const VisibleNode& visible = nodes[i];
        // The first match decides, even when it is covered and a later node of the same name could
        // be tapped.
        if (visible.node->Name() != name) continue;
        const auto [reaches, reached] = Reaches(system, nodes, i);
        return {.status = reaches ? TapStatus::Tappable : TapStatus::Covered,
                .point = visible.rect.Center(),
                .coveredBy = reaches ? nullptr : reached};
    }
    return {};
}

}  // namespace px::ui
