/*
 * Starts the headless game with a full set of live-operations content and checks what runs, what
 * is shown and what is saved, with the features on or off and with a failing cloud. Each StartUp()
 * builds new content and a new game, while the file system, the clock and the view slots stay with
 * the fixture, so progress passes between runs through the save files. Tests move time with
 * RunFor(), which steps frames, or by advancing the clock directly. The last test stands apart and
 * checks how the text of a quest kind is read.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "../domain/battle_pass/battle_pass_test_support.h"
#include "common/ads/rewarded_ad.h"
#include "common/ads/rewarded_ad_reactive_asset.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/saving/record_codec.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_controller.h"
#include "game/domain/energy/energy_config.h"
#include "game/domain/energy/energy_system.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/domain/live_ops_events/no_server_events_request_handler.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/domain/lucky_wheel/lucky_wheel_controller.h"
#include "game/domain/quests/quest_conditions.h"
#include "game/domain/random_shop/random_shop_controller.h"
#include "game/presentation/live_ops/live_ops_assets.h"

namespace px::game {
namespace {

using inventory::SerializableInventoryItemCollection;

constexpr int64_t Day = 24 * 3600;
// The simulated clock starts at noon of this day, inside every window below.
constexpr int64_t NewYear2026 = 1767225600;

// Wraps a single int32_t amount as a collection; the other three lists stay empty.
SerializableInventoryItemCollection Ints(std::string id, int32_t amount) {
    return SerializableInventoryItemCollection({}, {{std::move(id), amount}}, {}, {});
}

// The small game with a board, a shop and a wheel whose windows fill every day, a week of login rewards, energy
// (3 of 5 for a new player, a point every ten minutes), a battle pass whose one quest gathers shards, and the
// live-operations slots of the scenes.
class LiveOpsStartUpTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    LiveOpsStartUpTest() { EXPECT_TRUE(memory.CreateFolders("/data").Ok()); }
    // Destroying the game first brings its shutdown errors into the check and ends its use of the
    // database before the files are deleted. A test that provokes errors has to empty the logger's
    // list itself. Removing a file that does not exist is no error, so tests without the cloud
    // pass through here too.
    void TearDown() override {
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
        // The database keeps its journal beside it while open, and may leave it behind.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(cloudFile.string() + suffix);
    }

    // Reads withCloud and cloudFailing at the time of the call, so a test sets them beforehand.
    // The old game is gone before the new one opens the same files.
    void StartUp(bool withLiveOps) {
        game.reset();
        testing::Assets content = testing::SmallContent();
        live_ops_events::LiveOpsEventLocalConfigs schedules;
        for (const char* id : {"draw", "market", "wheel", "pass"}) {
            // The window is a day long and the wait is zero, so one cycle follows directly on the
            // other. The clock starts at noon in cycle 0; a day later it is noon in cycle 1.
            schedules.push_back({.id = id,
                                 .startTimeTimestampUTCSeconds = NewYear2026,
                                 .endTimeTimestampUTCSeconds = NewYear2026 + Day,
                                 .restartWhenOver = true,
                                 .restartWaitTimeSeconds = 0});
        }
        content.push_back(testing::Asset(schedules));
        content.push_back(testing::Asset(
            lucky_draw::LuckyDrawConfigCollection{{.id = "draw",
                                                   .title = "Draw",
                                                   .mainRewardItemId = "hard-currency",
                                                   .items = {{.rewards = Ints("shards-bonus", 1), .weight = 1},
                                                             {.rewards = Ints("shards-bonus", 2), .weight = 1}},
                                                   .costPerSpin = {Ints("hard-currency", 1)}}}));
        content.push_back(testing::Asset(std::vector<random_shop::RandomShopConfig>{
            {.id = "market",
             .itemAmount = 1,
             .items = {{.id = "gift", .isFree = true, .purchasableAmount = 1, .weight = 1}}}}));
        // A single reward makes the result of a spin certain, and the one free spin lets a test
        // see from CanDoFreeSpin() whether it has been used.
        content.push_back(testing::Asset(std::vector<lucky_wheel::LuckyWheelConfig>{
            {.id = "wheel",
             .rewards = {{.rewardItems = Ints("shards-bonus", 3), .weight = 1}},
             .costPerSpin = {"hard-currency", 1},
             .rewardedAdId = "TimedAdBoost",
             .freeSpinAmount = 1}}));
        content.push_back(testing::Asset(battle_pass::BattlePassConfigs{battle_pass::testing_support::SamplePass()}));
        // The quest asks for 5 and is worth 120 points. Replacing the kind afterwards makes it
        // count shards-bonus but leaves the helper's description as it was.
        battle_pass::BattlePassQuestConfig gather =
            battle_pass::testing_support::Quest("gather", battle_pass::ResetMode::Daily, 5, 120);
        gather.condition.kind = "collect:shards-bonus";
        content.push_back(testing::Asset(battle_pass::BattlePassQuestConfigs{gather}));
        daily_login_rewards::DailyLoginRewardsConfig week;
        for (int32_t day = 1; day <= 7; ++day) week.rewards.push_back(Ints("hard-currency", day));
        content.push_back(testing::Asset(week));
        content.push_back(testing::Asset(energy::EnergyConfig{.newPlayerStartingEnergy = 3,
                                                              .maxEnergy = 5,
                                                              .energyRechargeTimeSeconds = 600,
                                                              .startLevelEnergyCost = 1}));
        content.push_back(std::make_shared<ads::RewardedAdReactiveAsset>(ads::RewardedAdReactiveAsset::Settings{
            .id = "RandomShopReroll", .name = "RandomShopReroll", .adIdAndroid = "unit-reroll", .adIdIos = {}}));
        // The game receives the very slots that the fixture holds, so whatever it publishes to the
        // screens can be read back through views.
        for (auto& slot : presentation::live_ops::ReactiveAssetsOf(views)) content.push_back(slot);
        content.push_back(testing::Asset(CloudContent{}));
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{.engine = engine,
                                                                     .files = files,
                                                                     .content = std::move(content),
                                                                     .craftingRarities = {{.id = "Essential"}},
                                                                     .withLiveOps = withLiveOps,
                                                                     .withCloud = withCloud,
                                                                     .cloudDatabasePath = cloudFile.string(),
                                                                     .cloudFailing = cloudFailing});
        game->Start();
        RunFor(0.1);
        ASSERT_TRUE(game->IsBootstrapped());
    }
    void RunFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    // The game is destroyed before the clock moves, so no frame sees the jump and the next start
    // has to catch up with it from the save. The caller must call StartUp() before using the game
    // again.
    void Away(int64_t seconds) {
        game.reset();
        clock->Advance(TimeSpan::FromSeconds(static_cast<double>(seconds)));
    }
    template <typename T>
    auto Get(std::string_view key = {}) const {
        return game->Get<T>(BindingKey(std::string(key)));
    }
    // Decodes the file as it stands at this moment, so it shows what was really written and not
    // what the running game holds in memory.
    game_save::GameSaveData Saved() {
        return saving::Decode<game_save::GameSaveData>(memory.Read("/data/data.save").bytes);
    }

    files::MemoryFileSystem memory;
    // Built with an empty owner, this pointer refers to memory without owning it and never deletes
    // it. That works because game is declared further down and is therefore destroyed before
    // memory.
    std::shared_ptr<files::FileSystem> files{std::shared_ptr<files::FileSystem>(), &memory};
    presentation::live_ops::LiveOpsAssets views;
    // With the cloud, the stand-in's file of this test.
    bool withCloud = false;
    bool cloudFailing = false;
    // The process id and the test's name keep tests that run side by side from opening the same
    // database.
    std::filesystem::path cloudFile = std::filesystem::temp_directory_path() /
                                      fmt::format("live-ops-start-up-{}-{}.db", ::getpid(),
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(LiveOpsStartUpTest, WithoutLiveOpsNothingOfThemRunsAndTheirSaveMembersStayAsTheyWere) {
    // Seeds the save before the first start. The board is stored at cycle 5 although the clock is
    // still in cycle 0 of its schedule, so a controller that ran and corrected its entry would
    // show up in the comparison below.
    game_save::GameSaveData written;
    written.CreateIfNull(DateTimeOffset::FromUtc(clock->UtcNow()));
    written.dailyLoginRewardsSaveData->currentRewardIndex = 3;
    written.liveOpsEventsSaveData->currentRestartCycleIndexByEventId["draw"] = 5;
    written.luckyDrawSaveData->claimedSlotsSinceLastEventStartById["draw"] = {1, 0};
    written.randomShopSaveDataCollection->events["market"].id = "market";
    written.randomShopSaveDataCollection->events["market"].rerollsWithAdCount = 1;
    written.luckyWheelSaveData->freeSpinCountById["wheel"] = 1;
    ASSERT_TRUE(memory.WriteAndSync("/data/data.save", saving::Encode(written)).Ok());

    StartUp(false);
    EXPECT_FALSE(game->Container().HasValue<lucky_draw::ILuckyDrawController>(BindingKey("draw")));
    EXPECT_FALSE(game->Container().HasValue<energy::IEnergySystem>());
    EXPECT_EQ(views.events->Value(), nullptr);
    EXPECT_EQ(views.popUp->Value(), nullptr) << "the events button stays hidden";
    RunFor(2);
    // Ending the game before reading the file also covers anything it writes on the way out.
    game.reset();

    const game_save::GameSaveData saved = Saved();
    // The members are pointers, so they are dereferenced to compare contents. Comparing the
    // pointers themselves would always fail, as one side was decoded anew.
    EXPECT_EQ(*saved.dailyLoginRewardsSaveData, *written.dailyLoginRewardsSaveData);
    EXPECT_EQ(*saved.liveOpsEventsSaveData, *written.liveOpsEventsSaveData);
    EXPECT_EQ(*saved.luckyDrawSaveData, *written.luckyDrawSaveData);
    EXPECT_EQ(*saved.randomShopSaveDataCollection, *written.randomShopSaveDataCollection);
    EXPECT_EQ(*saved.luckyWheelSaveData, *written.luckyWheelSaveData);
    EXPECT_EQ(*saved.battlePassSaveDataCollection, *written.battlePassSaveDataCollection);
    // Energy is kept in a file of its own, which must not appear when the feature is off.
    EXPECT_FALSE(memory.Exists("/data/energy.save"));
}

// With the cloud the poll calls its function, which a failing cloud refuses: each attempt is logged.
TEST_F(LiveOpsStartUpTest, WithTheCloudTheEventsPollCallsTheCloudFunction) {
    StartUp(true);
    EXPECT_NE(std::dynamic_pointer_cast<live_ops_events::NoServerEventsRequestHandler>(
                  Get<live_ops_events::GetActiveLiveOpsEventsHandler>()),
              nullptr)
        << "without the cloud nothing is announced";

    // Both flags take effect with the next StartUp(); the game that is running keeps the settings
    // it was built with.
    withCloud = true;
    cloudFailing = true;
    StartUp(true);
    RunFor(1);
    std::vector<std::string> pollErrors;
    // The exchange takes the logged lines and leaves an empty list behind, without which
    // TearDown() would fail on these expected errors. Lines about anything but this function are
    // dropped as well.
    for (const std::string& line : std::exchange(logger->errors, {})) {
        if (line.starts_with("Cloud function call getActiveLiveOpsEvents")) pollErrors.push_back(line);
    }
    // One poll leaves three lines: two that announce a retry, (1/2) and (2/2), and one that gives
    // up. Exactly three also means that no second poll has logged a failure within the second.
    ASSERT_EQ(pollErrors.size(), 3u);
    EXPECT_THAT(pollErrors[0], ::testing::HasSubstr("Cloud function call getActiveLiveOpsEvents failed: "));
    EXPECT_THAT(pollErrors[0], ::testing::EndsWith("Retrying... (1/2)"));
    EXPECT_THAT(pollErrors[1], ::testing::EndsWith("Retrying... (2/2)"));
    EXPECT_THAT(pollErrors[2],
                ::testing::HasSubstr("Cloud function call getActiveLiveOpsEvents failed after 2 attempts"));
}

TEST_F(LiveOpsStartUpTest, TheFeaturesHoldAcrossARestartANightAwayAndTheEndOfTheirCycle) {
    StartUp(true);
    const auto board = Get<lucky_draw::ILuckyDrawController>("draw");
    EXPECT_TRUE(Get<live_ops_events::ILiveOpsEventActiveController>("draw")->IsActive().Value());
    EXPECT_NE(views.popUp->Value(), nullptr) << "the events button shows";
    board->OpenEvent();
    EXPECT_EQ(views.luckyDraw->Value(), board) << "the draw page shows the board that was opened";
    ASSERT_TRUE(board->TrySpin([](int32_t) { return tasks::Task<>::Completed(); }).Result());
    // Uses up the wheel's one free spin of this cycle, which the checks after the restart rely on.
    ASSERT_TRUE(Get<lucky_wheel::ILuckyWheelController>("wheel")->TrySpin());
    const auto energy = Get<energy::IEnergySystem>();
    EXPECT_EQ(views.energy->Value(), energy);
    EXPECT_EQ(energy->Energy().Value(), 3);
    // 600 seconds is exactly one recharge, so 3 becomes 4. The frames that follow give the running
    // game the chance to notice that the clock has moved.
    clock->Advance(TimeSpan::FromSeconds(600));
    RunFor(0.1);
    EXPECT_EQ(energy->Energy().Value(), 4) << "a point back after ten minutes";
    EXPECT_TRUE(Get<daily_login_rewards::IDailyLoginRewardsController>()->IsClaimable().Value());
    RunFor(2);

    // A restart within the window keeps the claim, the spin and the energy.
    StartUp(true);
    // The variables board and energy still point at objects of the first game, so the controllers
    // are fetched again from the new one.
    EXPECT_EQ(Get<lucky_draw::ILuckyDrawController>("draw")->SpinsSinceEventStart().Value(), 1);
    EXPECT_FALSE(Get<lucky_wheel::ILuckyWheelController>("wheel")->CanDoFreeSpin().Value());
    EXPECT_EQ(Get<energy::IEnergySystem>()->Energy().Value(), 4);
    RunFor(2);

    // A night away ends every cycle: the board and the wheel start again, and energy refilled meanwhile.
    Away(Day);
    StartUp(true);
    EXPECT_EQ(Get<lucky_draw::ILuckyDrawController>("draw")->SpinsSinceEventStart().Value(), 0);
    EXPECT_TRUE(Get<lucky_wheel::ILuckyWheelController>("wheel")->CanDoFreeSpin().Value());
    // A day holds 86400 / 600 = 144 recharges, but energy stops at its maximum of 5.
    EXPECT_EQ(Get<energy::IEnergySystem>()->Energy().Value(), 5);
    RunFor(2);
    game.reset();
    const game_save::GameSaveData saved = Saved();
    // The clock has moved from the first day into the second, one cycle on, so the index goes from
    // 0 to 1. The board's entry remains in the save with an empty list of claimed slots, which is
    // why at() finds it.
    EXPECT_EQ(saved.liveOpsEventsSaveData->currentRestartCycleIndexByEventId.at("draw"), 1);
    EXPECT_TRUE(saved.luckyDrawSaveData->claimedSlotsSinceLastEventStartById.at("draw").empty());
    EXPECT_EQ(saved.randomShopSaveDataCollection->events.at("market").itemSaveData.Count(), 1u);
}

TEST_F(LiveOpsStartUpTest, QuestConditionsCountWhatTheirConfigurationNames) {
    StartUp(true);
    const auto factory = Get<quests::IFulfillableConditionFactory>();
    auto config = std::make_shared<quests::QuestConditionConfig>();
    config->description = "Spend {0} gems";
    config->kind = quests::QuestConditionKind::SpendItem;
    config->itemId = "hard-currency";
    config->requiredAmount = BigDouble(3);
    // The second argument is the progress carried over from a save, so counting goes on from 1 and
    // not from zero.
    const auto condition = factory->Create(config, BigDouble(1));
    condition->SetIsEnabled(true);
    condition->OnStateChanged(quests::QuestState::Fulfillable);
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    ASSERT_TRUE(inventory->TryRemove<int32_t>("hard-currency", 1, "test"));
    // Gaining 4 must not count, nor cancel what was spent: progress is the saved 1 plus the 1 just
    // removed.
    inventory->Add<int32_t>("hard-currency", 4);
    EXPECT_EQ(condition->Progress().Value(), BigDouble(2)) << "from the saved 1, spending only";
    // Two more would make 2 + 2 = 4, but progress is held at the required 3.
    ASSERT_TRUE(inventory->TryRemove<int32_t>("hard-currency", 2, "test"));
    EXPECT_TRUE(condition->IsFulfilled().Value());
    EXPECT_EQ(condition->Progress().Value(), BigDouble(3));
    // The test asked the factory for this condition itself, so it also ends it, before the next
    // one is tried.
    condition->Dispose();

    auto watching = std::make_shared<quests::QuestConditionConfig>();
    watching->kind = quests::QuestConditionKind::WatchAds;
    watching->requiredAmount = BigDouble(2);
    const auto adsCondition = factory->Create(watching, BigDouble());
    adsCondition->SetIsEnabled(true);
    adsCondition->OnStateChanged(quests::QuestState::Fulfillable);
    EXPECT_EQ(adsCondition->Progress().Value(), BigDouble()) << "the ads of the past do not count";
    // One ad shown to its end moves progress from 0 to 1 of the 2 required.
    ASSERT_EQ(Get<ads::IRewardedAd>("TimedAdBoost")->Show().Result(), ads::ShowResult::Success);
    EXPECT_EQ(adsCondition->Progress().Value(), BigDouble(1));
    adsCondition->Dispose();

    // The factory refuses what it cannot count: a configuration of the plain type that names no
    // kind at all, and a battle pass configuration whose kind it cannot read. Both throw instead
    // of giving a condition that never progresses.
    EXPECT_THROW(factory->Create(std::make_shared<quests::FulfillableConditionConfig>(), BigDouble()),
                 std::invalid_argument);
    auto unknown = std::make_shared<battle_pass::BattlePassQuestConditionConfig>();
    unknown->kind = "tap_target";
    EXPECT_THROW(factory->Create(unknown, BigDouble()), std::invalid_argument);
}

TEST_F(LiveOpsStartUpTest, TheBattlePassQuestCountsWhatItsKindNamesAndItsPointsHoldAcrossARestart) {
    StartUp(true);
    const auto pass = Get<battle_pass::IBattlePassController>("pass");
    ASSERT_EQ(pass->Quests().size(), 1u);
    const auto quest = pass->Quests()[0];
    // The wording comes from the test helper, since StartUp() changes the kind alone; the quest
    // counts shards-bonus whatever its text says.
    EXPECT_EQ(quest->GetFulfillableConditionDescription(), "Tap 5 times");
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    inventory->Add<int32_t>("hard-currency", 9);
    inventory->Add<int32_t>("shards-bonus", 3);
    EXPECT_EQ(quest->Progress().Value(), BigDouble(3)) << "only the item the kind names";
    // 3 + 2 reaches the required 5, so the quest can be collected. Its points reach the pass with
    // Collect().
    inventory->Add<int32_t>("shards-bonus", 2);
    ASSERT_EQ(quest->State().Value(), quests::QuestState::Collectible);
    quest->Collect();
    EXPECT_EQ(pass->Progress().Value(), 120);
    EXPECT_EQ(pass->ReachedLevel().Value(), 1);
    RunFor(2);

    // The clock has moved by mere seconds, so the daily quest has not been reset and must come
    // back as collected, with its 120 points counted once.
    StartUp(true);
    EXPECT_EQ(Get<battle_pass::IBattlePassController>("pass")->Progress().Value(), 120);
    EXPECT_EQ(Get<battle_pass::IBattlePassController>("pass")->Quests()[0]->State().Value(),
              quests::QuestState::Collected);
}

TEST(QuestConditionKindTest, ReadsTheKindsTheSheetsName) {
    // The fields read and item matter when known is true; for refused texts they are placeholders
    // that the loop does not compare.
    struct Case {
        std::string_view kind;
        bool known;
        quests::QuestConditionKind read;
        std::string_view item;
    };
    using enum quests::QuestConditionKind;
    // Collecting and spending need a colon and an item after it, so "collect:" and "spend" are
    // refused. Watching ads takes no item, so "watch_ads:shards" is refused too.
    const Case cases[] = {
        {"collect:shards", true, CollectItem, "shards"},
        {"spend:hard-currency", true, SpendItem, "hard-currency"},
        {"watch_ads", true, WatchAds, ""},
        {"collect:", false, CollectItem, ""},
        {"spend", false, CollectItem, ""},
        {"watch_ads:shards", false, CollectItem, ""},
        {"", false, CollectItem, ""},
    };
    for (const Case& test : cases) {
        const auto read = quests::ReadQuestConditionKind(test.kind);
        ASSERT_EQ(read.has_value(), test.known) << test.kind;
        // A refused text leaves the optional empty, and reading through it below would be
        // undefined.
        if (!read) continue;
        EXPECT_EQ(read->kind, test.read) << test.kind;
        EXPECT_EQ(read->itemId, test.item) << test.kind;
    }
}

}  // namespace
}  // namespace px::game
