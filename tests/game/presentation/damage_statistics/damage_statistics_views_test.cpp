/*
 * Checks the order, bars and numbers of the damage pop-up, and the pill that opens it. A fake
 * provider holds one observable value per source plus "Total", and the views read it through the
 * shared assets, so a test sets numbers and lets time pass before it reads the canvas. Waits are
 * slightly longer than a second because the order of the rows and the pill's number are refreshed
 * only once a second. The ordering function is also tested alone, with ties and very large
 * numbers.
 */
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scene_management/scene_root.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/damage_statistics/damage_stat_pop_up_presenter.h"
#include "game/presentation/damage_statistics/damage_statistics_scenes.h"

namespace px::presentation::damage_statistics {
namespace {

using px::damage_statistics::DamageStatConfig;

// Damage per second that a test sets directly, for every configured source and "Total".
class FakeStatProvider final : public px::damage_statistics::IDamageStatProvider {
public:
    explicit FakeStatProvider(DamageStatConfig config) : config_(std::move(config)) {
        // Indexing creates the property with its default value. A repeated id lands on the same
        // entry, so the fake accepts a configuration with duplicates and leaves it to the views to
        // reject them.
        for (const auto& entry : config_.damageStats) values_[entry.id];
        values_["Total"];
    }
    const DamageStatConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<BigDouble>& GetDamagePerSecond(std::string_view id) const override {
        const auto found = values_.find(std::string(id));
        if (found == values_.end()) throw std::invalid_argument("unknown " + std::string(id));
        return found->second;
    }
    // Uses at, so a misspelt id throws in the test instead of quietly adding a source that no view
    // follows.
    void Set(const std::string& id, double value) { values_.at(id).Set(BigDouble(value)); }
    void Set(const std::string& id, const BigDouble& value) { values_.at(id).Set(value); }

private:
    DamageStatConfig config_;
    // GetDamagePerSecond hands out references into this map. Map entries keep their address and
    // none is erased, so a reference holds for as long as the provider lives.
    std::map<std::string, rx::Property<BigDouble>, std::less<>> values_;
};

class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int loads = 0;
    int unloads = 0;

private:
    // Never assigned, so Scene() returns an empty pointer even after Load, which only counts.
    std::shared_ptr<scene_management::IScene> scene_;
};

DamageStatConfig Sources(std::initializer_list<const char*> ids) {
    DamageStatConfig config;
    // The icon name is derived from the id, which lets ShownRows tell which source a row shows.
    for (const char* id : ids) config.damageStats.push_back({id, std::string("icon-") + id});
    return config;
}

TEST(OrderByFallingValueTest, OrdersHighestFirstAndTheLaterOfEqualValuesFirst) {
    struct Case {
        const char* name;
        std::vector<BigDouble> values;
        // Indexes into values, not the values themselves. In "ties" the 7 at index 1 leads, then
        // the three fives follow from the back: 3, 2, 0.
        std::vector<size_t> order;
    };
    const Case cases[] = {
        {"distinct", {BigDouble(3.0), BigDouble(10.0), BigDouble(0.5)}, {1, 0, 2}},
        {"ties", {BigDouble(5.0), BigDouble(7.0), BigDouble(5.0), BigDouble(5.0)}, {1, 3, 2, 0}},
        // Adding 0.01 no longer changes numbers this large: ties must still end, in one pass.
        {"large ties", {BigDouble(1e15), BigDouble(2e15), BigDouble(1e15), BigDouble(1e15)}, {1, 3, 2, 0}},
        {"huge ties", {BigDouble(4.0, 300), BigDouble(4.0, 300), BigDouble(1.0)}, {1, 0, 2}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OrderByFallingValue(c.values), c.order);
    }
}

struct DamageStatisticsViewsTest : ::testing::Test, px::testing::KitFixture {
    DamageStatisticsViewsTest() { assets.popUpLoader->SetValue(loader); }

    // The provider is in place before the pop-up is built, and one step lets the views start. No
    // row is expected yet: tests set values and then wait for the first ordering.
    void Build(DamageStatConfig config) {
        provider = std::make_shared<FakeStatProvider>(std::move(config));
        assets.statProvider->SetValue(provider);
        BuildDamageStatPopUp(canvas, assets);
        Step();
    }
    // The icons of the rows shown, top to bottom.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> shown;
        scene::Node* list = canvas.FindDescendant("Sources");
        for (scene::Node& row : list->Children())
            if (row.ActiveSelf()) shown.push_back(row.FindDescendant("Icon")->Get<ui::Image>()->Sprite());
        return shown;
    }
    // The index is the source's place in the configuration, not its place on the screen. With
    // TapDamage and Drill at 100 and Laser at 50, Laser is ranked last but is still Row(1).
    scene::Node& Row(size_t index) { return *canvas.FindDescendant("DamageStat" + std::to_string(index)); }
    float Bar(size_t index) { return Row(index).FindDescendant("Share")->Get<kit::ProgressBarView>()->Value(); }
    std::string Number(size_t index) { return Row(index).FindDescendant("Number")->Get<ui::Label>()->Text(); }

    DamageStatisticsAssets assets;
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    // Empty until Build or the test itself makes one.
    std::shared_ptr<FakeStatProvider> provider;
};

TEST_F(DamageStatisticsViewsTest, ShowsTheSourcesAboveOneBySpeedAndOfEqualOnesTheLaterFirst) {
    Build(Sources({"TapDamage", "Laser", "Drill", "Rocket", "Drone"}));
    provider->Set("Laser", 40);
    provider->Set("Drill", 1);          // exactly 1 is hidden
    provider->Set("Rocket", 1.000001);  // just above is shown
    provider->Set("Drone", 40);
    provider->Set("TapDamage", 90);
    Wait(1.05);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"icon-TapDamage", "icon-Drone", "icon-Laser", "icon-Rocket"}));
    EXPECT_FALSE(Row(5).ActiveSelf()) << "rows beyond the sources stay hidden";

    provider->Set("Drill", 1e15);
    provider->Set("Laser", 1e15);
    // About 1.55 seconds in, the second ordering is still to come; the further 0.55 seconds carry
    // the clock past two seconds. Drill and Laser then tie at 1e15, and Drill leads as the later
    // one.
    Wait(0.5);
    EXPECT_EQ(ShownRows()[0], "icon-TapDamage") << "the order changes only once a second";
    Wait(0.55);
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"icon-Drill", "icon-Laser", "icon-TapDamage", "icon-Drone", "icon-Rocket"}));
}

TEST_F(DamageStatisticsViewsTest, ABarFillsByItsShareOfTotalThenGlidesToItsShareOfAllDamage) {
    Build(Sources({"TapDamage", "Laser", "Drill"}));
    // As in a battle, the numbers change every frame (here by a trifle), which is when the bars move.
    const auto run = [&](double seconds, double total, double taps, double laser) {
        provider->Set("TapDamage", taps);
        provider->Set("Laser", laser);
        provider->Set("Drill", 100);
        // The small margin absorbs the rounding of the summed frame times, which could otherwise
        // add a 61st frame to a one-second run.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            // The remainder stays below 2, so Total strays by less than two parts in a billion,
            // far inside the tolerances below.
            provider->Set("Total", total * (1 - 1e-9 * std::fmod(t * 60, 2)));
            Step();
        }
    };
    run(1.05, 100, 100, 50);  // shown now: delivered again, so filled at once
    ASSERT_TRUE(Row(1).ActiveSelf());
    // Laser's share of Total is 50 / 100 = 0.5, and its final share is 50 / (100 + 100) = 0.25,
    // since Total leaves taps out. The row has been visible for only a few frames here, so the bar
    // must still be above 0.3.
    EXPECT_GT(Bar(1), 0.3f) << "starts from the share of Total";
    run(1, 100, 100, 50);
    EXPECT_NEAR(Bar(1), 0.25f, 0.01f) << "ends at the share of Total and taps";
    EXPECT_NEAR(Bar(2), 0.5f, 0.01f);

    // 5000 / (1000 + 100) is about 4.5, which has to be cut to 1.
    run(1, 1000, 100, 5000);
    EXPECT_FLOAT_EQ(Bar(1), 1.0f) << "never more than a full bar";
    // Total and taps add up to exactly 1, which still counts as too little to divide by, so even
    // Laser's 5000 gives the least bar.
    run(1, 0.5, 0.5, 5000);
    EXPECT_FLOAT_EQ(Bar(1), 0.01f) << "with all damage at 1 or less every bar rests at its least";
}

TEST_F(DamageStatisticsViewsTest, TheNumberIsRewrittenAtMostTwiceASecond) {
    Build(Sources({"TapDamage", "Laser"}));
    provider->Set("Laser", 10);
    Wait(1.05);
    ASSERT_TRUE(Row(1).ActiveSelf());
    // Starts with the number already on show, so the counts below are one more than the rewrites.
    // The value differs in each of the 60 frames, and without the limit nearly every frame would
    // add an entry.
    std::vector<std::string> seen{Number(1)};
    for (int frame = 0; frame < 60; ++frame) {
        provider->Set("Laser", 100.0 + frame);
        Step();
        if (Number(1) != seen.back()) seen.push_back(Number(1));
    }
    EXPECT_GE(seen.size(), 2u);
    EXPECT_LE(seen.size(), 4u) << "the first, then about two more in one second";
}

TEST_F(DamageStatisticsViewsTest, UnknownAndRepeatedSourcesFail) {
    Build(Sources({"TapDamage", "Laser"}));
    provider->Set("TapDamage", 5);
    Wait(1.05);
    auto& row = *Row(0).Get<DamageStatEntryPresenter>();
    // Caught by hand because the message is checked too. Setting the model runs the presenter's
    // lookup within the call, so the error comes out of Set itself.
    try {
        row.Model().Set(std::string("Plasma"));
        FAIL() << "Plasma is not configured";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No damage stat config found for id Plasma");
    }
    auto repeated = std::make_shared<FakeStatProvider>(Sources({"TapDamage", "Laser", "Laser"}));
    // The pop-up is already built and follows the asset, so it takes up the new provider inside
    // SetValue and its exception reaches the caller.
    EXPECT_THROW(assets.statProvider->SetValue(repeated), std::invalid_argument);
}

TEST_F(DamageStatisticsViewsTest, ThePillShowsAllDamageWithTapsEverySecondAndOpensThePopUp) {
    // Build is not used, as it would put the pop-up on the canvas; only the pill is wanted here.
    // The values are set first, so that the first step already shows 1500 + 500 = 2000.
    provider = std::make_shared<FakeStatProvider>(Sources({"TapDamage", "Laser"}));
    provider->Set("Total", 1500);
    provider->Set("TapDamage", 500);
    assets.statProvider->SetValue(provider);
    canvas.Add<scene_management::SceneRoot>();
    BuildTotalDamagePerSecondButton(canvas, assets, ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {320, 110}));
    Step();
    EXPECT_TRUE(IsSeen("Value"));
    EXPECT_EQ(Seen("Value").text, BigDouble(2000.0).ToString());
    provider->Set("Total", 3000);
    Wait(0.5);
    // Total has changed, but half a second is too soon for a refresh. After 1.05 seconds the pill
    // shows 3000 + 500 = 3500.
    EXPECT_EQ(Seen("Value").text, BigDouble(2000.0).ToString());
    Wait(0.55);
    EXPECT_EQ(Seen("Value").text, BigDouble(3500.0).ToString());
    TapOn("DamageStatButton");
    EXPECT_EQ(loader->loads, 1);
}

}  // namespace
}  // namespace px::presentation::damage_statistics
