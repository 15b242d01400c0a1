#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_set_config.h"

namespace px::equipment {

// Set id to its items, in the items' order.
using EquipmentBySetId = InsertionOrderedMap<std::string, std::vector<EquipmentPtr>>;

// Crafting and levelling: pays an item's next level from the player inventory, and tells per item, per set and
// overall whether a level-up can be paid now.
class IEquipmentItemLevelController {
public:
    virtual ~IEquipmentItemLevelController() = default;

    // Changes at most once a frame, at the frame's update.
    virtual const rx::ReadOnlyProperty<bool>& CanLevelUpAnyEquipment() const = 0;
    // Set ids in ascending SortIndex of their sets.
    virtual const EquipmentBySetId& EquipmentBySetIds() const = 0;
    // Pays the next level's cost (all or nothing) and levels the item up; false, paying nothing, when the
    // inventory cannot pay. Throws std::logic_error at the item's top level.
    virtual bool TryLevelUp(IEquipmentController& item) = 0;
    // Follows the item's level and every cost item of any of its levels. The same property on every request.
    virtual const rx::ReadOnlyProperty<bool>& CanLevelUp(const IEquipmentController& item) = 0;
    // Whether any item of the set can level up. Throws std::invalid_argument "No equipment found for set id
    // {setId}" for a set without an entry.
    virtual const rx::ReadOnlyProperty<bool>& CanLevelUpAnyEquipmentInSet(std::string_view setId) = 0;
};

class EquipmentItemLevelController final : public IEquipmentItemLevelController {
public:
    // Subscribes to the frame's updates: build it with the runtime's scheduler installed.
    EquipmentItemLevelController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                 std::shared_ptr<const EquipmentById> equipment,
                                 const std::shared_ptr<const EquipmentSetConfigsById>& sets);

    const rx::ReadOnlyProperty<bool>& CanLevelUpAnyEquipment() const override { return canLevelUpAny_; }
    const EquipmentBySetId& EquipmentBySetIds() const override { return bySetId_; }
    bool TryLevelUp(IEquipmentController& item) override;
    const rx::ReadOnlyProperty<bool>& CanLevelUp(const IEquipmentController& item) override;
    const rx::ReadOnlyProperty<bool>& CanLevelUpAnyEquipmentInSet(std::string_view setId) override;

    // Does nothing: the debug menu's hook.
    void DEBUG_LevelUpEquipment(IEquipmentController&, int) {}

private:
    struct Watch {
        rx::Property<bool> value;
        rx::SubscriptionBag sources;
    };

    bool ComputeCanLevelUp(const IEquipmentController& item) const;
    bool ComputeAny() const;

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<const EquipmentById> equipment_;
    EquipmentBySetId bySetId_;
    std::unordered_map<std::string, std::unique_ptr<Watch>> byItem_;
    std::unordered_map<std::string, std::unique_ptr<Watch>> bySet_;
    rx::Property<bool> canLevelUpAny_;
    rx::Subject<> anyChanged_;
    rx::SubscriptionBag subscriptions_;
};

// The slot through which pages receive the levelling service.
using EquipmentItemLevelControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IEquipmentItemLevelController>>;

}  // namespace px::equipment
