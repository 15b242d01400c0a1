#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_set_config.h"

namespace px::equipment {

// Which sets are complete (every item unlocked) and which rewards were claimed; pays a claimed reward once.
class IEquipmentSetCompletionRewardController {
public:
    virtual ~IEquipmentSetCompletionRewardController() = default;

    // Changes at most once a frame, at the frame's update.
    virtual const rx::ReadOnlyProperty<bool>& HasCompletedAllSets() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& HasClaimedAllSetCompletionReward() const = 0;
    // Pays the set's reward with the source "equipment_set_completion", whether complete or not: callers offer
    // it for a complete set only. Throws std::logic_error "Rewards already claimed!" the second time, and
    // std::out_of_range for an unknown set.
    virtual void ClaimReward(std::string_view setId) = 0;
    // Both throw std::invalid_argument "No equipment set config found for id {setId}" for an unknown set.
    virtual const rx::ReadOnlyProperty<bool>& GetHasCompletedSet(std::string_view setId) const = 0;
    virtual const rx::ReadOnlyProperty<bool>& GetHasClaimedRewardForSet(std::string_view setId) const = 0;
    // Pays the all-sets reward with the source "all_equipment_set_completion". Throws std::logic_error "All set
    // completion rewards already claimed!" or "Not all sets are completed yet!".
    virtual void ClaimAllSetCompletionReward() = 0;
    // What completing every set pays.
    virtual const inventory::SerializableInventoryItemCollection& AllSetCompletionReward() const = 0;
};

class EquipmentSetCompletionRewardController final : public IEquipmentSetCompletionRewardController {
public:
    static constexpr std::string_view SetCompletionSource = "equipment_set_completion";
    static constexpr std::string_view AllSetCompletionSource = "all_equipment_set_completion";

    // Subscribes to the frame's updates: build it with the runtime's scheduler installed.
    EquipmentSetCompletionRewardController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                           const std::shared_ptr<const EquipmentById>& equipment,
                                           std::shared_ptr<const EquipmentSetConfigsById> sets,
                                           inventory::SerializableInventoryItemCollection allSetCompletionReward,
                                           const std::map<std::string, bool>& claimedSets, bool claimedAllSets);

    const rx::ReadOnlyProperty<bool>& HasCompletedAllSets() const override { return hasCompletedAll_; }
    const rx::ReadOnlyProperty<bool>& HasClaimedAllSetCompletionReward() const override { return hasClaimedAll_; }
    void ClaimReward(std::string_view setId) override;
    const rx::ReadOnlyProperty<bool>& GetHasCompletedSet(std::string_view setId) const override;
    const rx::ReadOnlyProperty<bool>& GetHasClaimedRewardForSet(std::string_view setId) const override;
    void ClaimAllSetCompletionReward() override;
    const inventory::SerializableInventoryItemCollection& AllSetCompletionReward() const override {
        return allSetCompletionReward_;
    }

private:
    struct SetState {
        rx::Property<bool> completed;
        rx::Property<bool> claimed;
        rx::SubscriptionBag sources;
    };

    const SetState& State(std::string_view setId) const;
    bool AllCompleted() const;

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<const EquipmentSetConfigsById> sets_;
    inventory::SerializableInventoryItemCollection allSetCompletionReward_;
    std::unordered_map<std::string, std::unique_ptr<SetState>> states_;
    rx::Property<bool> hasCompletedAll_;
    rx::Property<bool> hasClaimedAll_;
    rx::Subject<> setChanged_;
    rx::SubscriptionBag subscriptions_;
};

// The slot through which pages receive the set rewards.
using EquipmentSetCompletionRewardControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IEquipmentSetCompletionRewardController>>;

}  // namespace px::equipment
