#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/ads/rewarded_ad.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "engine/app/engine.h"
#include "game/domain/idle_income/idle_dps_tracker.h"
#include "game/domain/idle_income/idle_income_config.h"

namespace px::idle_income {

// The offline reward and the state of its pop-up, for the offline-reward pop-up.
class IIdleIncomeController {
public:
    virtual ~IIdleIncomeController() = default;

    // True from the offer until it is claimed or doubled.
    virtual const rx::ReadOnlyProperty<bool>& IsPopUpLoaded() const = 0;
    // The last offered reward, kept until the next offer.
    virtual std::span<const inventory::InventoryItem> LastIdleRewards() const = 0;
    // The time away of the last check, capped at MaxIdleTime once it pays.
    virtual TimeSpan CurrentIdleTime() const = 0;
    // The "MaxIdleTimeSeconds" stat's current value.
    virtual TimeSpan MaxIdleTime() const = 0;
    // Pays the offered reward and closes the pop-up. Throws std::logic_error "Idle pop up is not loaded", paying
    // nothing, when no offer is open.
    virtual void ClaimIdleReward() = 0;
    // Shows the "DoubleIdleIncome" ad; on Success pays the reward twice, closes the pop-up and answers true. On
    // Failure answers false and leaves the offer open. Throws std::logic_error "Idle pop up is not loaded" when no
    // offer is open.
    virtual tasks::Task<bool> WatchDoubleIncomeAd() = 0;
};

using IdleIncomeControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IIdleIncomeController>>;

// Offers the "shards" earned while the game was away: ten frames after start-up and whenever the application
// comes back to the foreground or regains focus, the time since the tracker's last sample (capped by the
// "MaxIdleTimeSeconds" stat, paid only from the configured minimum on) times the sampled damage per second times
// the configured multiplier. While an offer is open no new one is made and the tracker holds its sampling, so an
// unclaimed offer is offered again at the next start; paying it marks the absence as paid.
class IdleIncomeController final : public IIdleIncomeController,
                                   public initializables::IInitializable,
                                   public dependency_injection::IDisposable {
public:
    static constexpr int StartDelayFrames = 10;

    struct Settings {
        std::shared_ptr<const time_provider::ITimeProvider> timeProvider;
        // The loader bound under "s_IdlePopUp".
        std::shared_ptr<scene_management::ISceneLoader> popUpLoader;
        IdleIncomeConfig config;
        std::shared_ptr<inventory::IInventoryItemCollection> inventory;
        // The placement bound under "DoubleIdleIncome".
        std::shared_ptr<ads::IRewardedAd> doubleIncomeAd;
        std::shared_ptr<IdleDpsTracker> tracker;
        std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<int32_t>> maxIdleTimeSeconds;
        // Its focus and pause events; it must outlive the controller.
        app::Engine* engine = nullptr;
    };

    // Throws std::invalid_argument naming the first absent service.
    explicit IdleIncomeController(Settings settings);
    ~IdleIncomeController() override;

    // Adds the configured maximum to the stat, then, ten frames on, checks for an offer and starts following the
    // focus and pause events. Needs the runtime's scheduler.
    void Initialize() override;
    void Dispose() override;

    const rx::ReadOnlyProperty<bool>& IsPopUpLoaded() const override { return isPopUpLoaded_; }
    std::span<const inventory::InventoryItem> LastIdleRewards() const override { return lastIdleRewards_; }
    TimeSpan CurrentIdleTime() const override { return currentIdleTime_; }
    TimeSpan MaxIdleTime() const override;
    void ClaimIdleReward() override;
    tasks::Task<bool> WatchDoubleIncomeAd() override;

    // Computes the reward and opens the pop-up when there is something to pay and no offer is open.
    void TryOpenRewardPopUp();

private:
    tasks::Task<> Start();
    tasks::Task<bool> ShowDoubleIncomeAd();
    void Pay(int times);
    void ClosePopUp();
    void ThrowIfNotLoaded() const;

    Settings settings_;
    rx::Property<bool> isPopUpLoaded_{false};
    std::vector<inventory::InventoryItem> lastIdleRewards_;
    TimeSpan currentIdleTime_;
    processing_pipelines::ModifierHandle maxIdleTimeModifier_;
    rx::SubscriptionBag disposables_;
    // Last, so that the waiting start ends before the fields it uses.
    tasks::Scope scope_;
};

}  // namespace px::idle_income
