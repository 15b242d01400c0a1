/*
 * Wires the idle income feature in two stages: a tracker that records damage per second into the
 * save, and a controller that takes this tracker along with the pop-up, the ad and the inventory.
 * The damage statistics, the keyed scene loader, the ad and the idle time stat must be bound
 * before.
 */
#include <memory>

#include "common/ads/rewarded_ad.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/scene_management/scene_loader.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/idle_income/idle_dps_tracker.h"
#include "game/domain/idle_income/idle_income_config.h"
#include "game/domain/idle_income/idle_income_controller.h"
#include "game/domain/ids/ad_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"

namespace px::game {

namespace {

// The loader of the pop-up scene is looked up under this name, so it has to match the key that the
// loader was bound with.
constexpr std::string_view IdlePopUpScene = "s_IdlePopUp";

}  // namespace

void BootstrapProjectInternal::InstallIdleIncome() {
    using namespace idle_income;
    const auto timeProvider = Get<time_provider::ITimeProvider>();
    // The tracker samples from start-up on, not from the initialization pass.
    const auto tracker = Bind<IdleDpsTracker>(std::make_shared<IdleDpsTracker>(
        saveData_->idleIncomeSaveData, IdleDpsTracker::DefaultSampleIntervalSeconds, timeProvider));
    // The saved state goes in before the tracker is given its damage source in the next call; keep
    // this order.
    tracker->RestoreFromSave();
    tracker->Initialize(Get<damage_statistics::IDamageStatProvider>());
    // The engine goes in as a plain pointer that keeps nothing alive, so it must outlive the
    // controller.
    Bind<IIdleIncomeController>(std::make_shared<IdleIncomeController>(IdleIncomeController::Settings{
        .timeProvider = timeProvider,
        .popUpLoader = Get<scene_management::ISceneLoader>(BindingKey(IdlePopUpScene)),
        .config = *Get<IdleIncomeConfig>(),
        .inventory = Get<inventory::IInventoryItemCollection>(),
        .doubleIncomeAd = Get<ads::IRewardedAd>(BindingKey(ids::AdIds::DoubleIdleIncome)),
        .tracker = tracker,
        .maxIdleTimeSeconds = Get<processing_pipelines::ProcessingPipelineStatProperty<int32_t>>(
            BindingKey(ids::ProcessingPipelineIds::MaxIdleTimeSeconds)),
        .engine = &settings_.engine}));
}

}  // namespace px::game
