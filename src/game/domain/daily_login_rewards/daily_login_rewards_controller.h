#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/date_time.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_config.h"

namespace px::daily_login_rewards {

// One reward per local calendar day on which the player claims, in a cycle of seven; days without a claim only
// delay the cycle.
class IDailyLoginRewardsController {
public:
    virtual ~IDailyLoginRewardsController() = default;
    virtual const std::vector<inventory::SerializableInventoryItemCollection>& AllDailyRewards() const = 0;
    // Shows today's reward, and grants it once the pop-up has closed. Logs "Reward is not claimable" otherwise.
    virtual tasks::Task<> ClaimReward() = 0;
    // The day the next claim pays, 0 to 6; 7 after the seventh claim until the next day begins.
    virtual const rx::ReadOnlyProperty<int32_t>& CurrentRewardIndex() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsClaimable() const = 0;
    // Local time of the last claim.
    virtual DateTimeOffset LastClaimedDate() const = 0;
    virtual rx::Observable<std::vector<inventory::InventoryItem>> OnRewardClaimed() const = 0;
};

using DailyLoginRewardsControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IDailyLoginRewardsController>>;

// After a claim it waits for the local date to change, tested once a frame on the time provider's clock, so time
// spent in the background or asleep counts. Needs the runtime's scheduler.
class DailyLoginRewardsController final : public IDailyLoginRewardsController,
                                          public initializables::IInitializable,
                                          public dependency_injection::IDisposable {
public:
    DailyLoginRewardsController(const DailyLoginRewardsConfig& config,
                                std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                DateTimeOffset lastClaimedDate, int32_t currentRewardIndex,
                                std::shared_ptr<inventory::IRewardsPopUpController> rewardsPopUp);
    DailyLoginRewardsController(const DailyLoginRewardsController&) = delete;
    DailyLoginRewardsController& operator=(const DailyLoginRewardsController&) = delete;

    const std::vector<inventory::SerializableInventoryItemCollection>& AllDailyRewards() const override {
        return rewards_;
    }
    tasks::Task<> ClaimReward() override;
    const rx::ReadOnlyProperty<int32_t>& CurrentRewardIndex() const override { return currentRewardIndex_; }
    const rx::ReadOnlyProperty<bool>& IsClaimable() const override { return isClaimable_; }
    DateTimeOffset LastClaimedDate() const override { return lastClaimedDate_; }
    rx::Observable<std::vector<inventory::InventoryItem>> OnRewardClaimed() const override {
        return onRewardClaimed_.AsObservable();
    }

    void Initialize() override;
    void Dispose() override;

private:
    tasks::Task<> ClaimInScope();
    void StartCountdown();
    tasks::Task<> WaitForNextDay(DateTimeOffset from, tasks::CancellationToken token);
    void BecomeClaimable();

    std::vector<inventory::SerializableInventoryItemCollection> rewards_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<inventory::IRewardsPopUpController> rewardsPopUp_;
    rx::Property<int32_t> currentRewardIndex_;
    rx::Property<bool> isClaimable_{false};
    DateTimeOffset lastClaimedDate_;
    rx::Subject<std::vector<inventory::InventoryItem>> onRewardClaimed_;
    std::optional<tasks::CancellationSource> countdown_;
    tasks::Scope scope_;
};

}  // namespace px::daily_login_rewards
