#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "common/big_numbers/saveable_big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/saving/big_double_codecs.h"
#include "common/saving/record_codec.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"

namespace px::inventory {

// The saved items of an inventory. Float stacks are not saved. A member missing from an older record reads as
// empty.
struct InventorySaveData {
    std::map<std::string, int32_t> intStackableItemAmounts;
    std::map<std::string, std::optional<SaveableBigDouble>> bigNumberStackableItemAmounts;
    // The unique items held, in the order they were added.
    std::vector<std::string> simpleInventoryItemIds;
    // True for every id whose amount has been above zero and every unique item ever added; never set back.
    std::map<std::string, bool> hasOwnedItem;

    static constexpr auto Members() {
        return std::tuple{
            saving::Member("IntStackableItemAmounts", &InventorySaveData::intStackableItemAmounts),
            saving::Member("BigNumberStackableItemAmounts", &InventorySaveData::bigNumberStackableItemAmounts),
            saving::Member("SimpleInventoryItemIds", &InventorySaveData::simpleInventoryItemIds),
            saving::Member("HasOwnedItem", &InventorySaveData::hasOwnedItem),
        };
    }

    bool operator==(const InventorySaveData&) const = default;
};

// The player inventory's items restored from its record, in this order, each stack at its saved amount or 0: the
// currencies and counters of the game, a shard stack per hero id given, the sixteen crafting items, then the
// unique items. Saved amounts of other ids stay in the record, unrestored.
std::vector<InventoryItem> RestorePlayerInventoryItems(const InventorySaveData& saveData,
                                                       std::span<const std::string> heroIds);

// Mirrors an inventory's int and big-number stacks and unique items into its record as they change, inside the
// change. Stacks present at initialisation and those of ids added later are mirrored from then on; unique items
// held at initialisation but not yet listed (a first session's starting items) are recorded then.
class InventorySaveDataController final : public saving::SaveDataController<InventorySaveData>,
                                          public initializables::IInitializable,
                                          public dependency_injection::IDisposable {
public:
    InventorySaveDataController(std::shared_ptr<InventorySaveData> saveData,
                                std::shared_ptr<IInventoryItemCollection> inventory);

    void Initialize() override;
    void Dispose() override;

private:
    template <StackAmount T>
    void Mirror(const std::string& id);
    void OnItemAdded(const InventoryChange& change);
    void OnItemRemoved(const InventoryChange& change);
    void RecordUnique(const std::string& id);

    std::shared_ptr<IInventoryItemCollection> inventory_;
    rx::SubscriptionBag disposables_;
    std::set<std::string, std::less<>> subscribeStackableItemIds_;
};

}  // namespace px::inventory
