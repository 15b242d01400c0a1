#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/rx/subscription.h"
#include "sdk/analytics/analytics_service.h"

namespace px::inventory {

// Reports every rise and fall of chosen float and int stacks as the event id + "_added" or id + "_removed" ("-"
// and " " turned into "_") with the attributes "amount" (the size of the change) and "source" (the change's
// faucet or sink, "" for none). Big-number stacks and unique items are never reported.
class InventoryItemCollectionAnalyticsListener final : public initializables::IInitializable,
                                                       public dependency_injection::IDisposable {
public:
    static constexpr std::string_view CurrencyAddedEventName = "_added";
    static constexpr std::string_view CurrencyRemovedEventName = "_removed";

    InventoryItemCollectionAnalyticsListener(std::shared_ptr<IInventoryItemCollection> playerInventory,
                                             std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                                             std::set<std::string, std::less<>> itemsToObserve);

    // Observes the chosen stacks present now; an id without a stack then is never reported.
    void Initialize() override;
    void Dispose() override;

    void SendCurrencyEvent(std::string_view eventName, float amount, std::string_view source);

private:
    template <typename T>
    void ObserveStackableItemChanges(const std::string& id, T amount);

    std::shared_ptr<IInventoryItemCollection> playerInventory_;
    std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
    std::set<std::string, std::less<>> itemsToObserve_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::inventory
