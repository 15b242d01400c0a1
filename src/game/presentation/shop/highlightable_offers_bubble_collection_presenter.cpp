/*
 * Redraws the strip of offer bubbles from the controller's highlighted offers, once when the
 * controller arrives and again at each change it reports. Redraw starts from an all-hidden strip,
 * so nothing has to be remembered between calls.
 */
#include "game/presentation/shop/highlightable_offers_bubble_collection_presenter.h"

#include <ranges>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace px::presentation::shop {

void HighlightableOffersBubbleCollectionPresenter::OnModelChanged(
    const std::shared_ptr<px::shop::IOfferHighlightController>& controller) {
    // The handler holds the controller weakly, so the subscription itself does not keep it alive.
    ModelSubscriptions() +=
        controller->OnHighlightedOfferBubblesChanged().Subscribe([this, weak = std::weak_ptr(controller)](rx::Unit) {
            if (const auto live = weak.lock()) Redraw(*live);
        });
    Redraw(*controller);
}

void HighlightableOffersBubbleCollectionPresenter::Redraw(const px::shop::IOfferHighlightController& controller) {
    // The second loop only switches bubbles on, so those of offers no longer highlighted must be
    // hidden here.
    for (const Bubble& bubble : settings_.bubbles) {
        if (bubble.node) bubble.node->SetActive(false);
    }
    // From the last to the first, each moved to the front: the highest priority ends up first.
    for (const px::shop::HighlightableOfferPtr& offer : controller.HighlightedOfferBubbles() | std::views::reverse) {
        // The first matching bubble wins. Offers A, B, C are handled as C, B, A, which leaves the
        // siblings in the order A, B, C. Two offers of one kind share a bubble, which ends at the
        // place of the higher one.
        const auto bubble = std::ranges::find_if(
            settings_.bubbles, [&offer](const Bubble& candidate) { return candidate.isOfKind(*offer); });
        if (bubble == settings_.bubbles.end()) {
            // Through this reference typeid reports the offer's concrete type instead of the smart
            // pointer's.
            const px::shop::IHighlightableOffer& unsupported = *offer;
            throw std::logic_error(std::string("Unsupported offer type. ") + typeid(unsupported).name());
        }
        if (scene::Node* node = bubble->node.Get()) {
            node->SetActive(true);
            node->SetAsFirstSibling();
        }
    }
}

}  // namespace px::presentation::shop
