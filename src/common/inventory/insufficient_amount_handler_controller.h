#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/inventory/insufficient_amount_handler.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::inventory {

// From item id to a key the caller chooses (the place that asks for the payment, say) to the handler of that
// amount type.
template <StackAmount T>
using InsufficientAmountHandlerLookup =
    std::map<std::string, std::map<std::string, InsufficientAmountHandlerPtr<T>, std::less<>>, std::less<>>;

// Pays from the player's inventory and, where it falls short, lets the handler registered for the item and the
// key answer the shortage; in the mode Retry a handler that got the missing amount lets the payment be tried
// again. Every task completes with whether the payment was made; nothing is removed otherwise. Main thread only.
class IInsufficientAmountHandlerController {
public:
    virtual ~IInsufficientAmountHandlerController() = default;

    template <StackAmount T>
    tasks::Task<bool> TryRemove(std::string itemId, T amount, std::string key, std::string sink = {},
                                InsufficientAmountHandlerMode mode = InsufficientAmountHandlerMode::None) {
        return TryRemove(InventoryItem(StackableInventoryItem<T>(std::move(itemId), std::move(amount))), std::move(key),
                         std::move(sink), mode);
    }
    // A short unique item has no handler: the task fails with std::logic_error.
    virtual tasks::Task<bool> TryRemove(InventoryItem item, std::string key, std::string sink = {},
                                        InsufficientAmountHandlerMode mode = InsufficientAmountHandlerMode::None) = 0;
    // Each short entry is handled on its own, in order; the first that stays short ends the call. Then the whole
    // list is paid at once, or nothing.
    virtual tasks::Task<bool> TryRemove(std::vector<InventoryItem> items, std::string key, std::string sink = {},
                                        InsufficientAmountHandlerMode mode = InsufficientAmountHandlerMode::None) = 0;

    // The handler stored for the id and the key, or null.
    virtual InsufficientAmountHandlerPtr<float> GetFloatHandler(std::string_view itemId,
                                                                std::string_view key) const = 0;
    virtual InsufficientAmountHandlerPtr<int32_t> GetIntHandler(std::string_view itemId,
                                                                std::string_view key) const = 0;
    virtual InsufficientAmountHandlerPtr<BigDouble> GetBigNumberHandler(std::string_view itemId,
                                                                        std::string_view key) const = 0;
};

class InsufficientAmountHandlerController final : public IInsufficientAmountHandlerController {
public:
    InsufficientAmountHandlerController(std::shared_ptr<IInventoryItemCollection> playerInventory,
                                        InsufficientAmountHandlerLookup<float> floatLookups,
                                        InsufficientAmountHandlerLookup<int32_t> intLookups,
                                        InsufficientAmountHandlerLookup<BigDouble> bigNumberLookups);

    using IInsufficientAmountHandlerController::TryRemove;
    // A shortage without a registered handler completes with false.
    tasks::Task<bool> TryRemove(InventoryItem item, std::string key, std::string sink = {},
                                InsufficientAmountHandlerMode mode = InsufficientAmountHandlerMode::None) override;
    tasks::Task<bool> TryRemove(std::vector<InventoryItem> items, std::string key, std::string sink = {},
                                InsufficientAmountHandlerMode mode = InsufficientAmountHandlerMode::None) override;

    InsufficientAmountHandlerPtr<float> GetFloatHandler(std::string_view itemId, std::string_view key) const override;
    InsufficientAmountHandlerPtr<int32_t> GetIntHandler(std::string_view itemId, std::string_view key) const override;
    InsufficientAmountHandlerPtr<BigDouble> GetBigNumberHandler(std::string_view itemId,
                                                                std::string_view key) const override;

private:
    static tasks::Task<bool> RemoveItem(InsufficientAmountHandlerController* self, InventoryItem item, std::string key,
                                        std::string sink, InsufficientAmountHandlerMode mode);
    static tasks::Task<bool> RemoveItems(InsufficientAmountHandlerController* self, std::vector<InventoryItem> items,
                                         std::string key, std::string sink, InsufficientAmountHandlerMode mode);
    // Starts the handler for a short item; a missing stack counts as zero held.
    tasks::Task<InsufficientAmountHandlerOutcome> HandleShortage(const InventoryItem& item, std::string_view key) const;

    std::shared_ptr<IInventoryItemCollection> playerInventory_;
    InsufficientAmountHandlerLookup<float> floatLookups_;
    InsufficientAmountHandlerLookup<int32_t> intLookups_;
    InsufficientAmountHandlerLookup<BigDouble> bigNumberLookups_;
    // Last, so that pending payments end before what they use.
    tasks::Scope scope_;
};

using InsufficientAmountHandlerControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IInsufficientAmountHandlerController>>;

}  // namespace px::inventory
