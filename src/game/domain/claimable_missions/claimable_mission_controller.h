#pragma once

#include <memory>
#include <string_view>

#include "common/dependency_injection/disposable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "game/domain/claimable_missions/claimable_mission_config.h"

namespace px::claimable_missions {

// One mission of the chain. Inactive until SetActiveMission; while active its claimability follows the goal both
// ways; once claimed it is completed for good. Completion is not saved: after a restart only the chain's position
// tells how far the player has come.
class IClaimableMissionController {
public:
    virtual ~IClaimableMissionController() = default;

    virtual const ClaimableMissionConfig& Config() const = 0;
    // The rewards, when the mission is claimed; the chain still shows this mission as active at that moment.
    virtual rx::Observable<inventory::SerializableInventoryItemCollection> OnClaimed() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsClaimable() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsCompleted() const = 0;

    // Starts following the goal. Throws std::out_of_range when the goal's ship or upgrade is not known.
    virtual void SetActiveMission() = 0;
    // Pays the rewards into the inventory with the source "claimable_mission". Throws std::logic_error unless the
    // mission is claimable and not completed.
    virtual void Claim() = 0;
    // Shows the goal's ship (and upgrade) in the ship detail pop-up.
    virtual void NavigateToMissionTarget() = 0;
};

// What every kind of mission shares: the rewards, the two flags and the subscription to the goal.
class ClaimableMissionController : public IClaimableMissionController, public dependency_injection::IDisposable {
public:
    static constexpr std::string_view ClaimableMissionFaucetName = "claimable_mission";

    ~ClaimableMissionController() override = default;
    ClaimableMissionController(const ClaimableMissionController&) = delete;
    ClaimableMissionController& operator=(const ClaimableMissionController&) = delete;

    const ClaimableMissionConfig& Config() const override { return *config_; }
    rx::Observable<inventory::SerializableInventoryItemCollection> OnClaimed() const override {
        return onClaimed_.AsObservable();
    }
    const rx::ReadOnlyProperty<bool>& IsClaimable() const override { return isClaimable_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return isCompleted_; }

    void SetActiveMission() override;
    void Claim() override;
    void Dispose() override { goal_.Clear(); }

protected:
    ClaimableMissionController(std::shared_ptr<const ClaimableMissionConfig> config,
                               std::shared_ptr<inventory::IInventoryItemCollection> inventory);

    // Subscribes the goal into `subscriptions`, calling SetIsClaimable at once and at every change.
    virtual void OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) = 0;
    void SetIsClaimable(bool value) { isClaimable_.Set(value); }

private:
    std::shared_ptr<const ClaimableMissionConfig> config_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    rx::Property<bool> isClaimable_{false};
    rx::Property<bool> isCompleted_{false};
    rx::Subject<inventory::SerializableInventoryItemCollection> onClaimed_;
    rx::SubscriptionBag goal_;
};

}  // namespace px::claimable_missions
