/*
 * Pays from the player's inventory and, on a shortage, awaits the handler found by item id and key
 * before it tries to pay. Both TryRemove overloads start a static coroutine in scope_ and move
 * their arguments in as values, so that these outlive the waits. The two coroutines share
 * HandleShortage, which works out the missing amount and picks the handler, and Acquired, which
 * decides from the outcome and the mode whether the payment goes on.
 */
#include "common/inventory/insufficient_amount_handler_controller.h"

#include <span>
#include <stdexcept>
#include <utility>

namespace px::inventory {

namespace {

// A miss at either level gives null and adds no entry to the maps. Their transparent std::less<>
// lets a string_view be looked up without building a std::string first.
template <StackAmount T>
InsufficientAmountHandlerPtr<T> Find(const InsufficientAmountHandlerLookup<T>& lookups, std::string_view itemId,
                                     std::string_view key) {
    const auto byKey = lookups.find(itemId);
    if (byKey == lookups.end()) return nullptr;
    const auto handler = byKey->second.find(key);
    return handler == byKey->second.end() ? nullptr : handler->second;
}

// Both conditions are needed: in the mode None the handler still runs, but even
// AcquiredEnoughCurrency then ends the payment with false.
bool Acquired(InsufficientAmountHandlerOutcome outcome, InsufficientAmountHandlerMode mode) {
    return outcome == InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency &&
           mode == InsufficientAmountHandlerMode::Retry;
}

}  // namespace

InsufficientAmountHandlerController::InsufficientAmountHandlerController(
    std::shared_ptr<IInventoryItemCollection> playerInventory, InsufficientAmountHandlerLookup<float> floatLookups,
    InsufficientAmountHandlerLookup<int32_t> intLookups, InsufficientAmountHandlerLookup<BigDouble> bigNumberLookups)
    : playerInventory_(std::move(playerInventory)),
      floatLookups_(std::move(floatLookups)),
      intLookups_(std::move(intLookups)),
      bigNumberLookups_(std::move(bigNumberLookups)) {}

tasks::Task<bool> InsufficientAmountHandlerController::TryRemove(InventoryItem item, std::string key, std::string sink,
                                                                 InsufficientAmountHandlerMode mode) {
    return scope_.Start(&InsufficientAmountHandlerController::RemoveItem, this, std::move(item), std::move(key),
                        std::move(sink), mode);
}

tasks::Task<bool> InsufficientAmountHandlerController::TryRemove(std::vector<InventoryItem> items, std::string key,
                                                                 std::string sink, InsufficientAmountHandlerMode mode) {
    return scope_.Start(&InsufficientAmountHandlerController::RemoveItems, this, std::move(items), std::move(key),
                        std::move(sink), mode);
}

InsufficientAmountHandlerPtr<float> InsufficientAmountHandlerController::GetFloatHandler(std::string_view itemId,
                                                                                         std::string_view key) const {
    return Find(floatLookups_, itemId, key);
}

InsufficientAmountHandlerPtr<int32_t> InsufficientAmountHandlerController::GetIntHandler(std::string_view itemId,
                                                                                         std::string_view key) const {
    return Find(intLookups_, itemId, key);
}

InsufficientAmountHandlerPtr<BigDouble> InsufficientAmountHandlerController::GetBigNumberHandler(
    std::string_view itemId, std::string_view key) const {
    return Find(bigNumberLookups_, itemId, key);
}

tasks::Task<bool> InsufficientAmountHandlerController::RemoveItem(InsufficientAmountHandlerController* self,
                                                                  InventoryItem item, std::string key, std::string sink,
                                                                  InsufficientAmountHandlerMode mode) {
    // An affordable item reaches no handler in either mode, even if the removal itself then
    // returns false.
    if (self->playerInventory_->CanAfford(item)) co_return self->playerInventory_->TryRemove(item, sink);
    const InsufficientAmountHandlerOutcome outcome = co_await self->HandleShortage(item, key);
    // The inventory may have changed while the handler waited: the removal decides.
    if (!Acquired(outcome, mode)) co_return false;
    // Tried once more only: if the item is still short, the result is false and the handler is not
    // asked again.
    co_return self->playerInventory_->TryRemove(item, sink);
}

tasks::Task<bool> InsufficientAmountHandlerController::RemoveItems(InsufficientAmountHandlerController* self,
                                                                   std::vector<InventoryItem> items, std::string key,
                                                                   std::string sink,
                                                                   InsufficientAmountHandlerMode mode) {
    // Nothing is removed inside this loop, so an early return leaves the whole list unpaid. Each
    // entry is tested alone: with 100 held, two entries of 60 of the same id both pass here, and
    // their sum of 120 is met only by the removal at the end.
    for (const InventoryItem& item : items) {
        if (self->playerInventory_->CanAfford(item)) continue;
        const InsufficientAmountHandlerOutcome outcome = co_await self->HandleShortage(item, key);
        if (!Acquired(outcome, mode)) co_return false;
    }
    // Entries of one id are added up only here, and an earlier handler's gain may have been spent meanwhile: the
    // list is paid as a whole or not at all.
    co_return self->playerInventory_->TryRemove(std::span<const InventoryItem>(items), sink);
}

// Not a coroutine itself: it starts the handler and returns that task, so the item reference and
// the key view are read only before it returns. The throw for an item that is no stack surfaces in
// the calling coroutine and fails its task.
tasks::Task<InsufficientAmountHandlerOutcome> InsufficientAmountHandlerController::HandleShortage(
    const InventoryItem& item, std::string_view key) const {
    const auto handle = [&]<StackAmount T>(const StackableInventoryItem<T>& stack,
                                           const InsufficientAmountHandlerPtr<T>& handler) {
        // No handler under this id and key gives a finished task with None, which Acquired turns
        // down in both modes.
        if (!handler) {
            return tasks::Task<InsufficientAmountHandlerOutcome>::FromResult(InsufficientAmountHandlerOutcome::None);
        }
        // The handler is asked for the difference only: a price of 100 with 30 held gives 70, and
        // without a stack the full 100. The amount is fixed here and does not follow the inventory
        // while the handler waits.
        const std::optional<StackableInventoryItem<T>> held = playerInventory_->GetStackableItem<T>(stack.Id());
        return handler->Handle(held ? T(stack.Amount() - held->Amount()) : stack.Amount());
    };
    // The stack's amount type alone selects the lookup, so a handler stored for an id among the
    // float ones is not found for an int32_t stack of that id.
    if (const auto* stack = item.AsStack<int32_t>()) return handle(*stack, GetIntHandler(stack->Id(), key));
    if (const auto* stack = item.AsStack<float>()) return handle(*stack, GetFloatHandler(stack->Id(), key));
    if (const auto* stack = item.AsStack<BigDouble>()) return handle(*stack, GetBigNumberHandler(stack->Id(), key));
    throw std::logic_error("No handler for type SimpleInventoryItem");
}

}  // namespace px::inventory
