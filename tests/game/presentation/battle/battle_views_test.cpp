/*
 * Builds the whole set of battle views and checks that what happens in the controllers reaches the
 * screen. The fixture publishes the view manager, the attacks and a target; a test then fills the
 * further slots it needs, pushes events, and reads back free counts, active nodes or flying texts.
 * Positions are compared in window pixels: PixelOf turns a world point into the space in which
 * FlyingTexts reports its places.
 */
#include "game/presentation/battle/battle_views.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/battle_test_support.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/presentation/battle/battle_fakes.h"
#include "game/presentation/battle/battle_view_fixture.h"

namespace px::presentation::battle {
namespace {

using ids::AttackPresentationIds;
using ids::BuildingIds;

// The window pixel over a world point: 110.4 pixels a unit about the window's centre, y down.
Vec2 PixelOf(Vec2 world) {
    // The factor is the window's 2208 pixels over the 20 world units the camera shows. The world
    // point {0.4, 0} gives 508 + 44.16 = 552.16 across and 1104 down; the minus turns world up
    // into pixels down.
    return {508 + world.x * 110.4f, 1104 - world.y * 110.4f};
}

// A floating text in flight: what it says and the window pixel it was put on.
struct Flying {
    std::string text;
    Vec2 place;
};

// The leading :: on Test is needed, since plain `testing` in here finds the battle's own nested
// namespace. BuildBattle runs in a member initializer, after the base has made the world, the
// canvas and the camera but before the constructor's body fills the slots, so the views have to
// cope with slots that get their values later.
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
    // A destructor's body runs before the members and the base are destroyed, so the manager is
    // disposed while the engine and its scene nodes still exist.
    ~BattleViewsTest() override { manager->Dispose(); }

    // Searches the whole kept scene, so texts of different collections come back together, in the
    // order FindAll finds them. Pooled texts that aren't flying are skipped, and so are those
    // without a pixel rectangle.
    std::vector<Flying> FlyingTexts() {
        std::vector<Flying> shown;
        for (FloatingTextPresenter* text : engine.Scenes().Kept().FindAll<FloatingTextPresenter>()) {
            const ui::RectTransform* rect = ui::RectOf(text->GetNode());
            const std::optional<Rect> pixels = rect ? rect->PixelRect() : std::nullopt;
            if (!text->IsFlying() || !pixels) continue;
            // The place is the rectangle's pivot; pixels run down, the pivot up.
            const Vec2 pivot = rect->Pivot();
            // For a rectangle that starts at y 1000, is 80 high and has a pivot of 0.25, the place
            // is 1000 + 80 × 0.75 = 1060. The pivot is used, not the centre, because a text rises
            // by lowering its pivot while the point it was put on stays the same.
            shown.push_back({text->GetNode().GetInChildren<ui::Label>()->Text(),
                             {pixels->x + pixels->width * pivot.x, pixels->y + pixels->height * (1 - pivot.y)}});
        }
        return shown;
    }
};

// Every attacker's shots are drawn: each presentation source the game files has a collection of its own.
TEST_F(BattleViewsTest, EveryAttackersShotTakesAViewOfItsOwnKind) {
    const std::string sources[] = {
        std::string(BuildingIds::KineticStrikerBuilding), std::string(BuildingIds::AsteroidDrillBuilding),
        std::string(BuildingIds::SolarMirrorBuilding),    std::string(BuildingIds::AntiMatterReactorBuilding),
        std::string(BuildingIds::LaserBuilding),          std::string(BuildingIds::RocketHubBuilding),
        std::string(ids::AttackerIds::OrbitingAttacker),  std::string(AttackPresentationIds::PebbleSplit),
        std::string(AttackPresentationIds::AnomalyFuse),  std::string(AttackPresentationIds::RocketDoubleExplosion)};
    // The free counts before any shot, in the same order as views.projectiles; the loop below
    // subtracts by index, so the two must stay aligned.
    std::vector<int> free;
    for (const scene::Ref<AttackCollectionPresenter>& collection : views.projectiles)
        free.push_back(collection->FreeCount());
    for (const std::string& source : sources) {
        attacks->Add("TapDamage", source, attacks::AttackType::None, BigDouble(1.0), 1.0f, {3, 3}, {0, 0});
    }
    attacks->Tick(0);
    for (const std::string& source : sources) {
        // Summed over the collections that carry this source. A result of 0 would mean that no
        // collection draws the shot, and 2 that two views were taken for one shot.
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
    // Counts through a pointer to the test's own variable, so the test needs no handle on the
    // target once the slot holds it.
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
        // Points at a local of the test, while the slot in the fixture keeps this target longer,
        // so taps may only arrive while the test's body runs.
        int* taps_;
        rx::Subject<BigDouble> shards_;
        rx::Property<BigDouble> health_{BigDouble::Zero()};
        rx::Property<float> progress_{0.0f};
        rx::Property<float> scale_{1.0f};
    };
    // Takes the place of the fixture's target in the same slot, so the views must move over to a
    // new model as well as accept a first one.
    assets.morvantis->SetValue(std::make_shared<TapTarget>(taps));
    Step();
    // The crystal sits at the world's origin, the window's centre; a tap beside its heart still counts.
    Tap({508 + 60, 1104 - 40});
    EXPECT_EQ(taps, 1);
    // 600 pixels are about 5.4 world units from the centre, while the tap before was about 0.54
    // across and 0.36 up.
    Tap({508 + 600, 1104});
    EXPECT_EQ(taps, 1) << "beside the crystal is not on it";
}

// Every anomaly takes a free marker however near another it appears, and what one earns, whether it went off by
// itself or was tapped, rises at once from where it was whenever a text is free.
TEST_F(BattleViewsTest, EveryAnomalyTakesAMarkerAndTellsWhatItEarnedWhereItWas) {
    auto weakspots = std::make_shared<testing::TriggeringWeakspots>();
    assets.weakspots->SetValue(weakspots);
    Step();
    // The ids become 1, 2 and 3 in this order. Neighbours are 0.4 units, or about 44 pixels,
    // apart, close enough to crowd each other.
    for (Vec2 at : {Vec2{0, 0}, Vec2{0.4f, 0}, Vec2{0, 0.4f}}) weakspots->AddWeakspot(at);
    // Read without a step in between: a marker is taken as soon as the anomaly joins the list.
    EXPECT_EQ(views.weakspots->ActiveCount(), 3);
    // Matches the end of the text, so anything shown in front of the amount doesn't matter. A
    // failed ASSERT leaves only this lambda, not the test; here it guards the use of `found` on
    // the next line.
    const auto shownAt = [this](const std::string& amount, Vec2 world) {
        const std::vector<Flying> shown = FlyingTexts();
        const auto found = std::ranges::find_if(shown, [&](const Flying& f) { return f.text.ends_with(amount); });
        ASSERT_NE(found, shown.end()) << amount;
        EXPECT_LT(glm::length(found->place - PixelOf(world)), 60) << amount;
    };
    weakspots->amount = 5;
    weakspots->TriggerWeakspot(1);
    Step();
    shownAt("5", {0, 0});
    Wait(1);
    weakspots->amount = 7;
    Tap(PixelOf({0.4f, 0}));
    // The first entry comes from the direct call above, so a second one proves that the tap
    // reached a marker.
    ASSERT_EQ(weakspots->triggeredIds.size(), 2u);
    Step();
    // Either of the two anomalies left may take the tap, so the expected place follows from the id
    // recorded: 2 was put at {0.4, 0} and 3 at {0, 0.4}.
    shownAt("7", {weakspots->triggeredIds[1] == 2 ? 0.4f : 0.0f, weakspots->triggeredIds[1] == 3 ? 0.4f : 0.0f});
}

TEST_F(BattleViewsTest, EveryPebbleSplitShowsTheWordWhereItSplit) {
    auto pebbles = std::make_shared<testing::FakePebbles>();
    assets.pebbles->SetValue(pebbles);
    Step();
    for (const Vec2 at : {Vec2{0, 0}, Vec2{0, -1}}) {
        // The wait at the loop's end lets this text finish, as the next round expects exactly one
        // in flight. The second split, at {0, -1}, belongs at pixel y 1104 + 110.4 = 1214.4.
        pebbles->splits.OnNext(at);
        Step();
        const std::vector<Flying> shown = FlyingTexts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Split!");
        EXPECT_LT(glm::length(shown[0].place - PixelOf(at)), 60);
        Wait(1);
    }
}

TEST_F(BattleViewsTest, EveryExplosionTakesAnEffectOfItsOwnHoweverNearAnother) {
    // The test compares against this count, so it doesn't depend on the pool's size. The three
    // explosions lie 0.2 units, about 22 pixels, from the first, and a merged one would leave the
    // difference below 3.
    const int free = views.explosions->FreeCount();
    for (Vec2 at : {Vec2{0, 0}, Vec2{0.2f, 0}, Vec2{0, 0.2f}})
        attacks->Add("RocketHubBuilding", attacks::AttackType::Explosion, BigDouble(1.0), 0.0f, Vec2{-3, -4}, at);
    attacks->Tick(0);
    attacks->Tick(0);
    EXPECT_EQ(views.explosions->FreeCount(), free - 3);
}

TEST_F(BattleViewsTest, AHundredDronesShowWithTheOldestDroppedFirstAndAHundredExtractors) {
    auto drones = std::make_shared<testing::FakeDrones>();
    auto extractors = std::make_shared<testing::FakeExtractors>();
    assets.drones->SetValue(drones);
    assets.extractors->SetValue(extractors);
    // The slots are filled first, so the views meet the attackers one by one as they are added.
    // The 101st is one more than either view shows.
    for (int i = 0; i < 101; ++i) {
        drones->all.Add(std::make_shared<testing::FakeDrone>());
        extractors->all.Add(std::make_shared<testing::FakeExtractor>());
    }
    EXPECT_EQ(views.drones->ShownCount(), 100);
    // The controller's list still holds all 101; only the view of index 0 was given up, so the
    // oldest one shown is index 1.
    EXPECT_EQ(views.drones->ShownDrones().front(), drones->all.At(1)) << "the first gave up its view";
    int shownExtractors = 0;
    // FindAll can also return views that wait unused in the pool, so only nodes active in the
    // hierarchy count. This checks how many extractors show, not which.
    for (const OrbitingAttackerPresenter* view : views.extractors->GetNode().FindAll<OrbitingAttackerPresenter>())
        shownExtractors += view->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shownExtractors, 100);
}

// Levels end every second in a late game: each completion throws its rewards from the crystal's tap button.
TEST_F(BattleViewsTest, EveryCompletedLevelThrowsItsRewardsFromTheCrystal) {
    auto levels = std::make_shared<testing::FakeLevels>();
    levels->config.Set(levels::LevelConfig{
        .completionRewards = inventory::SerializableInventoryItemCollection(
            {}, {}, {}, {inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(18.0))})});
    auto icons = std::make_shared<flying_icons::FlyingIconsController>(flying_icons::ItemIconLookup{});
    testing::RecordingConsumer shards;
    // The name must equal the reward's item id above, as it ties the burst to this recorder.
    icons->AddConsumer("shards", shards);
    assets.flyingIcons->SetValue(icons);
    assets.levels->SetValue(levels);
    Step();
    levels->CompleteLevel();
    Wait(0.5);
    levels->CompleteLevel();
    ASSERT_EQ(shards.bursts.size(), 2u);
    // The crystal stands at the origin, so each burst should start within 2 pixels of {508, 1104}.
    for (const auto& [source, amount] : shards.bursts) EXPECT_LT(glm::length(source - PixelOf({0, 0})), 2);
    // The fixture's slot still holds the icons controller when the local recorder is destroyed, so
    // the recorder is taken out first.
    icons->RemoveConsumer("shards", shards);
}

}  // namespace
}  // namespace px::presentation::battle
