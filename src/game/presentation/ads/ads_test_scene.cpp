/*
 * Registers a scene that runs the ad views on their own, with services it builds itself. The views
 * are made first, over empty assets; once enabled, AdsTestServices creates an offer, a boost
 * collection and an income buff and writes them into those same assets, which fills the views.
 * Both pop-ups are layers of this one scene, so their loaders show and hide a node instead of
 * loading a scene. Disabling the component drops the loader subscriptions and disposes the ad
 * manager and the boosts.
 */
#include "game/presentation/ads/ads_test_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "common/ads/extendable_buff_ad_placement.h"
#include "common/ads/no_ads_ad_provider.h"
#include "common/ads/rewarded_ad.h"
#include "common/ads/timed_ad_placement_manager.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_root.h"
#include "common/time_provider/time_provider.h"
#include "engine/app/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/presentation/ads/ads_scenes.h"

namespace px::presentation::ads {

namespace {

using processing_pipelines::Mode;
using timed_ad_boosts::TimedAdBoostConfig;

// Gives the offer a fixed rate to work from: 1234 a second, whatever id is asked for. The property
// is never written again, so its subscribers see no further change.
class SteadyDamage final : public damage_statistics::IDamageStatProvider {
public:
    const damage_statistics::DamageStatConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<BigDouble>& GetDamagePerSecond(std::string_view) const override { return total_; }

private:
    damage_statistics::DamageStatConfig config_;
    rx::Property<BigDouble> total_{BigDouble(1234.0)};
};

// Makes a boost with a single modifier that doubles `stat`. Each boost needs an index of its own,
// since the end times given to the collection are keyed by it.
TimedAdBoostConfig Boost(int32_t index, std::string name, std::string stat, std::string description) {
    return {.positionIndex = index,
            .displayName = std::move(name),
            .description = std::move(description),
            .noAdsButtonText = "Watch for a boost",
            .modifiers = {{.id = std::move(stat), .value = BigDouble(2.0), .mode = Mode::Multiply}}};
}

// The loader and the subscription share one flag, so the layer follows whatever the loader sets.
// Subscribing delivers the current false at once, which hides the layer. The bag owns the
// subscription: once it is cleared, the loader no longer moves the layer.
std::shared_ptr<scene_management::ISceneLoader> LoaderShowing(scene::Node& popUp, rx::SubscriptionBag& bag) {
    auto loaded = std::make_shared<rx::Property<bool>>(false);
    bag += loaded->Subscribe([popUp = scene::Ref(popUp)](bool shown) {
        // The ref is checked because the subscription can outlast the node.
        if (popUp) popUp->SetActive(shown);
    });
    return std::make_shared<scene_management::ManualSceneLoader>(nullptr, loaded);
}

// The services start-up would build, made by the scene for itself.
class AdsTestServices final : public scene::Component {
public:
    struct Settings {
        AdsAssets assets;
        scene::Ref<scene::Node> boostPopUp;
        scene::Ref<scene::Node> offerPopUp;
    };
    explicit AdsTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        const auto provider = std::make_shared<px::ads::NoAdsAdProvider>();
        // Capturing `provider` by reference works because the lambda is called only inside
        // OnEnabled. The three ads made with it share the one provider.
        const auto ad = [&provider](const std::string& name) {
            return std::make_shared<px::ads::RewardedAd>("test-" + name, name, nullptr, nullptr, provider);
        };
        auto time = std::make_shared<time_provider::TimeProvider>(GetEngine().GetClock());
        auto damage = std::make_shared<SteadyDamage>();
        // The source holds the provider weakly. Without the strong pointer in damage_ the provider
        // would be gone as soon as OnEnabled returns and the local goes out of scope.
        damageSource_ = std::make_shared<rx::Property<std::weak_ptr<damage_statistics::IDamageStatProvider>>>(damage);
        damage_ = damage;

        // 60 times the 1234 a second from SteadyDamage is 74040 shards, far above the minimum of
        // 100, so the minimum does not decide the amount here.
        auto offer = std::make_shared<ad_placements::InstantIncomeTimedAdPlacement>(
            ad_placements::InstantIncomeTimedAdPlacementConfig{
                .activeTimeSeconds = 30,
                .dpsMultiplier = BigDouble(60.0),
                .minShardAmount = BigDouble(100.0),
                .description = "Watch a short video and collect a minute of shards at once."},
            ad("InstantIncome"), std::make_shared<inventory::InventoryItemCollection>(), damageSource_);
        // Both ranges have equal ends, which takes the chance out of the timing: 1 second for the
        // first delay and 10 for the spacing.
        manager_ = std::make_shared<px::ads::TimedAdPlacementManager>(
            px::ads::TimedAdPlacementManagerConfig{.initialDelayRangeInSeconds = {1, 1},
                                                   .adFrequencyRangeInSeconds = {10, 10}},
            std::vector<std::shared_ptr<px::ads::ITimedAdPlacement>>{offer},
            rx::Observable<bool>([](const rx::Observer<bool>& observer) {
                // Sends true once to each subscriber and nothing after it, so the empty
                // subscription has nothing to undo.
                observer.OnNext(true);
                return rx::Subscription();
            }),
            std::make_shared<rx::Property<bool>>(true));

        auto stats = std::make_shared<timed_ad_boosts::StatsById>();
        // These are the ids that the modifiers below name. Overdrive and Full Power both use
        // DamageIncome, so three stats serve four boosts; a boost on another stat needs its id
        // added here.
        for (const char* id : {"DamageIncome", "TapDamageDpsPercentage", "GameSpeed"}) {
            stats->TryAdd(id, std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>());
        }
        // Taken from the clock that the controller also gets, so the end time computed from it
        // fits the controller's own time.
        const DateTimeOffset now = time->GetNowUtc();
        // Boost 0 is given an end 25 minutes ahead, so the pop-up has a running row from the
        // start, with 25 of the 30 minutes (1800 seconds) left. The final boost takes index 3,
        // past the 0 to 2 of the others.
        boosts_ = std::make_shared<timed_ad_boosts::TimedAdBoostCollectionController>(
            timed_ad_boosts::TimedAdBoostCollectionConfig{
                .titleText = "Boosts",
                .allBoostsActiveDescription = "Every boost is running. Watch once more for Full Power.",
                .boostActiveTimeSeconds = 1800,
                .finalBoostConfig = Boost(3, "Full Power", "DamageIncome", "Everything x2 on top."),
                .boostConfigs = {Boost(0, "Overdrive", "DamageIncome", "Shards from damage x2 for 30 minutes."),
                                 Boost(1, "Strike Force", "TapDamageDpsPercentage", "Tap damage x2 for 30 minutes."),
                                 Boost(2, "Warp", "GameSpeed", "Game speed x2 for 30 minutes.")}},
            ad("TimedAdBoost"), time, stats,
            std::map<int32_t, DateTimeOffset>{
                {0, DateTimeOffset::FromUtc(now.UtcDateTime() + TimeSpan::FromMinutes(25))}});
        // An ad adds 60 seconds up to a total of 150: two in a row make 120, and a third stops at
        // 150 instead of 180.
        buff_ = std::make_shared<px::ads::IncomeBuffAdPlacement>(
            ad("IncomeBoost"), px::ads::IncomeBuffAdPlacementConfig{{60, 150}, 2.0f},
            std::make_shared<processing_pipelines::ProcessingPipeline<BigDouble>>());

        // Both are initialized before SetValue publishes them, so presenters that read their state
        // on arrival find them started.
        manager_->Initialize();
        boosts_->Initialize();
        const AdsAssets& assets = settings_.assets;
        // The loaders go in ahead of the services, so a view that comes to life already has the
        // loader its button needs. If a ref is empty, its slot is left as it was.
        if (settings_.boostPopUp) assets.boostPopUpLoader->SetValue(LoaderShowing(*settings_.boostPopUp, shown_));
        if (settings_.offerPopUp) assets.offerPopUpLoader->SetValue(LoaderShowing(*settings_.offerPopUp, shown_));
        assets.manager->SetValue(manager_);
        assets.boosts->SetValue(boosts_);
        assets.incomeBuff->SetValue(buff_);
    }
    // The subscriptions go first, so a loader can no longer switch a layer while the services are
    // being disposed. The null checks cover a component disabled before it built them.
    void OnDisabled() override {
        shown_.Clear();
        if (manager_) manager_->Dispose();
        if (boosts_) boosts_->Dispose();
    }

private:
    Settings settings_;
    std::shared_ptr<damage_statistics::IDamageStatProvider> damage_;
    std::shared_ptr<rx::Property<std::weak_ptr<damage_statistics::IDamageStatProvider>>> damageSource_;
    std::shared_ptr<px::ads::TimedAdPlacementManager> manager_;
    std::shared_ptr<timed_ad_boosts::TimedAdBoostCollectionController> boosts_;
    std::shared_ptr<px::ads::IncomeBuffAdPlacement> buff_;
    rx::SubscriptionBag shown_;
};

}  // namespace

void RegisterAdsTestScene(const TestSceneContext& context) {
    // Captures the UI system by reference and not the context, so the context may go after
    // registration, but the UI system has to be there whenever the scene is built.
    context.scenes.Register(std::string(AdsTestSceneName), [&ui = context.ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("AdsTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});

        AdsAssets assets;
        // AdsAssets leaves these two slots null. They have to exist before the builders run,
        // because the builders copy the pointers. Only the presentation slot gets a value; the
        // flying icons slot stays without a controller.
        assets.flyingIcons = std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
        assets.presentationProvider = std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
        inventory::InventoryItemPresentationConfig::Builder shards;
        assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(
            std::vector{shards.SetTypeId("shards")
                            .SetSingular("Shard")
                            .SetPlural("Shards")
                            .SetSprite("currency-shards")
                            .SetTextSpriteTag("<sprite=currency-shards>")
                            .Build()}));

        BuildTimedAdBoostButton(root, assets, ui::RectTransform::At({1, 1}, {-250, -260}, {380, 150}));
        BuildInstantIncomeOfferButton(root, assets, ui::RectTransform::At({0, 1}, {250, -520}, {400, 190}));
        BuildIncomeBoostButton(root, assets, ui::RectTransform::At({0.5f, 0}, {0, 260}, {460, 190}));

        // A full-size layer around the pop-up, so that the loader can switch all of it through one
        // node.
        scene::Node& boostPopUp = ui::AddChild(root, "TimedAdBoostPopUpLayer", ui::RectTransform::Stretch());
        // Matches the three boostConfigs in AdsTestServices. The boosts asset is still empty at
        // this point, so they cannot be counted; a fourth boost there needs a 4 here to get its
        // row.
        BuildTimedAdBoostPopUp(boostPopUp, assets, 3);
        boostPopUp.SetActive(false);
        scene::Node& offerPopUp = ui::AddChild(root, "InstantIncomePopUpLayer", ui::RectTransform::Stretch());
        BuildInstantIncomePopUp(offerPopUp, assets);
        offerPopUp.SetActive(false);
        // Comes last, since it needs refs to both layers and, once enabled, fills the assets the
        // views above are bound to.
        root.Add<AdsTestServices>(
            {.assets = assets, .boostPopUp = scene::Ref(boostPopUp), .offerPopUp = scene::Ref(offerPopUp)});
    });
}

}  // namespace px::presentation::ads
