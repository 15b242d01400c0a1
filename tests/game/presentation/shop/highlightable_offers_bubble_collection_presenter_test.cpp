/*
 * Checks that the strip shows one bubble node for each highlighted offer it knows, in the order of
 * the offers, and logs an error for a kind it has no bubble for. A fake highlight controller holds
 * the list and signals its changes, and the strip maps offers to nodes through type predicates.
 * The strip reads the list when it is built and again on each signal, so the tests need no frame
 * in between.
 */
#include "game/presentation/shop/highlightable_offers_bubble_collection_presenter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rx/subject.h"
#include "game/kit/kit_fixture.h"

namespace px::presentation::shop {
namespace {

using px::shop::HighlightableOfferPtr;
using px::shop::IHighlightableOffer;

// Carries everything the interface asks for, so the kinds below differ by type alone, which is
// what the strip's dynamic_cast predicates tell apart.
class Offer : public IHighlightableOffer {
public:
    int32_t HighlightPriority() const override { return 0; }
    const rx::ReadOnlyProperty<bool>& IsOfferBubbleHighlightAvailable() const override { return available_; }
    rx::Observable<rx::Unit> OnOfferPopUpTriggerRequested() const override { return requests_.AsObservable(); }
    tasks::Task<> ShowPopUp() override { co_return; }

private:
    rx::Property<bool> available_{true};
    rx::Subject<rx::Unit> requests_;
};
class StarterPack final : public Offer {};
class Gift final : public Offer {};
// Matches neither predicate given to the strip.
class Unknown final : public Offer {};

class Highlights final : public px::shop::IOfferHighlightController {
public:
    std::vector<HighlightableOfferPtr> HighlightedOfferBubbles() const override { return bubbles; }
    rx::Observable<rx::Unit> OnHighlightedOfferBubblesChanged() const override { return changed.AsObservable(); }
    void SetIsPaused(bool) override {}

    // The list is replaced before the signal goes out: the signal carries no offers, so a listener
    // reads them back from the controller and would otherwise get the old ones.
    void Set(std::vector<HighlightableOfferPtr> offers) {
        bubbles = std::move(offers);
        changed.OnNext({});
    }
    std::vector<HighlightableOfferPtr> bubbles;
    rx::Subject<rx::Unit> changed;
};

struct BubbleStripTest : ::testing::Test, px::testing::KitFixture {
    void Build() {
        // Filled before the strip is added, so the strip finds its controller, and any offers
        // already listed, at once.
        asset->SetValue(highlights);
        scene::Node& strip = ui::AddChild(canvas, "Strip", ui::RectTransform::Stretch());
        scene::Node& first = ui::AddChild(strip, "StarterPackBubble", ui::RectTransform::Stretch());
        scene::Node& second = ui::AddChild(strip, "GiftBubble", ui::RectTransform::Stretch());
        pack = &first;
        gift = &second;
        // StarterPackBubble starts at sibling index 0 and GiftBubble at 1; the test on order
        // relies on this.
        strip.Add<HighlightableOffersBubbleCollectionPresenter>(
            {.model = {.asset = asset},
             .bubbles = {
                 {.isOfKind =
                      [](const IHighlightableOffer& offer) {
                          return dynamic_cast<const StarterPack*>(&offer) != nullptr;
                      },
                  .node = scene::Ref(first)},
                 {.isOfKind =
                      [](const IHighlightableOffer& offer) { return dynamic_cast<const Gift*>(&offer) != nullptr; },
                  .node = scene::Ref(second)}}});
    }

    std::shared_ptr<Highlights> highlights = std::make_shared<Highlights>();
    std::shared_ptr<px::shop::OfferHighlightControllerReactiveAsset> asset =
        std::make_shared<px::shop::OfferHighlightControllerReactiveAsset>();
    scene::Node* pack = nullptr;
    scene::Node* gift = nullptr;
};

TEST_F(BubbleStripTest, ShowsTheBubblesOfTheHighlightedOffersInTheirOrder) {
    Build();
    EXPECT_FALSE(pack->ActiveSelf());
    EXPECT_FALSE(gift->ActiveSelf()) << "no offer is highlighted";

    // The gift comes first here, against the order in which the nodes were made, so the indices
    // below hold only if the strip really moves them.
    highlights->Set({std::make_shared<Gift>(), std::make_shared<StarterPack>()});
    EXPECT_TRUE(pack->ActiveSelf());
    EXPECT_TRUE(gift->ActiveSelf());
    EXPECT_EQ(gift->SiblingIndex(), 0u) << "the highest priority comes first";
    EXPECT_EQ(pack->SiblingIndex(), 1u);

    highlights->Set({std::make_shared<StarterPack>()});
    EXPECT_TRUE(pack->ActiveSelf());
    EXPECT_FALSE(gift->ActiveSelf());
}

TEST_F(BubbleStripTest, AnOfferOfAKindWithoutABubbleIsAnError) {
    // Written straight to the list with no signal, as the strip does not exist yet and reads it
    // during Build.
    highlights->bubbles = {std::make_shared<Unknown>()};
    Build();
    // The unknown kind is reported once through the logger and does not throw out of Build.
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("Unsupported offer type."), std::string::npos) << logger->errors[0];
}

}  // namespace
}  // namespace px::presentation::shop
