#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/shop/offer_highlight_controller.h"

namespace px::presentation::shop {

// The strip of offer bubbles (the model is the offer highlighting): at every change of the highlighted offers it
// hides every bubble, then shows the bubble of each highlighted offer's kind, ordered among its siblings from the
// highest priority to the lowest. An offer of a kind without a bubble throws std::logic_error "Unsupported offer
// type. <type>". The game screen places the strip; the game builds no highlightable offer, so it holds no bubble.
class HighlightableOffersBubbleCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::shop::IOfferHighlightController>> {
public:
    // The bubble of one kind of highlightable offer.
    struct Bubble {
        std::function<bool(const px::shop::IHighlightableOffer&)> isOfKind;
        scene::Ref<scene::Node> node;
    };
    struct Settings {
        ModelSettings model;
        std::vector<Bubble> bubbles;
    };

    explicit HighlightableOffersBubbleCollectionPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::shop::IOfferHighlightController>& controller) override;

private:
    void Redraw(const px::shop::IOfferHighlightController& controller);

    Settings settings_;
};

}  // namespace px::presentation::shop
