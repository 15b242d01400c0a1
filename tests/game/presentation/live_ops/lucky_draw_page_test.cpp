/*
 * Drives the lucky draw page through its nodes: a LuckyDrawController is put behind a held event
 * window, the page is built on the fixture's canvas, and taps and frames then bring out what a
 * player would see. Build has to run before the page is touched, since the board, the window and
 * the page don't exist until then. The board and the test share one inventory, so tickets added
 * there pay for spins and the gems won are read back from it. Closing is observed only through the
 * loader placed in the page's slot.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../domain/live_ops_events/live_ops_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/live_ops/lucky_draw_page_scene.h"

namespace px::presentation::live_ops {
namespace {

using live_ops_events::testing_support::EventCollection;
using live_ops_events::testing_support::Held;
using live_ops_events::testing_support::HeldEventWindow;
using live_ops_events::testing_support::Ints;

// Load does nothing and Scene stays null, so the count of unloads is the only trace the page
// leaves here.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

struct LuckyDrawPageTest : ::testing::Test, px::testing::KitFixture {
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    std::shared_ptr<HeldEventWindow> window;
    LiveOpsAssets assets;

    LuckyDrawPageTest() { canvas.Add<scene_management::SceneRoot>(); }

    // A board whose slots pay "gems" as often as their index plus one, one "ticket" a spin.
    std::shared_ptr<lucky_draw::LuckyDrawController> Build(std::vector<float> weights,
                                                           std::vector<int32_t> claimed = {}) {
        lucky_draw::LuckyDrawConfig config{
            .id = "draw", .mainRewardItemId = "gems", .costPerSpin = {Ints({{"ticket", 1}})}};
        // Slot 0 pays 1 gem, slot 1 pays 2 and slot 2 pays 3, so an amount tells which slot a row
        // came from even after the odds are sorted.
        for (size_t slot = 0; slot < weights.size(); ++slot) {
            config.items.push_back(
                {.rewards = Ints({{"gems", static_cast<int32_t>(slot) + 1}}), .weight = weights[slot]});
        }
        auto board = std::make_shared<lucky_draw::LuckyDrawController>(
            config, assets.luckyDraw, claimed, inventory, std::make_shared<rx::Property<bool>>(true), nullptr);
        // Kept as a member so that a test can end the event later by setting its active property.
        window = std::make_shared<HeldEventWindow>(board);
        auto events = std::make_shared<EventCollection>();
        events->events.Add("draw", window);
        assets.events->SetValue(events);
        assets.luckyDrawPage->SetValue(loader);
        // One builder serves both items. The braced list is evaluated left to right, so the gems
        // are built before the ticket's values replace theirs.
        inventory::InventoryItemPresentationConfig::Builder look;
        assets.presentationProvider = std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
        assets.presentationProvider->SetValue(
            std::make_shared<inventory::InventoryItemPresentationProvider>(std::vector{
                look.SetTypeId("gems").SetSingular("Gem").SetPlural("Gems").SetSprite("currency-hard").Build(),
                look.SetTypeId("ticket").SetSingular("Ticket").SetPlural("Tickets").SetSprite("icon-star").Build()}));
        // The page is built only after every slot set here has its value, and the step gives it
        // one frame before a test looks at it.
        assets.luckyDraw->SetValue(board);
        BuildLuckyDrawPage(canvas, assets);
        Step();
        return board;
    }
    // Searches in two stages because names such as "Chance" repeat under each row. Neither lookup
    // is checked, so both nodes must exist.
    scene::Node& Node(std::string_view path, std::string_view child) {
        return *canvas.FindDescendant(path)->FindDescendant(child);
    }
    std::string TextOf(std::string_view path, std::string_view child) {
        return Node(path, child).Get<ui::Label>()->Text();
    }
    // The number here is the board's slot index, unlike the number in "LuckyDrawOdds0", which is
    // the row's rank in the sorted list.
    bool Highlighted(int slot) { return Node("LuckyDrawSlot" + std::to_string(slot), "Highlight").ActiveSelf(); }
    bool Claimed(int slot) { return Node("LuckyDrawSlot" + std::to_string(slot), "Claimed").ActiveSelf(); }
};

TEST_F(LuckyDrawPageTest, TheOddsAreEachUnclaimedWeightOverTheirSumHighestFirst) {
    // The weights sum to 4, so slot 2 has 2/4 = 50% and heads the list with its 3 gems, while the
    // other two have 1/4 = 25% each.
    Build({1, 1, 2});
    TapOn("LuckyDrawOdds");
    Step();
    EXPECT_EQ(TextOf("LuckyDrawOdds0", "Chance"), "50%");
    EXPECT_EQ(TextOf("LuckyDrawOdds0", "Amount"), "3");
    EXPECT_EQ(TextOf("LuckyDrawOdds1", "Chance"), "25%");
    EXPECT_EQ(TextOf("LuckyDrawOdds1", "Amount"), "1") << "equal chances keep slot order";
    EXPECT_EQ(TextOf("LuckyDrawOdds1", "Name"), "Gem");
    EXPECT_EQ(TextOf("LuckyDrawOdds2", "Amount"), "2");
    TapOn("LuckyDrawOddsClose");
    EXPECT_FALSE(IsSeen("LuckyDrawOdds0"));
}

TEST_F(LuckyDrawPageTest, AClaimedSlotHasNoChanceAndShowsItsMark) {
    // Slot 2 is claimed from the start, so its weight leaves the sum and the others get 1/2 = 50%
    // each. It sinks to the last row although its weight is the highest.
    Build({1, 1, 2}, {2});
    TapOn("LuckyDrawOdds");
    Step();
    EXPECT_EQ(TextOf("LuckyDrawOdds0", "Chance"), "50%");
    EXPECT_EQ(TextOf("LuckyDrawOdds1", "Chance"), "50%");
    EXPECT_FALSE(Node("LuckyDrawOdds2", "Chance").ActiveSelf());
    EXPECT_TRUE(Node("LuckyDrawOdds2", "Claimed").ActiveSelf());
    EXPECT_TRUE(Claimed(2));
}

// With two slots left the highlight alternates between them and lands on the chosen one, which is then marked
// claimed and paid; with the last slot claimed the board shows itself complete.
TEST_F(LuckyDrawPageTest, ASpinHopsBetweenTheUnclaimedSlotsAndClaimsTheOneItLandsOn) {
    inventory->Add<int32_t>("ticket", 2);
    const auto board = Build({1, 1, 1}, {1});
    TapOn("LuckyDrawSpin");
    std::vector<int> hops;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        for (int slot = 0; slot < 3; ++slot) {
            // A highlight that rests on one slot for several frames is recorded once; only a
            // change of slot adds a hop.
            if (Highlighted(slot) && (hops.empty() || hops.back() != slot)) hops.push_back(slot);
        }
        Step();
    }
    ASSERT_EQ(board->ClaimedSlots().Count(), 2U);
    // Index 0 holds slot 1, claimed before the spin, so index 1 is the slot this spin won.
    const int chosen = board->ClaimedSlots()[1];
    EXPECT_GT(hops.size(), 4U);
    EXPECT_EQ(hops.back(), chosen);
    for (int hop : hops) EXPECT_NE(hop, 1) << "a claimed slot is never highlighted";
    EXPECT_TRUE(Claimed(chosen));
    // Landing on slot 2 leaves 3 gems and on slot 0 leaves 1; the slot claimed beforehand has paid
    // nothing into this inventory.
    EXPECT_EQ(Held(*inventory, "gems"), chosen + 1);

    // The second ticket pays for this spin, which has a single slot left to land on.
    TapOn("LuckyDrawSpin");
    Wait(6);
    EXPECT_EQ(board->ClaimedSlots().Count(), 3U);
    EXPECT_TRUE(IsSeen("LuckyDrawCompleteText"));
    EXPECT_FALSE(IsSeen("LuckyDrawSpin"));
}

TEST_F(LuckyDrawPageTest, TheWindowClosingClosesThePageOnceTheSpinHasEnded) {
    inventory->Add<int32_t>("ticket", 1);
    Build({1, 1});
    TapOn("LuckyDrawSpin");
    Wait(1);
    // The event ends one second into the spin. The page must still be there a second later and
    // must have been unloaded exactly once after four more.
    window->active.Set(false);
    Wait(1);
    EXPECT_EQ(loader->unloads, 0) << "not during the spin";
    Wait(4);
    EXPECT_EQ(loader->unloads, 1);
}

}  // namespace
}  // namespace px::presentation::live_ops
