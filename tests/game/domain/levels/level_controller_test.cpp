/*
 * Checks the import of the level sheet and the controller that walks a player through its levels.
 * The fixture parses a three-row sheet, and Make builds a controller on it that logs its start and
 * completion signals into one list. The order of entries in that list, together with the shard
 * balance noted at completion, shows what happens before what. Saved levels of zero, within the
 * sheet and far beyond it cover the ways a game can resume.
 */
#include "game/domain/levels/level_controller.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../battle_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/sheets/sheet_error.h"

namespace px::levels {
namespace {

// A reward cell holds item:amount pairs separated by a bar, so row 2 pays two items. Health may be
// written in exponent form.
constexpr std::string_view LevelSheet =
    "Level,MorvantisHealth,StartScale,TargetScale,CompletionRewards.bignumber,TapDamageModifier.Mode,"
    "TapDamageModifier.Value\n"
    "1,100,1,0.5,shards:10,Multiply,1\n"
    "2,1e3,1.2,0.6,shards:20|knowledge:1,Add,0.5\n"
    "3,2.5e4,1.4,0.7,shards:30,AddPostMultiply,2";

class LevelControllerTest : public ::testing::Test {
protected:
    // Subscribes before the test makes its first call, so a start raised by LateInitialize is
    // logged too.
    std::unique_ptr<LevelController> Make(int savedLevel) {
        auto controller = std::make_unique<LevelController>(levels, inventory, savedLevel);
        // The handler reads the level when the signal arrives, which shows that CurrentLevel has
        // already moved on by then.
        subscriptions += controller->OnLevelStarted().Subscribe(
            [this, c = controller.get()] { events.push_back("started " + std::to_string(c->CurrentLevel().Value())); });
        // Noting the balance inside the handler reveals whether the reward was paid before or
        // after the signal.
        subscriptions +=
            controller->OnLevelCompleted().Subscribe([this] { events.push_back("completed, shards " + Shards()); });
        return controller;
    }
    // std::to_string prints six decimals, hence texts such as "10.000000" in the expectations.
    std::string Shards() {
        return std::to_string(inventory->GetStackableItemAmount<BigDouble>("shards").Value().ToDouble());
    }

    std::shared_ptr<const LevelConfigCollection> levels =
        std::make_shared<LevelConfigCollection>(LevelConfigCollection::FromSheet(battle_testing::Sheet(LevelSheet)));
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::vector<std::string> events;
    // Declared last and so destroyed first, before the event list and inventory that the handlers
    // use.
    rx::SubscriptionBag subscriptions;
};

TEST_F(LevelControllerTest, TheSheetGivesADefaultEntryAndALevelPerRow) {
    // Three rows plus the default entry at index 0, which lets a level number serve directly as
    // the index.
    ASSERT_EQ(levels->Count(), 4);
    EXPECT_EQ(levels->MaxLevel(), 3);
    EXPECT_EQ((*levels)[0], LevelConfig{});
    const LevelConfig& second = (*levels)[2];
    EXPECT_DOUBLE_EQ(second.morvantisHealth.ToDouble(), 1000);
    EXPECT_FLOAT_EQ(second.startScale, 1.2f);
    EXPECT_FLOAT_EQ(second.targetScale, 0.6f);
    EXPECT_EQ(second.completionRewards.Items().size(), 2u);
    EXPECT_EQ(second.tapDamageModifierMode, processing_pipelines::Mode::Add);
    EXPECT_DOUBLE_EQ(second.tapDamageModifierValue.ToDouble(), 0.5);
}

TEST_F(LevelControllerTest, AModeThatNamesNoMemberFailsTheImport) {
    // "Double" is no member of Mode, and the import throws instead of falling back to a default.
    EXPECT_THROW(LevelConfigCollection::FromSheet(battle_testing::Sheet(
                     "Level,MorvantisHealth,StartScale,TargetScale,TapDamageModifier.Mode,TapDamageModifier.Value\n"
                     "1,100,1,0.5,Double,1")),
                 sheets::SheetError);
}

TEST_F(LevelControllerTest, ANewGameStartsLevelOneInTheLateInitializePass) {
    auto controller = Make(0);
    // The constructor already turns a saved 0 into level 1, but the start signal waits for
    // LateInitialize so that listeners have time to subscribe.
    EXPECT_EQ(controller->CurrentLevel().Value(), 1);
    EXPECT_TRUE(events.empty());

    controller->LateInitialize();

    EXPECT_EQ(events, std::vector<std::string>{"started 1"});
}

TEST_F(LevelControllerTest, ASavedGameContinuesWithoutAStart) {
    auto controller = Make(2);
    // Level 2 was started in an earlier session, so resuming it raises no second start.
    controller->LateInitialize();
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(controller->CurrentLevelConfig().Value().morvantisHealth.ToDouble(), 1000);
}

TEST_F(LevelControllerTest, CompletionSignalsBeforeThePayAndTheNextStart) {
    auto controller = Make(1);
    controller->CompleteLevel();

    // The balance is still 0 when completion is signalled. The 10 shards arrive afterwards.
    EXPECT_EQ(events, (std::vector<std::string>{"completed, shards 0.000000", "started 2"}));
    EXPECT_EQ(Shards(), "10.000000");
    EXPECT_EQ(controller->CurrentLevel().Value(), 2);
}

TEST_F(LevelControllerTest, TheLastLevelRepeatsAndPaysEachTime) {
    auto controller = Make(3);
    controller->CompleteLevel();
    controller->CompleteLevel();

    // With no level 4 to move to, level 3 starts again and pays its 30 shards twice, 60 in total.
    EXPECT_EQ(controller->CurrentLevel().Value(), 3);
    EXPECT_EQ(Shards(), "60.000000");
    EXPECT_EQ(events.back(), "started 3");
}

TEST_F(LevelControllerTest, ASavedLevelBeyondTheSheetReadsTheLastAndFallsBackOnCompletion) {
    auto controller = Make(7);
    // The saved number is reported as it is, while the config lookup is limited to the last row,
    // with health 2.5e4. Only completing the level brings the number back to 3.
    EXPECT_EQ(controller->CurrentLevel().Value(), 7);
    EXPECT_DOUBLE_EQ(controller->CurrentLevelConfig().Value().morvantisHealth.ToDouble(), 25000);

    controller->CompleteLevel();

    EXPECT_EQ(controller->CurrentLevel().Value(), 3);
}

TEST_F(LevelControllerTest, TheLargestSavedLevelFallsBackOnCompletionWithoutOverflowing) {
    // Adding one to the largest int is undefined behaviour, so the controller has to compare
    // against the last level before it increments.
    auto controller = Make(std::numeric_limits<int>::max());
    controller->CompleteLevel();
    EXPECT_EQ(controller->CurrentLevel().Value(), 3);
}

}  // namespace
}  // namespace px::levels
