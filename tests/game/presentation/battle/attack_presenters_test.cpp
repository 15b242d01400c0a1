/*
 * Checks how attack views borrow records from the attacks controller, fly along their paths and go
 * back to their pools. Add queues an attack, Tick files it and runs its countdown, and Step then
 * lets the presenters draw where it has got to. The controller reuses its records, so a view must
 * notice when the one it follows has landed, been reused or gone away. The remaining tests cover
 * the path of each kind of projectile and the pool of explosion effects.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"
#include "game/domain/ids/world_positions.h"
#include "game/presentation/battle/attack_kinds.h"
#include "game/presentation/battle/attack_presenter.h"
#include "game/presentation/battle/battle_view_fixture.h"
#include "game/presentation/battle/hit_presenters.h"

namespace px::presentation::battle {
namespace {

using attacks::AttackType;
using ids::WorldPositions;

constexpr std::string_view Laser = "LaserBuilding";
// This point is 10 away from the origin, so the direction from the centre is a round (0.6, 0.8).
constexpr Vec2 From{6, 8};

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct AttackViewsTest : ::testing::Test, testing::BattleViewFixture {
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks = battle_testing::MakeAttacks(target);
    std::vector<StraightLineAttackPresenter*> views;
    AttackCollectionPresenter* collection = nullptr;

    // Builds a pool of the given number of views and a collection that serves one source. The
    // asset gets its controller last, when the collection is already there to react to it.
    void Build(int count, std::string_view id = Laser) {
        scene::Node& root = world.AddChild("Laser");
        std::vector<scene::Ref<AttackPresenter>> refs;
        for (int i = 0; i < count; ++i) {
            auto& view = root.AddChild("Shot").Add<StraightLineAttackPresenter>({});
            // Kept in the order of the pool's list, so a test can say by index which view should
            // have been taken.
            views.push_back(&view);
            refs.emplace_back(view);
        }
        collection = &root.Add<AttackCollectionPresenter>(
            {.model = {.asset = assets.attacks}, .presentationSourceId = std::string(id), .attackPresenters = refs});
        assets.attacks->SetValue(attacks);
    }
    // Files what was added, as the game's tick would.
    void Tick(float dt = 0) { attacks->Tick(dt); }
    // The source is a parameter so that a test can fire for a building this collection does not
    // serve.
    void Fire(float travel, std::string_view source = Laser) {
        attacks->Add(source, AttackType::Laser, BigDouble(1.0), travel, From, Vec2{0, 0});
    }
};

TEST_F(AttackViewsTest, AnInstantAttackStartsAtItsSourceAndReturnsAtItsEndInTheNextUpdate) {
    Build(2);
    Fire(0);
    Tick();
    ASSERT_EQ(collection->FreeCount(), 1);
    StraightLineAttackPresenter& shot = *views[1];  // the last listed view is taken first
    EXPECT_TRUE(shot.GetNode().ActiveSelf());
    // A travel time of zero must not skip the start: the view is first placed at the source and
    // reaches its end in the following Step.
    EXPECT_LT(Distance(shot.GetNode().WorldPosition(), From), 1e-4f);
    Step();
    EXPECT_EQ(collection->FreeCount(), 2);
    EXPECT_FALSE(shot.GetNode().ActiveSelf());
    // The shot ends on the rim, one radius from the centre, and not on the centre itself.
    EXPECT_NEAR(Distance(shot.GetNode().WorldPosition(), WorldPositions::MorvantisPosition),
                WorldPositions::MorvantisRadius, 1e-4f);
}

TEST_F(AttackViewsTest, AViewFollowsTheCountdownAndIgnoresOtherSources) {
    Build(2);
    Fire(1.0f);
    Fire(1.0f, "KineticStrikerBuilding");
    Tick();
    EXPECT_EQ(collection->FreeCount(), 1) << "only its own source takes a view";
    Tick(0.5f);
    Step();
    // Half of From is (3, 4), on the same ray, so the rim point is the same: (0.15, 0.2) by the
    // numbers tested in AttackPaths. Half of a one second flight is then (3.075, 4.1).
    const Vec2 end = AttackPresenter::GetHitPointFrom(From * 0.5f);
    const Vec2 half = From + (end - From) * 0.5f;
    EXPECT_LT(Distance(views[1]->GetNode().WorldPosition(), half), 1e-3f);
}

// The controller hands an arrived record to the next attack at once: a view that had not yet drawn the arrival
// must not follow the new attack.
TEST_F(AttackViewsTest, ARecycledAttackCountsAsArrived) {
    Build(1);
    Fire(0.1f);
    Tick();
    Step();
    const attacks::Attack* followed = attacks->GetAttacks(Laser).front();
    // A tick of 0.2 overshoots the 0.1 of travel, so the attack lands, but without a Step the view
    // has not yet seen it.
    Tick(0.2f);
    attacks::Attack& reused = attacks->GetOrCreateAttack();
    // The test depends on getting the very same record back. With a different one the checks below
    // would prove nothing.
    ASSERT_EQ(&reused, followed);
    reused.Set(Laser, AttackType::Laser, BigDouble(1.0), 5.0f, From);
    attacks->Add(reused);
    Step();
    EXPECT_EQ(collection->FreeCount(), 1);
    // The record now has 5 seconds to go, yet the view must count its own flight as over and not
    // chase the new countdown.
    EXPECT_FALSE(views[0]->IsFlying());
    Tick();
    EXPECT_EQ(collection->FreeCount(), 0) << "the new attack takes a view of its own";
}

TEST_F(AttackViewsTest, AnEmptyPoolDropsTheRestOfTheBatchAndWarnsOnce) {
    Build(2);
    // Three shots in one batch meet two views: two are taken and the third has no view. The later
    // shot finds the pool empty too, but the warning stays at one.
    for (int i = 0; i < 3; ++i) Fire(1.0f);
    Tick();
    EXPECT_EQ(collection->FreeCount(), 0);
    Fire(1.0f);
    Tick();
    EXPECT_EQ(log->Count("AttackPresenter pool is empty. Consider increasing the pool size."), 1);
}

TEST_F(AttackViewsTest, ViewsLetGoOfTheRecordsWhenTheControllerGoes) {
    Build(2);
    Fire(1.0f);
    Tick();
    assets.attacks->SetValue(nullptr);
    // Gives up the test's own hold on the controller after the asset has let go. A view that still
    // read its record in the next Step could be reading freed memory.
    attacks.reset();
    Step();
    EXPECT_FALSE(views[1]->IsFlying());
    EXPECT_EQ(collection->FreeCount(), 2);
}

TEST(AttackPaths, EachKindEndsWhereItShould) {
    // The centre has no direction to the rim, so the centre itself is returned instead of dividing
    // by a length of zero.
    EXPECT_EQ(AttackPresenter::GetHitPointFrom({0, 0}), WorldPositions::MorvantisPosition);
    // (3, -4) has length 5 and the direction (0.6, -0.8); at a radius of 0.25 that gives (0.15,
    // -0.2).
    EXPECT_NEAR(Distance(AttackPresenter::GetHitPointFrom({3, -4}), {0.15f, -0.2f}), 0, 1e-6f);
    EXPECT_NEAR(Distance(AsteroidDrillAttackPresenter::GetPosition({-6, 6}, 0, 2), {-6, 6}), 0, 1e-5f);
    // The drill ends at the rim as seen from half its source raised by 2, here (-3, 5), and not as
    // seen from the source.
    const Vec2 rim = AttackPresenter::GetHitPointFrom(Vec2{-6, 6} * 0.5f + Vec2{0, 2});
    EXPECT_NEAR(Distance(AsteroidDrillAttackPresenter::GetPosition({-6, 6}, 1, 2), rim), 0, 1e-5f);
    // A rocket leaves its hub straight up.
    const Vec2 first = RocketAttackPresenter::Bezier({0, 0}, {0, 1}, {5, 5}, 0.001f);
    // At t = 0.001 the curve has x = 5 * t * t = 0.000005 and y of about 0.002, a ratio of 0.0025.
    // The control point right above the start is what makes it leave upwards.
    EXPECT_NEAR(first.x / first.y, 0, 0.005f);
}

struct ProjectileKindTest : AttackViewsTest {
    // Puts a view of the given kind on a node of its own, without a pool, so a test can call
    // Present on it directly.
    template <typename Kind>
    Kind& Add(typename Kind::Settings settings) {
        auto& view = world.AddChild("View").Add<Kind>(std::move(settings));
        return view;
    }
};

TEST_F(ProjectileKindTest, TheStrikersRodFallsStraightDown) {
    auto& rod = Add<KineticStrikerAttackPresenter>({});
    attacks->Add("KineticStrikerBuilding", AttackType::None, BigDouble(1.0), 1.0f, Vec2{2.5f, 8.85f});
    Tick();
    rod.Present(*attacks->GetAttacks("KineticStrikerBuilding").front(), {});
    // Six ticks of 0.2 add up to 1.2 seconds, which runs past the travel time of 1. The rod must
    // then rest at y = 0 with its x unchanged, and not be drawn towards the centre.
    for (int i = 0; i < 6; ++i) {
        Tick(0.2f);
        Step();
        EXPECT_FLOAT_EQ(rod.GetNode().WorldPosition().x, 2.5f);
    }
    EXPECT_FLOAT_EQ(rod.GetNode().WorldPosition().y, 0);
}

TEST_F(ProjectileKindTest, ASolarSpotPicksOneOfTheNineMirrorsAndEndsOnTheCentre) {
    auto& spot = world.AddChild("Spot");
    auto& view = world.AddChild("SolarView").Add<SolarMirrorAttackPresenter>({.moveTarget = spot});
    // The spot has to exist before the view that names it as its target, so it is hung under the
    // view afterwards.
    spot.SetParent(&view.GetNode(), false);
    std::vector<bool> seen(9, false);
    for (int i = 0; i < 60; ++i) {
        attacks->Add("SolarMirrorBuilding", AttackType::None, BigDouble(1.0), 1.0f, Vec2{-9.5f, 1.5f});
        Tick();
        view.Present(*attacks->GetAttacks("SolarMirrorBuilding").front(), {});
        // These stop the test on a bad index, because the index is used to write into the nine
        // entries below.
        ASSERT_GE(view.MirrorIndex(), 0);
        ASSERT_LE(view.MirrorIndex(), 8);
        seen[static_cast<size_t>(view.MirrorIndex())] = true;
        // Landing the shot in every round leaves the next one as the front of the list.
        Tick(1.0f);
        Step();
        EXPECT_LT(Distance(spot.WorldPosition(), WorldPositions::MorvantisPosition), 1e-4f);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 9);
}

struct ExplosionHitViewTest : AttackViewsTest {
    ExplosionAttackHitPresenter* explosions = nullptr;
    std::vector<scene::Node*> effects;
    // Builds a pool of plain nodes as effects, each shown for half a second. As in Build, the
    // controller is published last.
    void BuildExplosions(int count) {
        scene::Node& root = world.AddChild("Explosions");
        std::vector<scene::Ref<scene::Node>> refs;
        for (int i = 0; i < count; ++i) {
            effects.push_back(&root.AddChild("Effect"));
            refs.emplace_back(*effects.back());
        }
        explosions = &root.Add<ExplosionAttackHitPresenter>(
            {.model = {.asset = assets.attacks}, .explosionDurationSeconds = 0.5f, .explosionPresenters = refs});
        assets.attacks->SetValue(attacks);
    }
};

TEST_F(ExplosionHitViewTest, AnExplosionShowsAtItsHitPointForItsDurationAndAnEmptyPoolWarnsEachTime) {
    BuildExplosions(1);
    attacks->Add("RocketHubBuilding", AttackType::Explosion, BigDouble(1.0), 0.0f, Vec2{-3, -4}, Vec2{1, 2});
    // Differs from the attack above only in its type, so the pool shows whether the type decides
    // about the effect.
    attacks->Add("RocketHubBuilding", AttackType::None, BigDouble(1.0), 0.0f, Vec2{-3, -4}, Vec2{1, 2});
    Tick();
    Tick();
    ASSERT_TRUE(effects[0]->ActiveSelf());
    EXPECT_EQ(effects[0]->WorldPosition(), (Vec2{1, 2}));
    EXPECT_EQ(explosions->FreeCount(), 0) << "only explosions get an effect";
    // Two more explosions arrive while the single effect is still in use. Unlike the pool of
    // attack views, this one warns for each of them.
    for (int i = 0; i < 2; ++i) {
        attacks->Add("RocketHubBuilding", AttackType::Explosion, BigDouble(1.0), 0.0f, Vec2{-3, -4}, Vec2{1, 2});
        Tick();
        Tick();
    }
    EXPECT_EQ(log->Count("No explosion presenters available in pool! Consider increasing the pool size."), 2);
    // Longer than the 0.5 seconds an effect lasts, so the node must be hidden and back in the
    // pool.
    Wait(0.6);
    EXPECT_FALSE(effects[0]->ActiveSelf());
    EXPECT_EQ(explosions->FreeCount(), 1);
}

}  // namespace
}  // namespace px::presentation::battle
