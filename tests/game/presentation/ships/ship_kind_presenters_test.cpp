/*
 * Checks the moving parts that belong to single kinds of ship: rocket, striker rods, drill,
 * reactor portals and laser. Each test builds the few nodes its presenter needs, sets a fake ship
 * as the model and then moves the ship's progress by hand. Some presenters answer within the
 * property change, while others draw in a later frame, so the places where a test steps are part
 * of what it checks. Ticker changes a value in each frame where a test needs steady progress.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "game/presentation/ships/anti_matter_reactor_building_presenter.h"
#include "game/presentation/ships/asteroid_drill_building_presenter.h"
#include "game/presentation/ships/fake_ships.h"
#include "game/presentation/ships/kinetic_striker_building_presenter.h"
#include "game/presentation/ships/laser_building_presenter.h"
#include "game/presentation/ships/rocket_hub_building_presenter.h"

namespace px::presentation::ships {
namespace {

// Changes a value in the frame's updates, before the frame's waits resume, as the game's tick does.
class Ticker final : public scene::Component {
public:
    struct Settings {
        std::function<void()> tick;
    };
    explicit Ticker(Settings settings) : tick_(std::move(settings.tick)) {}

protected:
    void Update() override { tick_(); }

private:
    std::function<void()> tick_;
};

struct ShipKindTest : ::testing::Test, px::testing::EngineFixture {
    scene::Node& root = Kept().CreateRoot("View");
};

TEST_F(ShipKindTest, TheRocketRisesBehindItsMaskWithTheLaunchProgress) {
    scene::Node& mask = root.AddChild("Mask");
    mask.SetLocalPosition({0.5f, 7});
    auto hub = std::make_shared<testing::FakeRocketHub>();
    root.Add<RocketHubBuildingPresenter>({.rocketMask = scene::Ref(mask)}).Model().Set(hub);
    // The height is 0.064 times the progress, so 0.5 gives 0.032. The mask's starting height of 7
    // is replaced, while its x of 0.5 is kept.
    hub->progress.Set(0.5f);
    EXPECT_FLOAT_EQ(mask.LocalPosition().y, 0.032f);
    EXPECT_FLOAT_EQ(mask.LocalPosition().x, 0.5f);
    hub->progress.Set(1.7f);
    EXPECT_FLOAT_EQ(mask.LocalPosition().y, 0.064f) << "a long tick's overshoot is clamped";
}

TEST_F(ShipKindTest, StrikerRodsSlideBackOneAfterAnotherAndFiredRodsHideAFrameLater) {
    std::vector<scene::Node*> rods;
    KineticStrikerBuildingPresenter::Settings settings{.rodStartPositionY = 0, .rodEndPositionY = 1};
    for (int i = 0; i < 5; ++i) {
        rods.push_back(&root.AddChild("Rod" + std::to_string(i)));
        settings.attackRods.emplace_back(*rods.back());
    }
    auto striker = std::make_shared<testing::FakeStriker>();
    striker->Unlock();
    root.Add<KineticStrikerBuildingPresenter>(std::move(settings)).Model().Set(striker);
    striker->reloadProgress.Set(0.3f);
    EXPECT_FLOAT_EQ(rods[0]->LocalPosition().y, 0) << "drawn a frame later";
    Step();
    Step();
    // Five rods share the reload, a fifth each. At 0.3 that makes 0.3 * 5 = 1.5 rods: the first is
    // all the way at 1, the second halfway at 0.5, and the rest have not moved.
    const std::vector<float> heights{1, 0.5f, 0, 0, 0};
    for (size_t i = 0; i < rods.size(); ++i) EXPECT_NEAR(rods[i]->LocalPosition().y, heights[i], 1e-5f) << i;

    striker->reloading.Set(false);
    // Three shots hide the rods with index 0, 1 and 2, so those from index 3 on remain shown.
    striker->attackCount.Set(3);
    Step();
    Step();
    for (size_t i = 0; i < rods.size(); ++i) EXPECT_EQ(rods[i]->ActiveSelf(), i >= 3) << i;
    EXPECT_FALSE(KineticStrikerBuildingPresenter::RodShown(4, false, true, 0)) << "a locked ship shows none";
}

TEST_F(ShipKindTest, StrikerRodsFollowAReloadThatAdvancesAtEveryTick) {
    scene::Node& rod = root.AddChild("Rod");
    auto striker = std::make_shared<testing::FakeStriker>();
    striker->Unlock();
    root.Add<KineticStrikerBuildingPresenter>(
            {.attackRods = {scene::Ref(rod)}, .rodStartPositionY = 0, .rodEndPositionY = 1})
        .Model()
        .Set(striker);
    // The progress changes in each frame, so there is always a newer value while a draw is
    // waiting. If each change put the draw off again, the rod would never leave 0.
    root.AddChild("Tick").Add<Ticker>(
        {.tick = [&] { striker->reloadProgress.Set(striker->reloadProgress.Value() + 0.01f); }});
    for (int i = 0; i < 30; ++i) Step();
    // Thirty ticks of 0.01 make 0.3, and a single rod spans the whole reload. The tolerance of
    // 0.021 leaves room for a drawing that lags two ticks behind.
    EXPECT_NEAR(rod.LocalPosition().y, 0.3f, 0.021f);
}

TEST_F(ShipKindTest, TheDrillDescendsShakingWhileDrillingAndAReloadCompletesTheShakeAtOnce) {
    scene::Node& move = root.AddChild("Move");
    // The shake has a node of its own below the moving one, so the descent and the shake do not
    // overwrite each other's position.
    scene::Node& shake = move.AddChild("Shake");
    auto drill = std::make_shared<testing::FakeDrill>();
    auto& view = root.Add<AsteroidDrillBuildingPresenter>({.moveTarget = scene::Ref(move),
                                                           .shakeTarget = scene::Ref(shake),
                                                           .topDrillPosition = {0, 0},
                                                           .bottomDrillPosition = {0, -1}});
    view.Model().Set(drill);
    // The fake drill starts out not reloading, so the shake begins as soon as the model is set.
    EXPECT_TRUE(view.IsShaking());
    drill->attackProgress.Set(0.25f);
    EXPECT_FLOAT_EQ(move.LocalPosition().y, -0.25f);
    Step();
    drill->reloading.Set(true);
    EXPECT_FALSE(view.IsShaking());
    EXPECT_EQ(shake.LocalPosition(), Vec2(0, 0)) << "the completed shake ends where it began";
    // The way up is measured from the bottom position: -1 + 0.75 = -0.25.
    drill->reloadProgress.Set(0.75f);
    EXPECT_FLOAT_EQ(move.LocalPosition().y, -0.25f) << "three quarters of the way back up";
}

TEST_F(ShipKindTest, ReactorPortalsCloseStayClosedAndReopenOverTheReloadAndALockedReactorDoesNothing) {
    scene::Node& portal = root.AddChild("Portal");
    auto reactor = std::make_shared<testing::FakeAttackShip>("AntiMatterReactorBuilding");
    auto& view =
        root.Add<AntiMatterReactorBuildingPresenter>({.portalScaleTargets = {scene::Ref(portal)},
                                                      .windDownCurve = animation::AnimationCurve::Linear(0, 0, 1, 1),
                                                      .windUpCurve = animation::AnimationCurve::Linear(0, 0, 1, 1)});
    view.Model().Set(reactor);
    EXPECT_FALSE(portal.ActiveSelf()) << "locked when the model was set";
    reactor->reloadProgress.Set(0.1f);
    // A locked reactor leaves the scale alone even when its reload moves and a frame passes, so
    // the portal keeps the scale of 1 it had.
    Step();
    EXPECT_EQ(portal.LocalScale(), Vec2(1, 1));

    reactor->Unlock();
    // The portal's state is taken when the model is set, so the ship is removed and given back for
    // the view to notice the unlock.
    view.Model().Set(nullptr);
    view.Model().Set(reactor);
    EXPECT_TRUE(portal.ActiveSelf());
    Step();
    // The portals close over the first 20% of the reload. At 0.1 that is half done, and the linear
    // curve gives a scale of 0.5.
    EXPECT_NEAR(portal.LocalScale().x, 0.5f, 1e-5f);
    reactor->reloadProgress.Set(0.6f);
    Step();
    // Reopening runs from 50% to the end: (0.6 - 0.5) / 0.5 = 0.2. The jump from 0.1 to 0.6 passes
    // over the closed stretch, so the scale may not depend on having been through it.
    EXPECT_NEAR(portal.LocalScale().x, 0.2f, 1e-5f) << "straight onto the reopening curve";
    // No value means that there is no scale to apply at this point of the reload.
    EXPECT_FALSE(view.PortalScaleAt(0.35f).has_value()) << "closed between 20 and 50%";
}

TEST_F(ShipKindTest, LaserWindsDownUntilHalfTheReloadThenWindsUpAndHoldsItsBeamOnTheTargetWhileFiring) {
    scene::Node& head = root.AddChild("Head");
    scene::Node& origin = head.AddChild("Origin");
    origin.SetLocalPosition({-1, 0});
    auto& beam = root.AddChild("Beam").Add<world::LineRenderer>({.worldSpace = true});
    auto laser = std::make_shared<testing::FakeAttackShip>("LaserBuilding");
    laser->Unlock();
    auto& view = root.Add<LaserBuildingPresenter>({.laserBuildingMoveTarget = scene::Ref(root),
                                                   .laserHeadSprite = scene::Ref(head),
                                                   .laserOrigin = scene::Ref(origin),
                                                   .laserBeamLineRenderer = scene::Ref(beam)});
    view.Model().Set(laser);
    EXPECT_EQ(view.CurrentPhase(), LaserBuildingPresenter::Phase::WindDown);
    EXPECT_FALSE(beam.EnabledSelf());
    // Exactly half still counts as winding down; the change comes above it, as 0.51 shows.
    laser->reloadProgress.Set(0.5f);
    Step();
    EXPECT_EQ(view.CurrentPhase(), LaserBuildingPresenter::Phase::WindDown);
    laser->reloadProgress.Set(0.51f);
    Step();
    EXPECT_EQ(view.CurrentPhase(), LaserBuildingPresenter::Phase::WindUp);

    // No step follows, so the phase and the beam must switch with the property itself. The beam's
    // points are read after a frame.
    laser->reloading.Set(false);
    EXPECT_EQ(view.CurrentPhase(), LaserBuildingPresenter::Phase::Firing);
    EXPECT_TRUE(beam.EnabledSelf());
    Step();
    ASSERT_EQ(beam.Points().size(), 2u);
    EXPECT_NEAR(beam.Points()[1].x, 0, 1e-5f);
    // The head's −x points from the ship at (6, 6) toward the target at the origin.
    const Vec2 from = beam.Points()[0];
    // The beam starts at the origin node, one unit from the head. On the diagonal that unit is
    // 0.7071 along each axis, so both coordinates are 6 - 0.7071 = 5.2929.
    EXPECT_NEAR(from.x, 6 - 0.7071f, 1e-3f);
    EXPECT_NEAR(from.y, 6 - 0.7071f, 1e-3f);
}

}  // namespace
}  // namespace px::presentation::ships
