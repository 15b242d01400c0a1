/*
 * Drives the presenters for drones, extractors and incoming shots with fake domain objects and
 * checks the scene nodes that result. A test builds a presenter in the fixture's world, puts a
 * fake collection into the asset slot it reads, and then changes the fakes. Views are expected to
 * follow as soon as a setter returns, without a step in between; the flight of a shot is the
 * exception and needs time to pass. The shot presenter reads the drone collection presenter, so
 * the drones have to be built before it.
 */
#include "game/presentation/battle/orbiter_presenters.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"
#include "game/domain/fake_weakspots.h"
#include "game/presentation/battle/battle_fakes.h"
#include "game/presentation/battle/battle_view_fixture.h"
#include "game/presentation/battle/drone_shot_presenter.h"

namespace px::presentation::battle {
namespace {

using testing::FakeDrone;
using testing::FakeDrones;
using testing::FakeExtractor;
using testing::FakeExtractors;

// collection is null until BuildDrones has run. drones is kept here so that a test can go on
// adding to the collection after the presenter has received it.
struct OrbitersTest : ::testing::Test, testing::BattleViewFixture {
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManager> manager =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>();
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<FakeDrones> drones = std::make_shared<FakeDrones>();
    AttackerDroneCollectionPresenter* collection = nullptr;

    // Both slots are filled before a test builds a presenter, so the pooled views find their
    // manager and the drones their target from the start.
    OrbitersTest() {
        assets.pooledViews->SetValue(manager);
        assets.morvantis->SetValue(target);
    }
    // This body runs before the base fixture is torn down, so the manager is disposed while the
    // world and its nodes still exist.
    ~OrbitersTest() override { manager->Dispose(); }

    // hidden is the stretch of progress in which a drone's sprite is off; the tests that keep the
    // default do not look at the sprite.
    void BuildDrones(Vec2 hidden = {0.5f, 0.45f}) {
        scene::Node& root = world.AddChild("Drones");
        collection = &root.Add<AttackerDroneCollectionPresenter>(
            {.model = {.asset = assets.drones},
             .attackers = {.manager = assets.pooledViews,
                           .viewTemplate = {.name = "Drone",
                                            .build = [this, hidden](scene::Node& parent) -> AttackerDronePresenter& {
                                                scene::Node& node = parent.AddChild("Drone");
                                                // The sprite has a child node of its own, apart from
                                                // the presenter's node, whose world position the
                                                // tests read.
                                                auto& sprite = node.AddChild("Art").Add<world::SpriteRenderer>({});
                                                return node.Add<AttackerDronePresenter>(
                                                    {.morvantisController = assets.morvantis,
                                                     .sprite = sprite,
                                                     .progressDisabledRange = hidden});
                                            }},
                           .parent = root,
                           .useTemplatePositionAndRotation = false}});
        // Filled last, so the presenter is already in place when the drone collection arrives.
        assets.drones->SetValue(drones);
    }
    std::shared_ptr<FakeDrone> AddDrone() {
        auto drone = std::make_shared<FakeDrone>();
        drones->all.Add(drone);
        return drone;
    }
    // An inactive view does not count, even if its model is still the drone. Null means that no
    // active view shows the drone.
    AttackerDronePresenter* ViewOf(const std::shared_ptr<FakeDrone>& drone) {
        for (AttackerDronePresenter* view : world.FindAll<AttackerDronePresenter>())
            if (view->GetNode().ActiveInHierarchy() && view->Model().Value() == drone) return view;
        return nullptr;
    }
};

TEST_F(OrbitersTest, TheNewestHundredDronesAreShownAndTheOldestGivesUpItsView) {
    BuildDrones();
    const auto first = AddDrone();
    // The first drone and these 99 fill the limit of 100 exactly, so the first still has its view.
    // The 101st drone pushes it out.
    for (int i = 0; i < 99; ++i) AddDrone();
    EXPECT_EQ(collection->ShownCount(), 100);
    ASSERT_NE(ViewOf(first), nullptr);
    const auto newest = AddDrone();
    EXPECT_EQ(collection->ShownCount(), 100);
    EXPECT_EQ(ViewOf(first), nullptr);
    ASSERT_NE(ViewOf(newest), nullptr);
    EXPECT_EQ(world.FindAll<AttackerDronePresenter>().size(), 100u) << "the view was reused, not made";
}

TEST_F(OrbitersTest, ADroneHidesBehindTheTarget) {
    BuildDrones({0.1f, 0.4f});
    const auto drone = AddDrone();
    AttackerDronePresenter& view = *ViewOf(drone);
    drone->inOrbit.Set(true);
    drone->progress.Set(0.25f);
    EXPECT_FALSE(view.SpriteShown()) << "inside the range on the orbit";
    drone->progress.Set(0.4f);
    EXPECT_FALSE(view.SpriteShown()) << "the range's ends are inside";
    drone->progress.Set(0.6f);
    EXPECT_TRUE(view.SpriteShown());

    drone->inOrbit.Set(false);
    // Off the orbit, distance counts too: scale 0.5 gives a radius of 5 x 0.5 = 2.5. The point {2,
    // 1} is about 2.24 from the centre and hides the sprite, {3, 0} is 3 away and shows it.
    target->scale.Set(0.5f);
    drone->progress.Set(0.3f);
    drone->position.Set({2, 1});
    EXPECT_FALSE(view.SpriteShown()) << "flying behind, within 5 x scale of the centre";
    EXPECT_EQ(view.GetNode().WorldPosition(), (Vec2{2, 1}));
    drone->position.Set({3, 0});
    EXPECT_TRUE(view.SpriteShown());
    drone->position.Set({1, 0});
    drone->progress.Set(0.5f);
    // About 1.12 from the centre is well within 2.5, so it is not distance that shows the sprite
    // here: progress is now 0.5, past the range's end at 0.4. The position is set after the
    // progress, so the last update sees both new values.
    drone->position.Set({1, 0.5f});
    EXPECT_TRUE(view.SpriteShown()) << "in front of the target";
}

TEST_F(OrbitersTest, ExtractorsAreRedrawnOnEveryCountChangeAndTheCameraFollowsTheFirst) {
    auto extractors = std::make_shared<FakeExtractors>();
    scene::Node& root = world.AddChild("Extractors");
    auto& camera = world.AddChild("Follow").Add<world::VirtualCamera>({});
    root.Add<OrbitingAttackersCollectionPresenter>(
        {.model = {.asset = assets.extractors},
         .maxPresentationCount = 2,
         .followCamera = camera,
         .attackers = {.manager = assets.pooledViews,
                       .viewTemplate = {.name = "Extractor",
                                        .build = [](scene::Node& parent) -> OrbitingAttackerPresenter& {
                                            scene::Node& node = parent.AddChild("Extractor");
                                            return node.Add<OrbitingAttackerPresenter>(
                                                {.sprite = node.Add<world::SpriteRenderer>({})});
                                        }},
                       .parent = root}});
    assets.extractors->SetValue(extractors);
    EXPECT_FALSE(camera.Follow()) << "no extractor, nothing to follow";
    // Three separate additions mean three count changes, so views already on show are filled
    // again, and the third extractor exceeds the maximum of two.
    for (int i = 0; i < 3; ++i) extractors->all.Add(std::make_shared<FakeExtractor>());
    std::vector<OrbitingAttackerPresenter*> shown;
    for (OrbitingAttackerPresenter* view : root.FindAll<OrbitingAttackerPresenter>())
        if (view->GetNode().ActiveInHierarchy()) shown.push_back(view);
    ASSERT_EQ(shown.size(), 2u) << "at most maxPresentationCount";
    ASSERT_TRUE(camera.Follow());
    // The camera follows the node of a view, so the extractor is reached through the presenter on
    // that node.
    EXPECT_EQ(camera.Follow()->Get<OrbitingAttackerPresenter>()->Model().Value(), extractors->all.At(0));
    EXPECT_EQ(shown[0]->GetNode().WorldPosition(), (Vec2{3, 4})) << "a refilled view stands on its extractor";
}

TEST_F(OrbitersTest, ANewAnomalyIsShotInByTheNearestDroneAtTheDronesSpeed) {
    BuildDrones();
    // The far drone is added first, so simply taking the first drone in the collection would fail:
    // it is 8 units from the anomaly at the origin, the other one 4.
    const auto far = AddDrone();
    far->position.Set({-8, 0});
    const auto near = AddDrone();
    near->position.Set({4, 0});
    near->config.attackTravelSpeed = 2;
    auto weakspots = std::make_shared<battle_testing::FakeWeakspots>();
    scene::Node& shot = world.AddChild("Shot");
    // A single shot node is given, so one flight uses up the whole pool.
    auto& shots = world.AddChild("Shots").Add<DroneShotPresenter>(
        {.model = {.asset = assets.weakspots}, .drones = *collection, .shots = {shot}});
    assets.weakspots->SetValue(weakspots);
    EXPECT_FALSE(shot.ActiveSelf());

    weakspots->AddWeakspot({0, 0});
    weakspots->AddWeakspot({1, 1});
    EXPECT_EQ(shots.FreeCount(), 0) << "the second anomaly finds no free shot";
    ASSERT_TRUE(shot.ActiveSelf());
    EXPECT_EQ(shot.WorldPosition(), (Vec2{4, 0})) << "from the nearest drone";
    Wait(1.0);
    EXPECT_NEAR(shot.WorldPosition().x, 2, 0.05f) << "4 units at 2 a second: halfway after a second";
    // The flight takes 4 / 2 = 2 seconds. With 2.05 seconds gone the shot has landed, is switched
    // off and is free again.
    Wait(1.05);
    EXPECT_FALSE(shot.ActiveSelf());
    EXPECT_EQ(shots.FreeCount(), 1);
}

}  // namespace
}  // namespace px::presentation::battle
