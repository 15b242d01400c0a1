#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/ads/rewarded_ad.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"
#include "game/domain/lucky_wheel/lucky_wheel_config.h"

namespace px::lucky_wheel {

// A wheel of weighted rewards: a few free spins per restart cycle, then paid ones, and a few after an ad. The
// rolled items are held back and granted when any reward pop-up closes, or at disposal. Neither spin looks at the
// event window: the wheel's pop-up is where the player spins.
class ILuckyWheelController : public live_ops_events::ILiveOpsEventController {
public:
    virtual const LuckyWheelConfig& Config() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanAffordSpin() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanWatchAd() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanDoFreeSpin() const = 0;
    virtual processing_pipelines::IProcessingPipeline<inventory::InventoryItem>& RewardProcessor() = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& AdSpinCount() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& FreeSpinCount() const = 0;
    virtual rx::Observable<int32_t> OnRewardIndexRolled() const = 0;
    // A free spin first, else a paid one; false with nothing changed when it cannot be paid. Throws
    // std::logic_error for a wheel without segments, after paying.
    virtual bool TrySpin() = 0;
    virtual tasks::Task<bool> TrySpinWithAd() = 0;
};

using LuckyWheelControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<ILuckyWheelController>>;

class LuckyWheelController final : public ILuckyWheelController,
                                   public initializables::IInitializable,
                                   public dependency_injection::IDisposable,
                                   public std::enable_shared_from_this<LuckyWheelController> {
public:
    static constexpr const char* SinkName = "lucky_wheel";
    static constexpr const char* FaucetName = "lucky_wheel";

    LuckyWheelController(LuckyWheelConfig config, std::shared_ptr<ads::IRewardedAd> rewardedAd,
                         std::shared_ptr<scene_management::ISceneLoader> sceneLoader,
                         const std::shared_ptr<LuckyWheelControllerReactiveAsset>& activeLuckyWheel,
                         std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                         std::shared_ptr<inventory::IRewardsPopUpController> rewardsPopUpController,
                         int32_t adSpinCount, int32_t freeSpinCount);
    LuckyWheelController(const LuckyWheelController&) = delete;
    LuckyWheelController& operator=(const LuckyWheelController&) = delete;

    const rx::ReadOnlyProperty<bool>& IsNotificationActive() const override { return canDoFreeSpin_; }
    bool ShowInDefaultEventsUI() const override { return true; }
    const std::string& Title() const override { return config_.title; }
    const std::string& Icon() const override { return config_.icon; }
    void OnEventEnable() override {}
    // A new cycle: the counters return to 0; held items are kept.
    void OnEventRestarted() override;
    void OnEventDisable() override {}
    void OpenEvent() override;

    const LuckyWheelConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<bool>& CanAffordSpin() const override { return canAffordSpin_; }
    const rx::ReadOnlyProperty<bool>& CanWatchAd() const override { return canWatchAd_; }
    const rx::ReadOnlyProperty<bool>& CanDoFreeSpin() const override { return canDoFreeSpin_; }
    processing_pipelines::IProcessingPipeline<inventory::InventoryItem>& RewardProcessor() override {
        return rewardProcessor_;
    }
    const rx::ReadOnlyProperty<int32_t>& AdSpinCount() const override { return adSpinCount_; }
    const rx::ReadOnlyProperty<int32_t>& FreeSpinCount() const override { return freeSpinCount_; }
    rx::Observable<int32_t> OnRewardIndexRolled() const override { return onRewardIndexRolled_.AsObservable(); }
    bool TrySpin() override;
    tasks::Task<bool> TrySpinWithAd() override;

    // Held items are granted whenever a reward pop-up is closed, the current state included.
    void Initialize() override;
    void Dispose() override;

    // The first segment whose running weight sum reaches the roll; none for a wheel without segments.
    std::optional<int32_t> PickSegment(float roll) const;

private:
    void Spin();
    void GrantHeldRewards();

    LuckyWheelConfig config_;
    std::shared_ptr<ads::IRewardedAd> rewardedAd_;
    std::shared_ptr<scene_management::ISceneLoader> sceneLoader_;
    // Weak: the slot holds this wheel once it is opened.
    std::weak_ptr<LuckyWheelControllerReactiveAsset> activeLuckyWheel_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<inventory::IRewardsPopUpController> rewardsPopUpController_;
    rx::Property<int32_t> adSpinCount_;
    rx::Property<int32_t> freeSpinCount_;
    rx::Property<bool> canAffordSpin_{false};
    rx::Property<bool> canWatchAd_{false};
    rx::Property<bool> canDoFreeSpin_{false};
    processing_pipelines::ProcessingPipeline<inventory::InventoryItem> rewardProcessor_;
    std::vector<inventory::InventoryItem> unclaimedRewards_;
    rx::Subject<int32_t> onRewardIndexRolled_;
    rx::SubscriptionBag subscriptions_;
    rx::Subscription popUp_;
};

}  // namespace px::lucky_wheel
