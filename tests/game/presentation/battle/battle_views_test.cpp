#include "game/presentation/battle/battle_views.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/presentation/battle/battle_view_fixture.h"

namespace px::presentation::battle {
namespace {

using ids::AttackPresentationIds;
using ids::BuildingIds;

struct BattleViewsTest : ::testing::Test, testing::BattleViewFixture {
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks = battle_testing::MakeAttacks(target);
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManager> manager =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>();
    BattleViews views = BuildBattle(world, canvas, assets);

    BattleViewsTest() {
        assets.pooledViews->SetValue(manager);
        assets.attacks->SetValue(attacks);
        assets.morvantis->SetValue(target);
        Step();
    }
    ~BattleViewsTest() override { manager->Dispose(); }
};

// Every attacker's shots are drawn: each presentation source the game files has a collection of its own.
TEST_F(BattleViewsTest, EveryAttackersShotTakesAViewOfItsOwnKind) {
    const std::string sources[] = {
        std::string(BuildingIds::KineticStrikerBuilding), std::string(BuildingIds::AsteroidDrillBuilding),
        std::string(BuildingIds::SolarMirrorBuilding),    std::string(BuildingIds::AntiMatterReactorBuilding),
        std::string(BuildingIds::LaserBuilding),          std::string(BuildingIds::RocketHubBuilding),
        std::string(ids::AttackerIds::OrbitingAttacker),  std::string(AttackPresentationIds::PebbleSplit),
        std::string(AttackPresentationIds::AnomalyFuse),  std::string(AttackPresentationIds::RocketDoubleExplosion)};
    std::vector<int> free;
    for (const scene::Ref<AttackCollectionPresenter>& collection : views.projectiles)
        free.push_back(collection->FreeCount());
    for (const std::string& source : sources) {
        attacks->Add("TapDamage", source, attacks::AttackType::None, BigDouble(1.0), 1.0f, {3, 3}, {0, 0});
    }
    attacks->Tick(0);
    for (const std::string& source : sources) {
        int taken = 0;
        for (size_t i = 0; i < views.projectiles.size(); ++i) {
            if (views.projectiles[i]->PresentationSourceId() != source) continue;
            taken += free[i] - views.projectiles[i]->FreeCount();
        }
        EXPECT_EQ(taken, 1) << source;
    }
}

TEST_F(BattleViewsTest, ATapOnTheCrystalReachesTheTarget) {
    int taps = 0;
    class TapTarget final : public target::IMorvantisController {
    public:
        explicit TapTarget(int& taps) : taps_(&taps) {}
        rx::Observable<BigDouble> OnShardsEarned() const override { return shards_.AsObservable(); }
        const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const override { return health_; }
        const rx::ReadOnlyProperty<float>& Progress() const override { return progress_; }
        const rx::ReadOnlyProperty<float>& Scale() const override { return scale_; }
        void OnTapped() override { ++*taps_; }
        void Damage(std::string_view, const BigDouble&) override {}

    private:
        int* taps_;
        rx::Subject<BigDouble> shards_;
        rx::Property<BigDouble> health_{BigDouble::Zero()};
        rx::Property<float> progress_{0.0f};
        rx::Property<float> scale_{1.0f};
    };
    assets.morvantis->SetValue(std::make_shared<TapTarget>(taps));
    Step();
    // The crystal sits at the world's origin, the window's centre; a tap beside its heart still counts.
    Tap({508 + 60, 1104 - 40});
    EXPECT_EQ(taps, 1);
    Tap({508 + 600, 1104});
    EXPECT_EQ(taps, 1) << "beside the crystal is not on it";
}

}  // namespace
}  // namespace px::presentation::battle
