/*
 * Runs the timed boost pop-up and the instant income offer against fakes and checks what their
 * buttons, texts and alert dot show. The base fixture fills an AdsAssets with reactive slots; the
 * views are built on those slots, and a test then changes the controller, the manager, the offer
 * or the fake time behind them. Some effects are seen at once and others after one or two Steps,
 * and the tests pin down which. What would leave the views, such as opening a pop-up, showing an
 * ad or flying icons, ends in counters and lists on the fakes.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_test_support.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/scene_management/scene_root.h"
#include "common/time_provider/time_provider.h"
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"
#include "game/kit/button_look.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/ads/ads_scenes.h"

namespace px::presentation::ads {
namespace {

using px::ads::ShowResult;
using px::ads::testing::ScriptedRewardedAd;
using timed_ad_boosts::TimedAdBoostConfig;

// Adds a span by way of the UTC time, so the result is a UTC moment whatever offset the input had.
DateTimeOffset Plus(DateTimeOffset at, TimeSpan span) {
    return DateTimeOffset::FromUtc(at.UtcDateTime() + span);
}

// Makes a boost whose texts all carry its index, so a test can tell from the screen which one is
// on offer: index 2 reads "About 2" and "Watch 2". The modifier doubles the stat named by the id,
// which should be one of those the fixture registers.
TimedAdBoostConfig Boost(int32_t index, std::string stat) {
    const std::string n = std::to_string(index);
    return {
        .positionIndex = index,
        .displayName = "Boost " + n,
        .description = "About " + n,
        .noAdsButtonText = "Watch " + n,
        .modifiers = {{.id = std::move(stat), .value = BigDouble(2.0), .mode = processing_pipelines::Mode::Multiply}}};
}

// Stands in for a pop-up's scene loader: requests are counted and no scene is loaded, so the
// pop-ups in these tests are on screen because they were built there, not because a button opened
// them.
class RecordingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override { ++unloads; }
    // The interface hands out a reference, so there has to be a member to refer to even though it
    // stays null.
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int loads = 0;
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

class RecordingFlyingIcons final : public flying_icons::IFlyingIconsController {
public:
    using IFlyingIconsController::Show;
    void Show(Vec2, const std::string&, int32_t, const flying_icons::FlyingIcon&) override {}
    void Show(Vec2, const inventory::InventoryItem& item, const std::optional<std::string>&,
              std::optional<int32_t>) override {
        // The item is copied, so the list stays valid after the caller's item is gone. The other
        // overrides do nothing, which means that only rewards flown as inventory items are
        // recorded.
        flown.push_back(item);
    }
    void AddConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}
    void RemoveConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}
    std::vector<inventory::InventoryItem> flown;
};

// An instant-income offer whose reward and watches the test drives.
class FakeOffer final : public ad_placements::IInstantIncomeTimedAdPlacement {
public:
    bool CanBeActivated() const override { return true; }
    int32_t ShowPriority() const override { return 0; }
    float ActiveTimeInSeconds() const override { return 30; }
    // The call is counted before anything else, so a watch that is still waiting counts too. With
    // a pending source the task stays open until the test completes it; otherwise it is finished
    // on return and carries the answer.
    tasks::Task<bool> Watch() override {
        ++watches;
        if (pending) return pending->GetTask();
        return tasks::Task<bool>::FromResult(answer);
    }
    void StartRewards() override {}
    void Close() override {}
    // The subject behind both events has nothing to send, so a view can learn the outcome of a
    // watch only from the task.
    rx::Observable<rx::Unit> OnAdWatched() const override { return never_.AsObservable(); }
    rx::Observable<rx::Unit> OnAdClosed() const override { return never_.AsObservable(); }
    const ad_placements::InstantIncomeTimedAdPlacementConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<inventory::InventoryItem>& Reward() const override { return reward; }

    // Changes the reward while the offer is up, which lets a test see which views follow it and
    // which keep the first amount.
    void Pay(double shards) { reward.Set(inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(shards))); }

    rx::Property<inventory::InventoryItem> reward{
        inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(500.0))};
    // Once filled, this takes precedence over the answer below.
    std::optional<tasks::CompletionSource<bool>> pending;
    bool answer = true;
    int watches = 0;

private:
    ad_placements::InstantIncomeTimedAdPlacementConfig config_{.description = "Shards at once"};
    rx::Subject<rx::Unit> never_;
};

// Holds one offer at a time, with none at the start. The times are plain fields: 15 of 30 seconds
// left is what makes the time bar read 0.5.
class FakeManager final : public px::ads::ITimedAdPlacementManager {
public:
    Vec2 AdFrequencyRangeInSeconds() const override { return {}; }
    void SetAdFrequencyRangeInSeconds(Vec2) override {}
    const rx::ReadOnlyProperty<std::shared_ptr<px::ads::ITimedAdPlacement>>& ActiveTimedAd() const override {
        return active;
    }
    TimeSpan ActiveTimeLeft() const override { return left; }
    TimeSpan TotalActiveTime() const override { return total; }

    rx::Property<std::shared_ptr<px::ads::ITimedAdPlacement>> active;
    TimeSpan left = TimeSpan::FromSeconds(15);
    TimeSpan total = TimeSpan::FromSeconds(30);
};

// Sets up everything both families of views need. The boost controller is left to OpenBoosts,
// because its saved end times differ from test to test.
struct AdsViewsTest : ::testing::Test, px::testing::KitFixture {
    AdsViewsTest() {
        canvas.Add<scene_management::SceneRoot>();
        // A fixed start makes the end times exact: five minutes from now is 12:05, whatever the
        // machine's clock says.
        time->SetFakeNow(DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0)));
        // The ids match the stats that the boosts in OpenBoosts modify.
        for (const char* id : {"A", "B", "C"}) {
            stats->TryAdd(id, std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>());
        }
        assets.flyingIcons = std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
        assets.flyingIcons->SetValue(icons);
        assets.presentationProvider = std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
        inventory::InventoryItemPresentationConfig::Builder shards;
        // The reward is made of "shards", so the provider has to know that type for the views to
        // present it.
        assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(
            std::vector{shards.SetTypeId("shards").SetSingular("Shard").SetPlural("Shards").Build()}));
        assets.offerPopUpLoader->SetValue(offerLoader);
        assets.boostPopUpLoader->SetValue(boostLoader);
    }
    ~AdsViewsTest() override {
        // The offer tests do not call OpenBoosts, so there may be no controller to dispose of.
        if (boosts) boosts->Dispose();
    }

    // Starts the controller with boosts already running and builds the views on it. The map goes
    // from a boost's position index to the time it ends, and a boost that is left out is not
    // running.
    void OpenBoosts(const std::map<int32_t, DateTimeOffset>& saved) {
        // The row has the indices 0 to 2. The final boost takes 9, well apart from them, so its
        // texts cannot be confused with those of the row.
        boosts = std::make_shared<timed_ad_boosts::TimedAdBoostCollectionController>(
            timed_ad_boosts::TimedAdBoostCollectionConfig{
                .titleText = "Boosts",
                .allBoostsActiveDescription = "All running",
                .boostActiveTimeSeconds = 600,
                .finalBoostConfig = Boost(9, "A"),
                .boostConfigs = {Boost(0, "A"), Boost(1, "B"), Boost(2, "C")}},
            ad, time, stats, saved);
        // The controller is initialized before it is published, so the views do not meet it half
        // set up.
        boosts->Initialize();
        assets.boosts->SetValue(boosts);
        // The 3 is the number of rows and has to agree with the three boost configs above.
        BuildTimedAdBoostPopUp(canvas, assets, 3);
        BuildTimedAdBoostButton(canvas, assets, ui::RectTransform::At({0.5f, 0}, {0, 200}, {380, 150}));
        // Two Steps, because the pop-up's texts can trail a change in the boosts by one update, as
        // the test of a boost running out shows.
        Step();
        Step();
    }
    // Counts from the fake time at the moment of the call, so the same argument means a later
    // moment once the time has been moved.
    DateTimeOffset InMinutes(int minutes) const { return Plus(time->GetNowUtc(), TimeSpan::FromMinutes(minutes)); }
    bool DotShown() { return canvas.FindDescendant("Alert")->ActiveInHierarchy(); }
    kit::ButtonStyle WatchStyle() const { return kit::ShownStyle(*canvas.FindDescendant("TimedAdBoostWatch")); }

    // The clock belongs to KitFixture. Base classes are constructed before members, so it exists
    // by the time this initializer uses it.
    std::shared_ptr<time_provider::FakeTimeProvider> time = std::make_shared<time_provider::FakeTimeProvider>(*clock);
    std::shared_ptr<ScriptedRewardedAd> ad = std::make_shared<ScriptedRewardedAd>();
    std::shared_ptr<timed_ad_boosts::StatsById> stats = std::make_shared<timed_ad_boosts::StatsById>();
    std::shared_ptr<RecordingFlyingIcons> icons = std::make_shared<RecordingFlyingIcons>();
    std::shared_ptr<RecordingLoader> offerLoader = std::make_shared<RecordingLoader>();
    std::shared_ptr<RecordingLoader> boostLoader = std::make_shared<RecordingLoader>();
    AdsAssets assets;
    std::shared_ptr<timed_ad_boosts::TimedAdBoostCollectionController> boosts;
};

TEST_F(AdsViewsTest, WithTwoOfThreeBoostsRunningThePopUpOffersTheThird) {
    // Boosts 0 and 1 run until 12:05, which leaves index 2 as the one to offer.
    OpenBoosts({{0, InMinutes(5)}, {1, InMinutes(5)}});
    EXPECT_EQ(Seen("TimedAdBoostDescription").text, "About 2");
    EXPECT_EQ(Seen("TimedAdBoostWatch").text, "Watch 2");
    EXPECT_EQ(WatchStyle(), kit::ButtonStyle::Claim);
    EXPECT_TRUE(DotShown()) << "a boost of the row is off";
    EXPECT_FALSE(IsSeen("TimedAdBoostAllRunning"));

    TapOn("TimedAdBoostWatch");
    EXPECT_EQ(ad->shows, 1);
    // The controller knows at once that the row is complete, while the dot and the texts are
    // looked at after the next Step.
    EXPECT_TRUE(boosts->AreAllBoostsActive().Value());
    Step();
    EXPECT_FALSE(DotShown()) << "the dot hides once the row runs";
    EXPECT_EQ(Seen("TimedAdBoostDescription").text, "All running");
    // With the row running, the same button moves on to the final boost, whose index is 9.
    EXPECT_EQ(Seen("TimedAdBoostWatch").text, "Watch 9");
    EXPECT_EQ(WatchStyle(), kit::ButtonStyle::Claim) << "the final boost can still be watched";

    TapOn("TimedAdBoostWatch");
    Step();
    EXPECT_TRUE(boosts->FinalAdBoost()->IsActive().Value());
    EXPECT_EQ(WatchStyle(), kit::ButtonStyle::Inactive);
    EXPECT_TRUE(IsSeen("TimedAdBoostAllRunning"));
    EXPECT_TRUE(IsSeen("FinalBoostTimeLeft"));
    // The count was 1 after the third boost and 2 after the final one. This tap finds nothing left
    // to start and must not show a third ad.
    TapOn("TimedAdBoostWatch");
    EXPECT_EQ(ad->shows, 2) << "with everything running a tap does nothing";
}

TEST_F(AdsViewsTest, ABoostThatRunsOutSwitchesItsRowAtOnceAndTheTextsAtTheNextUpdate) {
    // Boost 0 ends at 12:05 and the other two at 12:10, so moving the time to 12:06 stops exactly
    // one of them.
    OpenBoosts({{0, InMinutes(5)}, {1, InMinutes(10)}, {2, InMinutes(10)}});
    EXPECT_FALSE(DotShown());
    EXPECT_EQ(Seen("TimedAdBoostDescription").text, "All running");

    time->SetFakeNow(InMinutes(6));
    Step();
    scene::Node* row = canvas.FindDescendant("TimedAdBoostRow0");
    ASSERT_NE(row, nullptr);
    // After the first Step the row has switched but the texts may still be the old ones. They are
    // checked after the second Step, so a change that merges or reorders these updates shows up
    // here.
    EXPECT_TRUE(row->FindDescendant("Ready")->ActiveInHierarchy());
    EXPECT_FALSE(row->FindDescendant("Running")->ActiveInHierarchy());
    Step();
    EXPECT_EQ(Seen("TimedAdBoostDescription").text, "About 0");
    EXPECT_TRUE(DotShown()) << "the dot shows again";
}

// Adds the offer's views on top of the base setup. The manager is a member with an initializer, so
// it is ready when the constructor's body publishes it.
struct OfferViewsTest : AdsViewsTest {
    OfferViewsTest() {
        assets.manager->SetValue(manager);
        BuildInstantIncomeOfferButton(canvas, assets, ui::RectTransform::At({0.5f, 1}, {0, -200}, {400, 190}));
        BuildInstantIncomePopUp(canvas, assets);
        Step();
    }
    // Reads the time bar inside the pop-up as a fraction: 15 seconds left of 30 gives 0.5.
    float Slider() const {
        return canvas.FindDescendant("InstantIncomeTimeLeft")->Get<kit::ProgressBarView>()->Value();
    }

    std::shared_ptr<FakeManager> manager = std::make_shared<FakeManager>();
    std::shared_ptr<FakeOffer> offer = std::make_shared<FakeOffer>();
};

TEST_F(OfferViewsTest, TheOfferButtonShowsWhileAnOfferIsUpAndATapOpensThePopUpWithoutWatching) {
    // Time passes with no offer first, to show that the button stays hidden until there is one and
    // does not merely appear late.
    Wait(0.5);
    EXPECT_FALSE(IsSeen("InstantIncomeOfferButton"));
    manager->active.Set(offer);
    Wait(0.5);
    ASSERT_TRUE(IsSeen("InstantIncomeOfferButton"));
    // The button's text holds more than the amount, so the amount is searched for and not compared
    // with the whole.
    EXPECT_NE(Seen("InstantIncomeOfferButton").text.find("+500"), std::string::npos);
    EXPECT_FLOAT_EQ(Slider(), 0.5f);
    offer->Pay(700);
    // There is no Step after Pay, so the button must follow the reward directly. The pop-up holds
    // on to the amount it first showed.
    EXPECT_NE(Seen("InstantIncomeOfferButton").text.find("+700"), std::string::npos) << "the button follows the reward";
    EXPECT_NE(Seen("InstantIncomeReward").text.find("+500"), std::string::npos) << "the pop-up keeps the first";

    // The pop-up is on the same canvas here and is hidden so that the tap is left to the button.
    canvas.FindDescendant("InstantIncomePopUp")->SetActive(false);
    TapOn("InstantIncomeOfferButton");
    EXPECT_EQ(offerLoader->loads, 1);
    EXPECT_EQ(offer->watches, 0) << "a tap on the button pays nothing by itself";
}

TEST_F(OfferViewsTest, ThePopUpWatchesOnceAtATimeRetriesAfterAFailureAndClosesAfterASuccess) {
    manager->active.Set(offer);
    Step();
    // The offer is withdrawn while the pop-up is showing it. The pop-up must keep its own hold on
    // it, or the text would vanish and the taps below would have nothing to watch.
    manager->active.Set(nullptr);
    Step();
    EXPECT_EQ(Seen("InstantIncomeDescription").text, "Shards at once") << "an offer that ended stays shown";

    // With no pending source this answer arrives at once, so the failed watch is over before the
    // next tap.
    offer->answer = false;
    TapOn("InstantIncomeWatch");
    EXPECT_EQ(offer->watches, 1);
    EXPECT_EQ(offerLoader->unloads, 0) << "a failed watch leaves the pop-up open";

    // From here on a watch stays open until the test completes it, which makes room for a second
    // tap in the middle.
    offer->pending.emplace();
    TapOn("InstantIncomeWatch");
    TapOn("InstantIncomeWatch");
    // One failed watch and one open watch make 2. The count also shows that a failure frees the
    // button for another try.
    EXPECT_EQ(offer->watches, 2) << "a second tap during a watch does nothing";
    // Success has two results, each wanted exactly once: the reward flies off and the pop-up asks
    // to be unloaded.
    offer->pending->TrySetResult(true);
    Step();
    EXPECT_EQ(icons->flown.size(), 1u);
    EXPECT_EQ(offerLoader->unloads, 1);
}

}  // namespace
}  // namespace px::presentation::ads
