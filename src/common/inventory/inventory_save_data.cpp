/*
 * Rebuilds the player's items from the save and then keeps the save in step with the live
 * inventory. Restoring asks for a fixed set of stack ids plus the saved unique items. The
 * controller does nothing until Initialize, which copies the present state and subscribes to
 * changes; from then on stack amounts reach the save through their own properties, and unique
 * items through the add and remove streams.
 */
#include "common/inventory/inventory_save_data.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "common/crafting_rarities/crafting_item_ids.h"

namespace px::inventory {

namespace {

// These ids are restored as int32_t stacks. A saved int amount comes back only if
// RestorePlayerInventoryItems asks for its id, so a new counter left out of the lists there stays
// in the save without becoming an item.
constexpr std::string_view CounterIds[] = {
    "singularity",
    "orbiting-attackers-hired-count",
    "researchers-hired-count",
    "operators-hired-count",
    "attacker-drones",
    "attacker-drones-hired-count",
    "rocket-hub-engineer",
    "rocket-hub-engineer-hired-count",
    "sanctuary-preacher",
    "sanctuary-preacher-hired-count",
    "kinetic-striker-reloader",
    "kinetic-striker-reloader-hired-count",
    "asteroid-drill-driller",
    "asteroid-drill-driller-hired-count",
    "laser-gunner",
    "laser-gunner-hired-count",
    "solar-mirror-glazier",
    "solar-mirror-glazier-hired-count",
    "anti-matter-reactor-technician",
    "anti-matter-reactor-technician-hired-count",
    "hero-xp",
    "rocket-xp",
};

}  // namespace

std::vector<InventoryItem> RestorePlayerInventoryItems(const InventorySaveData& saveData,
                                                       std::span<const std::string> heroIds) {
    std::vector<InventoryItem> items;
    const auto intStack = [&](std::string id) {
        items.emplace_back(CreateStackableItem<int32_t>(std::move(id), saveData.intStackableItemAmounts));
    };
    // The lookup comes before the id is moved into the stack. An id missing from the save still
    // gives a stack, with a default amount.
    const auto bigNumberStack = [&](std::string id) {
        const auto found = saveData.bigNumberStackableItemAmounts.find(id);
        BigDouble amount =
            found == saveData.bigNumberStackableItemAmounts.end() ? BigDouble() : ToBigNumber(found->second);
        items.emplace_back(StackableInventoryItem<BigDouble>(std::move(id), amount));
    };
    intStack("hard-currency");
    for (const char* id : {"soft-currency", "shards", "knowledge"}) bigNumberStack(id);
    for (const char* id : {"researchers", "orbiting-attackers", "operators"}) intStack(id);
    bigNumberStack("energy");
    for (std::string_view id : CounterIds) intStack(std::string(id));
    // A hero id "abc" asks for the stack "hero-shard-abc".
    for (const std::string& heroId : heroIds) intStack("hero-shard-" + heroId);
    for (std::string_view id : crafting_rarities::AllCraftingItemIds) intStack(std::string(id));
    for (const std::string& id : saveData.simpleInventoryItemIds) items.emplace_back(SimpleInventoryItem(id));
    return items;
}

InventorySaveDataController::InventorySaveDataController(std::shared_ptr<InventorySaveData> saveData,
                                                         std::shared_ptr<IInventoryItemCollection> inventory)
    : SaveDataController(std::move(saveData)), inventory_(std::move(inventory)) {}

void InventorySaveDataController::Initialize() {
    for (const auto& stack : inventory_->GetStackableItems<BigDouble>()) Mirror<BigDouble>(stack.Id());
    for (const auto& stack : inventory_->GetStackableItems<int32_t>()) Mirror<int32_t>(stack.Id());
    // A set, not a search of the list per item: every saved id is an item, so that would be quadratic in the save.
    std::unordered_set<std::string> recorded(SaveData().simpleInventoryItemIds.begin(),
                                             SaveData().simpleInventoryItemIds.end());
    for (const InventoryItem& item : inventory_->Items()) {
        // Testing for a unique item first keeps stack ids out of the set. The insert then both
        // checks and marks: with "a" saved and items "a" and "b", only "b" is recorded.
        if (item.AsUnique() != nullptr && recorded.insert(item.Id()).second) RecordUnique(item.Id());
    }
    // The handlers capture this, so the subscriptions must end before the controller does; Dispose
    // ends them.
    disposables_ += inventory_->ObserveAdd().Subscribe([this](const InventoryChange& change) { OnItemAdded(change); });
    disposables_ +=
        inventory_->ObserveRemove().Subscribe([this](const InventoryChange& change) { OnItemRemoved(change); });
    SetIsInitialized(true);
}

// The id set is emptied together with the subscriptions. An id left behind would make OnItemAdded
// skip a stack that no longer has a subscription.
void InventorySaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
    subscribeStackableItemIds_.clear();
}

template <StackAmount T>
void InventorySaveDataController::Mirror(const std::string& id) {
    subscribeStackableItemIds_.insert(id);
    // The handler outlives this call, so it keeps its own copy of the id.
    disposables_ += inventory_->GetStackableItemAmount<T>(id).Subscribe([this, id](const T& amount) {
        OnSaveDataChanged(amount, [this, &id](const T& value) {
            if constexpr (std::is_same_v<T, BigDouble>) {
                SaveData().bigNumberStackableItemAmounts[id] = ToSaveableBigNumber(value);
            } else {
                SaveData().intStackableItemAmounts[id] = value;
            }
            // The mark is only ever set here: a stack that goes from 5 to 0 is saved as 0 but
            // still counts as once owned.
            if (value > T{}) SaveData().hasOwnedItem[id] = true;
        });
    });
}

void InventorySaveDataController::OnItemAdded(const InventoryChange& change) {
    const InventoryItem& item = change.item;
    // A stack already mirrored reports its new amount through its property, so only a stack seen
    // for the first time needs a subscription.
    if (subscribeStackableItemIds_.contains(item.Id())) return;
    if (item.AsStack<BigDouble>() != nullptr) {
        Mirror<BigDouble>(item.Id());
    } else if (item.AsStack<int32_t>() != nullptr) {
        Mirror<int32_t>(item.Id());
    } else if (item.AsUnique() != nullptr) {
        RecordUnique(item.Id());
    }
}

void InventorySaveDataController::OnItemRemoved(const InventoryChange& change) {
    // Only unique items are taken off a list here; a stack's amount is written by its mirror. The
    // owned mark stays in both cases.
    if (change.item.AsUnique() != nullptr) {
        auto& ids = SaveData().simpleInventoryItemIds;
        const auto found = std::ranges::find(ids, change.item.Id());
        if (found != ids.end()) ids.erase(found);
    }
    Save();
}

// The id is appended without looking for a repeat; Initialize filters repeats with its set before
// calling.
void InventorySaveDataController::RecordUnique(const std::string& id) {
    SaveData().simpleInventoryItemIds.push_back(id);
    SaveData().hasOwnedItem[id] = true;
    Save();
}

}  // namespace px::inventory
