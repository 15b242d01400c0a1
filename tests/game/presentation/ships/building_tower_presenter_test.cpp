/*
 * Checks how a tower reveals its floors one after another, with or without a build animation. The
 * fixture makes a tower of three hidden floors, a silhouette and a roof. Each unlock takes the
 * next floor by the tower's own count, gives it the named look and returns a task that ends when
 * the floor is finished. Failures also arrive through that task.
 */
#include "game/presentation/ships/building_tower_presenter.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"

namespace px::presentation::ships {
namespace {

struct BuildingTowerTest : ::testing::Test, px::testing::EngineFixture {
    BuildingTowerTest() {
        BuildingTowerPresenter::Settings settings{.silhouetteSprite = scene::Ref(silhouette)};
        // Each floor has its own block and build animation and two looks to choose from: Lit loops
        // three sprites, while Dark has none to play.
        for (int i = 0; i < 3; ++i) {
            scene::Node& floor = root.AddChild("Floor" + std::to_string(i));
            scene::Node& block = floor.AddChild("Block");
            auto& build = floor.AddChild("Build").Add<BuildAnimationPresenter>(
                {.blockOrigin = scene::Ref(floor), .blocks = {scene::Ref(block)}});
            BuildingFloorPresenter::SpriteSheetAnimation lights;
            lights.isLoop = true;
            lights.playbackSpeed = 1;
            lights.spriteRenderer = scene::Ref(floor.Add<world::SpriteRenderer>({}));
            lights.sprites = {"floor-a", "floor-b", "floor-c"};
            settings.floorPresenters.emplace_back(floor.Add<BuildingFloorPresenter>(
                {.buildAnimation = scene::Ref(build), .floorConfigs = {{"Lit", {lights}}, {"Dark", {}}}}));
            floors.push_back(&floor);
        }
        settings.roofTransform = scene::Ref(roof.Add<world::SpriteRenderer>({}));
        tower = &root.Add<BuildingTowerPresenter>(std::move(settings));
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
    }
    const std::string& SpriteOf(int floor) const {
        return floors[static_cast<size_t>(floor)]->Get<world::SpriteRenderer>()->Sprite();
    }

    // Root comes first because the silhouette and the roof are added as its children, and the
    // constructor body uses all three.
    scene::Node& root = Kept().CreateRoot("Tower");
    scene::Node& silhouette = root.AddChild("Silhouette");
    scene::Node& roof = root.AddChild("Roof");
    std::vector<scene::Node*> floors;
    BuildingTowerPresenter* tower = nullptr;
};

TEST_F(BuildingTowerTest, FloorsAreHiddenUntilUnlockedAndAnUnlockWithoutBuildShowsAndCountsAtOnce) {
    for (const scene::Node* floor : floors) EXPECT_FALSE(floor->ActiveSelf());
    tasks::Task<> unlock = tower->OnFloorUnlocked("Lit", false);
    EXPECT_TRUE(unlock.IsDone());
    EXPECT_TRUE(floors[0]->ActiveSelf());
    EXPECT_FALSE(silhouette.ActiveSelf());
    EXPECT_EQ(tower->UnlockedFloorCount(), 1);
    EXPECT_EQ(SpriteOf(0), "floor-a");
    Wait(0.4);
    EXPECT_EQ(SpriteOf(0), "floor-b") << "its look loops";
}

TEST_F(BuildingTowerTest, TheFirstFloorBuiltShowsTheSilhouetteUntilItsBlocksAreInPlace) {
    tasks::Task<> unlock = tower->OnFloorUnlocked("Dark", true);
    EXPECT_TRUE(silhouette.ActiveSelf());
    // A floor being built is not counted yet. The count rises once its blocks cover the place,
    // while the task runs on until the blocks are gone.
    EXPECT_EQ(tower->UnlockedFloorCount(), 0);
    Wait(0.4);
    EXPECT_FALSE(silhouette.ActiveSelf());
    EXPECT_EQ(tower->UnlockedFloorCount(), 1);
    Wait(1);
    EXPECT_TRUE(unlock.IsDone());
    EXPECT_FALSE(floors[0]->FindDescendant("Block")->ActiveSelf());
}

TEST_F(BuildingTowerTest, SetActiveCountsAgainFromTheFirstFloorAndTheFloorsStayShown) {
    // Without a build each task is finished on return, so there is nothing to wait for.
    for (int i = 0; i < 3; ++i) (void)tower->OnFloorUnlocked("Dark", false);
    tower->SetActive();
    EXPECT_EQ(tower->UnlockedFloorCount(), 0);
    EXPECT_FALSE(roof.ActiveSelf());
    for (const scene::Node* floor : floors) EXPECT_TRUE(floor->ActiveSelf());
    // Counting from zero makes this unlock reuse the first floor, whose look changes from Dark to
    // Lit.
    tasks::Task<> again = tower->OnFloorUnlocked("Lit", false);
    EXPECT_EQ(SpriteOf(0), "floor-a");
}

TEST_F(BuildingTowerTest, UnlockingPastTheLastFloorOrAnUnknownLookFails) {
    for (int i = 0; i < 3; ++i) (void)tower->OnFloorUnlocked("Dark", false);
    // All three floors are taken. The message counts from one, so the index it names is 3 + 1 = 4.
    tasks::Task<> fourth = tower->OnFloorUnlocked("Lit", true);
    ASSERT_TRUE(fourth.IsDone());
    try {
        fourth.Result();
        FAIL() << "a fourth floor was found";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(
            std::string(error.what()).find("No Floor found for index 4 floor sprite id: Lit playBuildAnimation: True"),
            std::string::npos)
            << error.what();
    }
    // Both failures throw the same type. Starting the count again makes a floor available, so the
    // next error must come from the unknown look.
    tower->SetActive();
    tasks::Task<> unknown = tower->OnFloorUnlocked("Neon", false);
    EXPECT_THROW(unknown.Result(), std::out_of_range);
}

}  // namespace
}  // namespace px::presentation::ships
