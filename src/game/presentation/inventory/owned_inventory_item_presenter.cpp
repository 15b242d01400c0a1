/*
 * Shows a live owned amount, reduced by what flying icons have yet to deliver. A new id is looked
 * up in the inventory, its stack type selects the PresentOwned instance, and that feeds a stream
 * of AmountShown results to the amount presenter. The model subscriptions own the clean-up, so the
 * feed ends together with the model.
 */
#include "game/presentation/inventory/owned_inventory_item_presenter.h"

#include <cmath>
#include <utility>

#include "core/log/log.h"
#include "core/rx/combine.h"

namespace px::inventory::presentation {

float AmountShown(int32_t owned, float outstanding) {
    if (outstanding == 0) return static_cast<float>(owned);
    // With 10 owned, 0.0001 outstanding rounds to 0 and shows 10, and 2.9999 rounds to 3 and shows
    // 7. The subtraction is done in 64 bits so that it cannot overflow int32_t.
    const int64_t inFlight = std::llround(static_cast<double>(outstanding));
    return static_cast<float>(static_cast<int64_t>(owned) - inFlight);
}

float AmountShown(float owned, float outstanding) {
    return outstanding == 0 ? owned : owned - outstanding;
}

BigDouble AmountShown(const BigDouble& owned, float outstanding) {
    return outstanding == 0 ? owned : owned - BigDouble(outstanding);
}

OwnedInventoryItemPresenter::OwnedInventoryItemPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      inventory_(std::move(settings.inventory)),
      flyingIconsPresenter_(std::move(settings.flyingIconsPresenter)),
      presenter_(std::move(settings.presenter)) {}

template <StackAmount T>
void OwnedInventoryItemPresenter::PresentOwned(IInventoryItemCollection& inventory, const std::string& itemId) {
    // T must be the type the stack really has, which OnModelChanged checks first. For an int stack
    // the shown type is float, because that is what AmountShown returns.
    const rx::ReadOnlyProperty<T>& owned = inventory.GetStackableItemAmount<T>(itemId);
    using Shown = decltype(AmountShown(T{}, 0.0f));
    if (!flyingIconsPresenter_) {
        presenter_.Present(itemId, owned.AsObservable().Select([](const T& amount) { return AmountShown(amount, 0); }));
        return;
    }
    // Either source triggers a redraw. If a reward of 10 raises 50 to 60 while 10 is in flight,
    // the counter stays at 50, then climbs as the outstanding amount falls, with no further
    // inventory change.
    presenter_.Present(itemId, rx::CombineLatest(owned, flyingIconsPresenter_->TotalOutstandingAmount())
                                   .Select([](const T& amount, float outstanding) -> Shown {
                                       return AmountShown(amount, outstanding);
                                   }));
}

void OwnedInventoryItemPresenter::OnModelChanged(const std::string& itemId) {
    if (itemId.empty()) return;
    const auto inventory = inventory_ ? inventory_.Value() : nullptr;
    if (!inventory) {
        log::Warning("No inventory to show the owned amount of {}", itemId);
        return;
    }
    const std::optional<InventoryItem> item = inventory->GetItem(itemId);
    if (!item) {
        log::Warning("The inventory holds no {} to show", itemId);
        return;
    }
    // The type is probed once per model. A unique item has no amount to follow, so it is drawn
    // once as 1.
    if (item->AsStack<int32_t>()) {
        PresentOwned<int32_t>(*inventory, itemId);
    } else if (item->AsStack<float>()) {
        PresentOwned<float>(*inventory, itemId);
    } else if (item->AsStack<BigDouble>()) {
        PresentOwned<BigDouble>(*inventory, itemId);
    } else {
        presenter_.Present(*item);
    }
    // Disposing this ends the amount feed and empties the texts. The early returns above present
    // nothing and so register nothing.
    ModelSubscriptions() += presenter_.ClearOnDispose();
}

}  // namespace px::inventory::presentation
