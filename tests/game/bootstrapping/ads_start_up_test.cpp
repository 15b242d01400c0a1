/*
 * Starts a whole headless game on an in-memory file system and checks that ads, boosts and
 * analytics are wired together by start-up. StartUp may be called again within a test to act as a
 * restart: the game is rebuilt, while the files, the view slots and the attribution log belong to
 * the fixture and carry over. Tests act through the game's bound services, then look at stats, the
 * save file or the recorded attribution calls.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_watched_counter.h"
#include "common/ads/timed_ad_placement_manager.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/saving/record_codec.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/ships/building.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/presentation/ads/ads_scenes.h"
#include "sdk/attribution/local_attribution_sdk.h"

namespace px::game {
namespace {

class AdsStartUpTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    // The tests read the save from this folder, so it is made before a game starts.
    AdsStartUpTest() { EXPECT_TRUE(memory.CreateFolders("/data").Ok()); }
    // The game is ended first so that errors logged while it shuts down count too. A logged error
    // fails the test.
    void TearDown() override {
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
    }

    void StartUp() {
        // Ends the running game before the next is built, so two games never share the engine and
        // the save files at once.
        game.reset();
        testing::Assets content = testing::SmallContent();
        // Adds the slots the ad views read from, so a test can see what start-up puts into them.
        for (auto& slot : presentation::ads::ReactiveAssetsOf(views)) content.push_back(slot);
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{.engine = engine,
                                                                     .files = files,
                                                                     .content = std::move(content),
                                                                     .craftingRarities = {{.id = "Essential"}},
                                                                     .attributionSdk = attribution});
        game->Start();
        RunFor(0.1);
        // A failed ASSERT here leaves StartUp but not the test that called it.
        ASSERT_TRUE(game->IsBootstrapped());
    }
    void RunFor(double seconds) {
        // Counts 60 frames to the second and drops a fraction: 0.1 gives 6 frames, 5.5 gives 330.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    // Looks in the current game, so a service fetched before a restart belongs to the old one and
    // must be fetched again.
    template <typename T>
    auto Get(std::string_view key = {}) const {
        return game->Get<T>(BindingKey(std::string(key)));
    }
    // Sends 1 through the stat's pipeline, so the result reads as a factor: 1 means unchanged, 2
    // doubled.
    double Stat(std::string_view id) const {
        return Get<processing_pipelines::ProcessingPipelineStat<BigDouble>>(id)->Process(BigDouble(1.0)).ToDouble();
    }
    double Shards() const {
        return Get<inventory::IInventoryItemCollection>()
            ->GetStackableItemAmount<BigDouble>("shards")
            .Value()
            .ToDouble();
    }
    game_save::GameSaveData Saved() {
        return saving::Decode<game_save::GameSaveData>(memory.Read("/data/data.save").bytes);
    }

    files::MemoryFileSystem memory;
    // Points at the member without owning it: the owner is empty, so releasing the last copy
    // deletes nothing. The member must outlive each game that uses it.
    std::shared_ptr<files::FileSystem> files{std::shared_ptr<files::FileSystem>(), &memory};
    presentation::ads::AdsAssets views;
    std::shared_ptr<attribution::LocalAttributionSdk> attribution =
        std::make_shared<attribution::LocalAttributionSdk>();
    // Declared last, so it is destroyed before the files and services it was given.
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(AdsStartUpTest, AWatchedBoostChangesTheBattleStatsAndTheSameBoostIsBackOnceAfterARestart) {
    StartUp();
    ASSERT_DOUBLE_EQ(Stat("DamageIncome"), 1.0);
    const auto boosts = Get<timed_ad_boosts::ITimedAdBoostCollectionController>();
    EXPECT_EQ(views.boosts->Value(), boosts) << "the views receive what start-up binds";
    EXPECT_EQ(views.manager->Value(), Get<ads::ITimedAdPlacementManager>());
    EXPECT_NE(views.boostPopUpLoader->Value(), nullptr);
    EXPECT_NE(views.offerPopUpLoader->Value(), nullptr);
    ASSERT_TRUE(boosts->WatchAd().Result());
    EXPECT_DOUBLE_EQ(Stat("DamageIncome"), 2.0);
    EXPECT_EQ(Get<ads::AdsWatchedCounter>()->AdsWatchedCount().Value(), 1);
    RunFor(1);
    game.reset();

    const game_save::GameSaveData saved = Saved();
    EXPECT_EQ(saved.timedAdBoostSaveData->activeUntilByPositionIndex.size(), 4u) << "every boost has an entry";
    EXPECT_EQ(saved.metaSaveData->totalAdsWatchedCount, 1);

    StartUp();
    EXPECT_DOUBLE_EQ(Stat("DamageIncome"), 2.0) << "restored once, not applied twice";
    // Another boost's stat stays at its base value, so just the watched boost came back.
    EXPECT_DOUBLE_EQ(Stat("TapDamageDpsPercentage"), 1.0);
    const auto restored = Get<timed_ad_boosts::ITimedAdBoostCollectionController>();
    ASSERT_NE(restored->NextBoostToActivate().Value(), nullptr);
    // The boost after the restored one is next in line.
    EXPECT_EQ(restored->NextBoostToActivate().Value()->Config().positionIndex, 1);
}

TEST_F(AdsStartUpTest, TheInstantIncomeOfferWaitsForTheTutorialThenPaysItsShards) {
    StartUp();
    // Longer than the 5.5 s that bring the offer further down, so its absence here is not for want
    // of time.
    RunFor(10);
    EXPECT_EQ(Get<ads::ITimedAdPlacementManager>()->ActiveTimedAd().Value(), nullptr) << "the tutorial is not over";

    // The tutorial's goals reached, its flows complete at the next start.
    Get<inventory::IInventoryItemCollection>()->Add<BigDouble>("shards", BigDouble(1000.0));
    ASSERT_TRUE(Get<ships::IBuilding>("Mothership")->TryUnlock());
    Get<inventory::IInventoryItemCollection>()->Add<int32_t>("orbiting-attackers", 1);
    RunFor(2);
    StartUp();
    const auto manager = Get<ads::ITimedAdPlacementManager>();
    RunFor(5.5);
    const auto offer =
        std::dynamic_pointer_cast<ad_placements::IInstantIncomeTimedAdPlacement>(manager->ActiveTimedAd().Value());
    // The cast gives null both when no ad is active and when a different kind is, so this one
    // check covers both.
    ASSERT_NE(offer, nullptr);
    // What it pays follows the damage of the extractor now in orbit.
    const double reward = offer->Reward().Value().AsStack<BigDouble>()->Amount().ToDouble();
    EXPECT_GT(reward, 0.0);

    const double before = Shards();
    ASSERT_TRUE(offer->Watch().Result());
    // The tolerance scales with the reward, whose size depends on the damage and is not fixed
    // here.
    EXPECT_NEAR(Shards(), before + reward, 1e-6 * reward);
    RunFor(0.1);
    EXPECT_EQ(manager->ActiveTimedAd().Value(), nullptr);
}

TEST_F(AdsStartUpTest, AnalyticsReachTheAttributionServiceWithTheLoginAndEveryGemEarnedOrSpent) {
    StartUp();
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    inventory->Add("hard-currency", int32_t{3}, "level");
    ASSERT_TRUE(inventory->TryRemove<int32_t>("hard-currency", 2, "shop"));
    inventory->Add("shards", BigDouble(100.0), "level");
    const std::vector<std::string>& calls = attribution->Calls();
    // Guards the fixed indices and the ranges below.
    ASSERT_GE(calls.size(), 6u);
    // These four are compared in order: the data sharing setting, the key and the user id must all
    // come before initialize.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"limit data sharing false", "configure with a key of 5 characters",
                                        "user id of 36 characters", "initialize"}));
    EXPECT_EQ(calls[5], "event sngLogin {sngAttrSuccess=True}");
    // The shards were added after both gem changes, so a report of them would stand last and break
    // this comparison.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"event hard_currency_added {amount=3, source=\"level\"}",
                                        "event hard_currency_removed {amount=2, source=\"shop\"}"}))
        << "shards are not reported";
}

// The ships' listener is bound by start-up: an unlock and a prestige reach the sink, a restored level does not.
TEST_F(AdsStartUpTest, EveryRiseOfAShipsPrestigeLevelReachesTheAttributionServiceOnce) {
    StartUp();
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    const auto research = Get<ships::IBuilding>("Researchship");
    inventory->Add("shards", BigDouble(1e9));
    ASSERT_TRUE(research->TryUnlock());
    while (research->Tier().Value() < research->Config().MaxTier()) ASSERT_TRUE(research->TryTierUp());
    RunFor(0.1);
    ASSERT_EQ(research->TryPrestige(), ships::PrestigeResult::Success);
    // Reads the fixture's log, which outlives a game, so after a restart it still holds the events
    // of the first run.
    const auto prestigeEvents = [this] {
        std::vector<std::string> events;
        for (const std::string& call : attribution->Calls()) {
            if (call.starts_with("event building_prestige_level_up")) events.push_back(call);
        }
        return events;
    };
    // The unlock is the rise to level 1 and the prestige the rise to level 2.
    EXPECT_EQ(prestigeEvents(),
              (std::vector<std::string>{"event building_prestige_level_up {building_id=\"Researchship\", "
                                        "prestige_level=1}",
                                        "event building_prestige_level_up {building_id=\"Researchship\", "
                                        "prestige_level=2}"}));
    RunFor(1);

    StartUp();
    RunFor(1);
    EXPECT_EQ(Get<ships::IBuilding>("Researchship")->PrestigeLevel().Value(), 2);
    EXPECT_EQ(prestigeEvents().size(), 2u) << "the restored level is no rise";
}

}  // namespace
}  // namespace px::game
