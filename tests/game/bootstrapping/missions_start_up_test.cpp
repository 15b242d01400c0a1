/*
 * Runs the real start-up over the small content and checks how rocket upgrades, timed exploration
 * missions and the claimable chain behave across restarts. The in-memory files and the engine's
 * clock outlast each game, so Reopen can let time pass with no game running and the next start has
 * to work from the save. Tests that restart first run some frames so that their changes are
 * written. The helpers fetch from the current game on each call, because objects taken before a
 * restart belong to the previous one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/saving/record_codec.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/game_save/game_save_data_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"

namespace px::game {
namespace {

using namespace space_exploration;

// The real start-up over the small content, restarted on the same files as a player closing and opening the game.
class MissionsStartUpTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    MissionsStartUpTest() { EXPECT_TRUE(memory.CreateFolders("/data").Ok()); }
    void TearDown() override {
        // Destroying the game before the check includes errors logged during its shutdown.
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
    }

    void StartUp() {
        // Ends the previous game before the next one opens the same files; after Reopen it has
        // nothing left to do.
        game.reset();
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{
            .engine = engine,
            .files = files,
            .content = testing::SmallContent(),
            .craftingRarities = {
                {.id = "Essential", .baseWeight = 1, .craftingItemsOfRarityIds = {"equipment-crafting-item-0"}}}});
        game->Start();
        RunFor(0.1);
        ASSERT_TRUE(game->IsBootstrapped());
    }
    // Closed for that long, then opened again. The engine lives on between the two runs, so one frame brings its
    // clocks up to date as a fresh launch would find them.
    void Reopen(double secondsAway) {
        // The game has to be gone before the clock moves, or it would live through the absence as
        // one long frame instead of finding it at start-up.
        game.reset();
        clock->Advance(TimeSpan::FromSeconds(secondsAway));
        Step();
        StartUp();
    }
    void RunFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    template <typename T>
    auto Get(std::string_view key = {}) const {
        return game->Get<T>(BindingKey(std::string(key)));
    }
    double RocketSpeed() const {
        return Get<processing_pipelines::ProcessingPipelineStatProperty<BigDouble>>(
                   "SpaceExplorationMissionRocketSpeed")
            ->Value()
            .ToDouble();
    }
    int32_t MaxIdleTime() const {
        return Get<processing_pipelines::ProcessingPipelineStatProperty<int32_t>>("MaxIdleTimeSeconds")->Value();
    }
    std::shared_ptr<ISpaceExplorationMissionCollectionController> Chain() const {
        return Get<ISpaceExplorationMissionCollectionController>();
    }

    files::MemoryFileSystem memory;
    // The fixture owns memory as a plain member, so the deleter does nothing. The game is declared
    // last and therefore destroyed first, while the files it uses still exist.
    std::shared_ptr<files::FileSystem> files = std::shared_ptr<files::FileSystem>(&memory, [](files::FileSystem*) {});
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(MissionsStartUpTest, RocketUpgradesChangeTheStatsOnceAndKeepThemAcrossARestart) {
    StartUp();
    EXPECT_EQ(RocketSpeed(), 4);
    const int32_t idleTime = MaxIdleTime();
    // This stack is there to pay for the two level-ups that follow.
    game->Get<inventory::IInventoryItemCollection>()->Add<BigDouble>("soft-currency", BigDouble(20));
    ASSERT_TRUE(Get<ISpaceExplorationMissionRocketUpgrade>("SpaceExplorationMissionRocketSpeed")->TryLevelUp());
    ASSERT_TRUE(Get<ISpaceExplorationMissionRocketUpgrade>("MaxIdleTimeSeconds")->TryLevelUp());
    // Tier 2 (8) doubled by the speed track.
    EXPECT_EQ(Get<ISpaceExplorationMissionRocket>()->Tier().Value(), 2);
    EXPECT_EQ(RocketSpeed(), 16);
    EXPECT_EQ(MaxIdleTime(), idleTime + 600);
    // 90 frames in which the upgrades can reach the save before the game is closed.
    RunFor(1.5);

    // Two rounds, because a modifier applied again on load and then saved would grow with each
    // start: the speed would read 32 rather than 16, the idle time 1200 more rather than 600.
    for (int restart = 0; restart < 2; ++restart) {
        Reopen(5);
        EXPECT_EQ(Get<ISpaceExplorationMissionRocketUpgrade>("MaxIdleTimeSeconds")->CurrentLevel().Value(), 1);
        EXPECT_EQ(Get<ISpaceExplorationMissionRocket>()->Tier().Value(), 2);
        EXPECT_EQ(RocketSpeed(), 16);
        EXPECT_EQ(MaxIdleTime(), idleTime + 600);
        RunFor(1.5);
    }
}

TEST_F(MissionsStartUpTest, AnHourAtSpeedFourEndsAfterFifteenMinutesAlsoWhileTheGameIsClosed) {
    StartUp();
    Chain()->StartExploration();
    const MissionPtr first = Chain()->ActiveMission().Value();
    ASSERT_EQ(first->Config().positionIndex, 1);
    // An hour is 3600 seconds, and at speed 4 it takes 3600 / 4 = 900.
    EXPECT_EQ(
        TimeSpan(first->CompletionTimestampUtc().Value().UtcTicks() - first->StartTimestampUtc().Value().UtcTicks()),
        TimeSpan::FromSeconds(900));
    RunFor(0.5);

    // About 0.5 seconds have been played, so this start falls near 890.6 of the 900 seconds and
    // the mission is still running.
    Reopen(890);
    EXPECT_EQ(Chain()->ActiveMission().Value()->Config().positionIndex, 1);
    EXPECT_TRUE(Chain()->ActiveMission().Value()->IsInProgress().Value());
    // Brings the mission to roughly 895.6 seconds, still short of its end, so that the end falls
    // within the next absence.
    RunFor(5);
    EXPECT_EQ(Chain()->ActiveMission().Value()->Config().positionIndex, 1);

    // Ten more seconds away pass the 900 mark while no game exists. The start-up has to complete
    // the first mission, store its rewards and have the second one under way without another call
    // to StartExploration.
    Reopen(10);
    const MissionPtr second = Chain()->ActiveMission().Value();
    ASSERT_EQ(second->Config().positionIndex, 2);
    EXPECT_TRUE(second->IsInProgress().Value());
    EXPECT_EQ(Chain()->CurrentClaimableHeroXp().Value(), 5);
    EXPECT_EQ(Chain()->CurrentClaimableRewards()->Count(), 1);
    RunFor(0.5);

    // Paid once: a later start finds the rewards waiting, not doubled.
    Reopen(1);
    EXPECT_EQ(Chain()->ActiveMission().Value()->Config().positionIndex, 2);
    EXPECT_EQ(Chain()->CurrentClaimableHeroXp().Value(), 5);
    EXPECT_EQ(Chain()->CurrentClaimableRewards()->Count(), 1);
}

TEST_F(MissionsStartUpTest, AMissionStartingOrEndingIsWrittenAtTheEndOfItsFrame) {
    StartUp();
    // Lets the saves that belong to the start-up go by before counting begins.
    RunFor(1.5);
    int writes = 0;
    // The subscription has to be kept, since counting stops when it is destroyed. It is declared
    // after writes, so it goes before the counter it refers to.
    const rx::Subscription counting =
        Get<game_save::GameSaveDataController>()->OnSaved().Subscribe([&](const rx::Unit&) { ++writes; });
    RunFor(0.2);
    // Taken right before the start, so that a write during the 12 frames above is not mistaken for
    // the mission's.
    const int before = writes;
    Chain()->StartExploration();
    Step();
    EXPECT_EQ(writes, before + 1);
    EXPECT_TRUE(game->Root().SaveData()->spaceExplorationMissionsSaveData->missionsByPositionIndex.at(1).isInProgress);
}

TEST_F(MissionsStartUpTest, TheClaimableChainWaitsForTheTutorial) {
    StartUp();
    const auto chain = Get<claimable_missions::IClaimableMissionCollectionController>();
    // The active mission is null although both controllers exist and the saved index is 0, so the
    // chain is waiting, not finished.
    EXPECT_EQ(chain->ActiveMission().Value(), nullptr);
    EXPECT_EQ(chain->MissionControllersByIndex().size(), 2u);
    EXPECT_EQ(game->Root().SaveData()->claimableMissionSaveData->activeMissionIndex, 0);
}

// A player past the last claimable mission and the last exploration mission still gets into the game, and the
// shop's exchange still prices its offers.
TEST_F(MissionsStartUpTest, TheGameStartsWithBothMissionChainsFinished) {
    StartUp();
    RunFor(1);
    // The game is closed before its save is edited, so it cannot write its own state over the
    // change.
    game.reset();
    auto saved = saving::Decode<game_save::GameSaveData>(memory.Read("/data/data.save").bytes);
    // Claimable missions count from 0, so with two of them index 2 is past the end. Exploration
    // positions count from 1, so 3 lies beyond positions 1 and 2.
    saved.claimableMissionSaveData->activeMissionIndex = 2;
    saved.spaceExplorationMissionsSaveData->activeMissionIndex = 3;
    ASSERT_TRUE(memory.WriteAndSync("/data/data.save", saving::Encode(saved)).Ok());

    StartUp();
    EXPECT_EQ(Get<claimable_missions::IClaimableMissionCollectionController>()->ActiveMission().Value(), nullptr);
    // A further 60 frames give late errors a chance to show; TearDown fails the test if one was
    // logged.
    RunFor(1);
}

}  // namespace
}  // namespace px::game
