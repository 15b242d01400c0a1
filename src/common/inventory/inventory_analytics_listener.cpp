/*
 * Turns changes of chosen inventory stacks into analytics events. Initialize takes each stack's
 * starting amount and subscribes one handler for it to the inventory's add and remove streams; the
 * handler remembers the last amount it saw and passes the difference to SendCurrencyEvent. A
 * second Initialize without a Dispose in between would subscribe again and report each change
 * twice.
 */
#include "common/inventory/inventory_analytics_listener.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/rx/combine.h"

namespace px::inventory {

namespace {

float Difference(float a, float b) {
    return std::fabs(a - b);
}

// Exact even where the int difference would overflow.
float Difference(int32_t a, int32_t b) {
    // Widened before subtracting: 2147483647 and -1 differ by 2147483648, which an int32_t cannot
    // hold.
    return static_cast<float>(std::llabs(static_cast<int64_t>(a) - static_cast<int64_t>(b)));
}

}  // namespace

InventoryItemCollectionAnalyticsListener::InventoryItemCollectionAnalyticsListener(
    std::shared_ptr<IInventoryItemCollection> playerInventory,
    std::shared_ptr<analytics::IAnalyticsService> analyticsService, std::set<std::string, std::less<>> itemsToObserve)
    : playerInventory_(std::move(playerInventory)),
      analyticsService_(std::move(analyticsService)),
      itemsToObserve_(std::move(itemsToObserve)) {}

void InventoryItemCollectionAnalyticsListener::Initialize() {
    for (const auto& stack : playerInventory_->GetStackableItems<float>()) {
        if (itemsToObserve_.contains(stack.Id())) ObserveStackableItemChanges(stack.Id(), stack.Amount());
    }
    for (const auto& stack : playerInventory_->GetStackableItems<int32_t>()) {
        if (itemsToObserve_.contains(stack.Id())) ObserveStackableItemChanges(stack.Id(), stack.Amount());
    }
}

void InventoryItemCollectionAnalyticsListener::Dispose() {
    // The handlers capture this, so their subscriptions must end before the listener does.
    disposables_.Clear();
}

template <typename T>
void InventoryItemCollectionAnalyticsListener::ObserveStackableItemChanges(const std::string& id, T amount) {
    // The streams are used rather than the amount property because only a change carries the tag
    // sent as the source.
    auto changes = rx::Merge(playerInventory_->ObserveAdd(), playerInventory_->ObserveRemove());
    disposables_ +=
        changes.Where([id](const InventoryChange& change) { return change.item.Id() == id; })
            .Subscribe([this, id, previousItemAmount = amount](const InventoryChange& change) mutable {
                const T current = playerInventory_->GetStackableItemAmount<T>(id).Value();
                // Nothing moved for this stack: a zero amount, another kind of item under the same
                // id, or a change already counted. If an earlier subscriber answers +5 on 10 with
                // a nested +3, the nested event comes here first and reports 8; the outer one then
                // finds 18 again and stops.
                if (current == previousItemAmount) return;
                const std::string_view suffix =
                    current > previousItemAmount ? CurrencyAddedEventName : CurrencyRemovedEventName;
                SendCurrencyEvent(id + std::string(suffix), Difference(current, previousItemAmount), change.tag);
                previousItemAmount = current;
            });
}

void InventoryItemCollectionAnalyticsListener::SendCurrencyEvent(std::string_view eventName, float amount,
                                                                 std::string_view source) {
    std::string name(eventName);
    for (char& c : name) {
        if (c == '-' || c == ' ') c = '_';
    }
    const analytics::AnalyticsAttributes attributes{{"amount", amount}, {"source", std::string(source)}};
    analyticsService_->LogEvent(name, attributes);
}

}  // namespace px::inventory
