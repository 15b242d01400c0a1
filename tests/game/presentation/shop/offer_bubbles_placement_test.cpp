/*
 * Starts the whole game and checks that its screen holds the offer strip, bound to the very
 * highlight controller in the game's container.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/bootstrapping/whole_game_test.h"
#include "game/domain/shop/offer_highlight_controller.h"
#include "game/presentation/shop/highlightable_offers_bubble_collection_presenter.h"

namespace px::presentation::shop {
namespace {

using OfferBubblesPlacementTest = game::testing::WholeGameTest;

TEST_F(OfferBubblesPlacementTest, TheGameScreenPlacesTheStripOverTheOfferHighlightingStartUpBinds) {
    ASSERT_NO_FATAL_FAILURE(StartGame({}));
    Seconds(2);
    scene::Node* strip = Find("OfferBubbles");
    ASSERT_NE(strip, nullptr);
    const auto* presenter = strip->Get<HighlightableOffersBubbleCollectionPresenter>();
    ASSERT_NE(presenter, nullptr);
    const auto bound = game->Runner().GetContainer()->Get<px::shop::IOfferHighlightController>();
    ASSERT_NE(bound.get(), nullptr);
    // Compares addresses, not contents: a second controller of the same type would leave the strip
    // listening to one that nobody else drives.
    EXPECT_EQ(presenter->Model().Value().get(), bound.get());
    EXPECT_EQ(strip->ChildCount(), 0u) << "the game has no kind of highlightable offer, so no bubble";
}

}  // namespace
}  // namespace px::presentation::shop
