/*
 * Tests a row of boosts started by watching ads, the final boost behind them, the saving of their
 * end times and the reading of their sheet. The fixture holds a fake time, a scripted ad and real
 * stats, so a test sets the time, calls Watch and looks at which boosts run and what the stats
 * then give. Start builds the controller, optionally from saved end times, and must come before
 * the helpers that read it. The test for a boost running out also calls Step after moving the
 * time, so that the end is noticed.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_test_support.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/time_provider/time_provider.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_config.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_save_data_controller.h"

namespace px::timed_ad_boosts {
namespace {

using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;

// Minutes count from a fixed noon in UTC, and negative ones lie before it: At(-1) is 11:59.
DateTimeOffset At(int minutes) {
    return DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0) + TimeSpan::FromMinutes(minutes));
}

TimedAdBoostConfig Boost(int32_t index, std::string stat, double factor) {
    return {.positionIndex = index,
            .displayName = "Boost " + std::to_string(index),
            .description = "About " + std::to_string(index),
            .noAdsButtonText = "Watch " + std::to_string(index),
            .modifiers = {{.id = std::move(stat), .value = BigDouble(factor), .mode = Mode::Multiply}}};
}

// Three boosts doubling damage, taps and speed; the final boost triples damage. Each lasts 30 minutes.
struct TimedAdBoostsTest : px::testing::EngineFixture, ::testing::Test {
    TimedAdBoostsTest() {
        time->SetFakeNow(At(0));
        // Each stat goes into two maps: stats is what the controller is given, statsById keeps the
        // concrete type for Value to read.
        for (const char* id : {"Damage", "Taps", "Speed"}) {
            auto stat = std::make_shared<ProcessingPipelineStat<BigDouble>>();
            statsById.emplace(id, stat);
            stats->TryAdd(id, stat);
        }
    }
    // Dispose runs before the members and the engine fixture are destroyed, while all that the
    // controller uses is still there.
    ~TimedAdBoostsTest() override {
        if (controller) controller->Dispose();
    }

    void Start(const std::map<int32_t, DateTimeOffset>& saved = {}) {
        // A second Start in one test first disposes of the earlier controller, so two never work
        // on the same stats.
        if (controller) controller->Dispose();
        controller = std::make_shared<TimedAdBoostCollectionController>(config, ad, time, stats, saved);
        controller->Initialize();
    }
    // Processing 1 gives the combined multiplier directly: 1 means no boost, 2 and 3 together give
    // 6.
    double Value(const std::string& stat) { return statsById.at(stat)->Process(BigDouble(1.0)).ToDouble(); }
    std::vector<int32_t> Active() const {
        std::vector<int32_t> active;
        for (const auto& [index, boost] : controller->AdBoosts()) {
            if (boost->IsActive().Value()) active.push_back(index);
        }
        // The final boost is not in the row's map, so it is added last, as 99 whatever position
        // the config gives it.
        if (controller->FinalAdBoost()->IsActive().Value()) active.push_back(99);
        return active;
    }
    int32_t Next() const {
        const auto& next = controller->NextBoostToActivate().Value();
        return next ? next->Config().positionIndex : -1;
    }
    // A failed fatal assertion leaves only this helper, and the test itself goes on.
    void Watch() { ASSERT_TRUE(controller->WatchAd().Result()); }

    TimedAdBoostCollectionConfig config{
        .titleText = "Boosts",
        .allBoostsActiveDescription = "All running",
        .boostActiveTimeSeconds = 1800,
        .finalBoostConfig = Boost(99, "Damage", 3),
        .boostConfigs = {Boost(0, "Damage", 2), Boost(1, "Taps", 2), Boost(2, "Speed", 2)}};
    std::shared_ptr<time_provider::FakeTimeProvider> time = std::make_shared<time_provider::FakeTimeProvider>(*clock);
    std::shared_ptr<ads::testing::ScriptedRewardedAd> ad = std::make_shared<ads::testing::ScriptedRewardedAd>();
    std::shared_ptr<StatsById> stats = std::make_shared<StatsById>();
    std::map<std::string, std::shared_ptr<ProcessingPipelineStat<BigDouble>>> statsById;
    std::shared_ptr<TimedAdBoostCollectionController> controller;
};

TEST_F(TimedAdBoostsTest, AdsActivateTheRowInTurnThenTheFinalBoostWhichARenewalRestarts) {
    Start();
    EXPECT_EQ(Active(), std::vector<int32_t>{});
    EXPECT_EQ(Next(), 0);
    EXPECT_FALSE(controller->AreAllBoostsActive().Value());
    EXPECT_EQ(controller->GetActiveUntil(1).Value(), DateTimeOffset()) << "never ran";

    ad->result = ads::ShowResult::Failure;
    EXPECT_FALSE(controller->WatchAd().Result());
    EXPECT_EQ(Next(), 0);
    ad->result = ads::ShowResult::Success;

    Watch();
    Watch();
    Watch();
    EXPECT_EQ(Active(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(controller->AreAllBoostsActive().Value());
    EXPECT_EQ(Next(), -1);
    EXPECT_DOUBLE_EQ(Value("Damage"), 2.0);

    // With the row full, the same call starts the final boost, and damage is 1 x 2 x 3 = 6.
    Watch();
    EXPECT_EQ(Active(), (std::vector<int32_t>{0, 1, 2, 99}));
    EXPECT_DOUBLE_EQ(Value("Damage"), 6.0);
    EXPECT_EQ(controller->GetFinalBoostActiveUntil().Value(), At(30));

    // Ten minutes in, the end moves to 10 + 30 = 40, not 30 + 30 = 60.
    time->SetFakeNow(At(10));
    Watch();
    EXPECT_EQ(controller->GetFinalBoostActiveUntil().Value(), At(40)) << "a renewal restarts from now";
    EXPECT_DOUBLE_EQ(Value("Damage"), 6.0) << "and leaves the stats where they were";
    EXPECT_THROW(controller->ClaimFinalBoost(), std::logic_error);
    EXPECT_THROW((void)controller->GetActiveUntil(5), std::out_of_range);
}

TEST_F(TimedAdBoostsTest, ABoostThatRunsOutIsTheNextToActivateAgain) {
    Start();
    Watch();
    time->SetFakeNow(At(10));
    Watch();
    Watch();
    // Boost 0 ran from minute 0 to 30 and the other two from 10 to 40, so one second after 30 only
    // boost 0 has ended.
    time->SetFakeNow(DateTimeOffset::FromUtc(At(30).UtcDateTime() + TimeSpan::FromSeconds(1)));
    Step();
    EXPECT_EQ(Active(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Next(), 0);
    EXPECT_DOUBLE_EQ(Value("Damage"), 1.0);
    EXPECT_THROW(controller->ClaimFinalBoost(), std::logic_error) << "the row is not all active";

    Watch();
    EXPECT_EQ(Active(), (std::vector<int32_t>{0, 1, 2}));
    // Claiming starts the final boost without an ad, and is accepted now that the row is full and
    // the final boost is not running.
    controller->ClaimFinalBoost();
    EXPECT_EQ(Active(), (std::vector<int32_t>{0, 1, 2, 99}));
}

TEST_F(TimedAdBoostsTest, SavedTimesRestoreOnlyTheBoostsStillRunningAndTheRecordHoldsEveryBoost) {
    auto record = std::make_shared<TimedAdBoostSaveData>();
    record->activeUntilByPositionIndex = {{0, At(-1)}, {1, At(0)}, {2, At(20)}, {99, At(5)}};
    Start(record->activeUntilByPositionIndex);
    EXPECT_EQ(Active(), (std::vector<int32_t>{2, 99})) << "a time equal to now has run out";
    EXPECT_DOUBLE_EQ(Value("Damage"), 3.0);
    EXPECT_DOUBLE_EQ(Value("Speed"), 2.0);
    EXPECT_DOUBLE_EQ(Value("Taps"), 1.0);

    TimedAdBoostSaveDataController saving(record, controller);
    int changes = 0;
    auto watch = saving.OnSaveDataChangedAsObservable().Subscribe([&](const rx::Unit&) { ++changes; });
    // Emptying the record shows that Initialize writes it anew from the controller, with the ended
    // times of boosts 0 and 1 included.
    record->activeUntilByPositionIndex.clear();
    saving.Initialize();
    EXPECT_EQ(changes, 1) << "only becoming initialised reports";
    EXPECT_EQ(record->activeUntilByPositionIndex,
              (std::map<int32_t, DateTimeOffset>{{0, At(-1)}, {1, At(0)}, {2, At(20)}, {99, At(5)}}));

    // Boost 0 is the first that is not running, so it gets 0 + 30 = 30.
    Watch();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(record->activeUntilByPositionIndex.at(0), At(30));
    saving.Dispose();
}

TEST_F(TimedAdBoostsTest, APositionUsedTwiceOrAnUnknownStatFails) {
    config.finalBoostConfig.positionIndex = 1;
    EXPECT_THROW(Start(), std::invalid_argument);

    config.finalBoostConfig.positionIndex = 99;
    // An unknown stat passes Start and only fails when boost 0, the first in turn, is activated.
    config.boostConfigs[0].modifiers[0].id = "Nothing";
    Start();
    EXPECT_THROW(Watch(), std::out_of_range);
}

// Two rows describe everything. The second leaves the title and the final boost's own cells blank,
// so its first modifier cells add a second modifier to the final boost, while its position 1
// begins a new boost in the row.
TEST(TimedAdBoostConfigTest, ReadsTheRowTheFinalBoostAndItsModifiersFromOneSheet) {
    const auto table = sheets::ReadSheetFile(
        "ads_timed_boosts.csv",
        "TitleText,AllBoostsActiveDescription,BoostActiveTimeSeconds,FinalBoost.PositionIndex,FinalBoost.DisplayName,"
        "FinalBoost.Description,FinalBoost.NoAdsButtonText,FinalBoost.Modifiers.Id,FinalBoost.Modifiers.Value,"
        "FinalBoost.Modifiers.Mode,Boosts.PositionIndex,Boosts.DisplayName,Boosts.Description,Boosts.NoAdsButtonText,"
        "Boosts.Modifiers.Id,Boosts.Modifiers.Value,Boosts.Modifiers.Mode\n"
        "Boosts,All on,1800,10,Final,All x2,Claim,Damage,2,Multiply,0,Fast,Taps x2,Watch,Taps,2,Multiply\n"
        ",,,,,,,Speed,1,AddToMultiplier,1,Strong,Damage +50%,Watch again,Damage,0.5,AddToMultiplier\n");
    const TimedAdBoostCollectionConfig config = TimedAdBoostCollectionConfig::FromSheet(table);
    EXPECT_EQ(config.titleText, "Boosts");
    EXPECT_EQ(config.boostActiveTimeSeconds, 1800);
    EXPECT_EQ(config.finalBoostConfig.positionIndex, 10);
    ASSERT_EQ(config.finalBoostConfig.modifiers.size(), 2u);
    EXPECT_EQ(config.finalBoostConfig.modifiers[1].mode, Mode::AddToMultiplier);
    ASSERT_EQ(config.boostConfigs.size(), 2u);
    EXPECT_EQ(config.boostConfigs[1].noAdsButtonText, "Watch again");
    ASSERT_EQ(config.boostConfigs[1].modifiers.size(), 1u);
    EXPECT_EQ(config.boostConfigs[1].modifiers[0].id, "Damage");
    EXPECT_DOUBLE_EQ(config.boostConfigs[1].modifiers[0].value.ToDouble(), 0.5);
}

}  // namespace
}  // namespace px::timed_ad_boosts
