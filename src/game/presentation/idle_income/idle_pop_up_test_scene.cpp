/*
 * Runs the offline reward pop-up by itself, with a real controller and tracker fed by a made-up
 * save record. The scene builds the panel on a hidden layer, then adds a component that creates
 * the services, publishes the controller through the shared assets and shows the layer while an
 * offer is open. Disabling the component tears the services down, and enabling it again builds new
 * ones.
 */
#include "game/presentation/idle_income/idle_pop_up_test_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "common/ads/no_ads_ad_provider.h"
#include "common/ads/rewarded_ad.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_root.h"
#include "common/time_provider/time_provider.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/idle_income/idle_dps_tracker.h"
#include "game/domain/idle_income/idle_income_controller.h"
#include "game/presentation/idle_income/idle_pop_up_scene.h"

namespace px::presentation::idle_income {

namespace {

using px::idle_income::IdleDpsTracker;
using px::idle_income::IdleIncomeController;
using px::idle_income::IdleIncomeSaveData;

// The services start-up would build, made by the scene for itself. The pop-up shows while the offer is open.
class IdleIncomeTestServices final : public scene::Component {
public:
    struct Settings {
        IdlePopUpAssets assets;
        scene::Ref<scene::Node> popUp;
    };
    explicit IdleIncomeTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    // Order matters here: the tracker is restored from the record before the controller receives
    // it, and the offer is watched before the controller is initialized.
    void OnEnabled() override {
        auto time = std::make_shared<time_provider::TimeProvider>(GetEngine().GetClock());
        // The record pretends the last visit was 83 minutes ago. That is 4980 seconds, between the
        // 60 second minimum and the 7200 second maximum configured below, so the time away falls
        // inside both limits. It is counted from the moment of enabling, so each enabling starts
        // from the same absence.
        auto record = std::make_shared<IdleIncomeSaveData>(IdleIncomeSaveData{
            .lastStoredDps = BigDouble(100.0),
            .lastTrackedTimestamp =
                DateTimeOffset::FromUtc(time->GetNowUtc().UtcDateTime() - TimeSpan::FromMinutes(83))});
        tracker_ = std::make_shared<IdleDpsTracker>(record, IdleDpsTracker::DefaultSampleIntervalSeconds, time);
        tracker_->RestoreFromSave();
        // The inventory starts empty and belongs to this scene alone, so claims here touch no
        // other inventory. The tracker and the controller share one time provider, so both read
        // the same clock.
        controller_ = std::make_shared<IdleIncomeController>(IdleIncomeController::Settings{
            .timeProvider = time,
            .popUpLoader = std::make_shared<scene_management::ManualSceneLoader>(
                nullptr, std::make_shared<rx::Property<bool>>(false)),
            .config = {.maxIdleTimeSeconds = 7200, .minIdleTimeSeconds = 60, .dpsMultiplier = BigDouble(0.5)},
            .inventory = std::make_shared<inventory::InventoryItemCollection>(),
            .doubleIncomeAd = std::make_shared<ads::RewardedAd>("test-unit", "DoubleIdleIncome", nullptr, nullptr,
                                                                std::make_shared<ads::NoAdsAdProvider>()),
            .tracker = tracker_,
            .maxIdleTimeSeconds = std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<int32_t>>(
                "MaxIdleTimeSeconds", std::make_shared<processing_pipelines::ProcessingPipelineStat<int32_t>>(), 0),
            .engine = &GetEngine()});
        // Subscribed before Initialize so that an offer opened during that call is not missed.
        offer_ = controller_->IsPopUpLoaded().Subscribe([this](bool open) {
            // The controller is published before the layer is shown, so the presenter has its
            // model when the panel appears. Closing only hides the layer; the asset keeps the
            // controller.
            if (open) settings_.assets.controller->SetValue(controller_);
            if (settings_.popUp) settings_.popUp->SetActive(open);
        });
        controller_->Initialize();
    }
    // The subscription goes first, so that nothing the controller does while being disposed can
    // switch the layer. The controller goes before the tracker it was given. The null checks cover
    // services that were never built.
    void OnDisabled() override {
        offer_.Dispose();
        if (controller_) controller_->Dispose();
        if (tracker_) tracker_->Dispose();
    }

private:
    Settings settings_;
    std::shared_ptr<IdleDpsTracker> tracker_;
    std::shared_ptr<IdleIncomeController> controller_;
    // Its callback captures this component, so it must end before the component does.
    rx::Subscription offer_;
};

}  // namespace

void RegisterIdlePopUpTestScene(const TestSceneContext& context) {
    context.scenes.Register(std::string(IdlePopUpTestSceneName), [&ui = context.ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("IdlePopUpTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});

        // Made inside the callback, so each build of the scene has its own assets and shares no
        // controller with an earlier one.
        IdlePopUpAssets assets;
        inventory::InventoryItemPresentationConfig::Builder shards;
        // Describes only the item type "shards". Its text sprite tag is what fills argument 0 of
        // the reward line.
        assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(
            std::vector{shards.SetTypeId("shards")
                            .SetSingular("Shard")
                            .SetPlural("Shards")
                            .SetSprite("currency-shards")
                            .SetTextSpriteTag("<sprite=currency-shards>")
                            .Build()}));
        // A layer around the panel lets the services show and hide the whole pop-up through one
        // node.
        scene::Node& popUp = ui::AddChild(root, "IdlePopUpLayer", ui::RectTransform::Stretch());
        BuildIdlePopUp(popUp, assets);
        // Hidden before the services are added: they may open the offer as soon as they are
        // enabled, and hiding the layer afterwards would undo that.
        popUp.SetActive(false);
        // The copied assets point to the same reactive values the presenter was built with, which
        // is how the controller set by the services reaches it.
        root.Add<IdleIncomeTestServices>({.assets = assets, .popUp = scene::Ref(popUp)});
    });
}

}  // namespace px::presentation::idle_income
