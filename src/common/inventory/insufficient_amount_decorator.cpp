/*
 * Tests whether a single item can be afforded before removing it. An affordable one goes to the
 * inner collection, whose answer is returned as it is; a short one ends in a text and false.
 */
#include "common/inventory/insufficient_amount_decorator.h"

#include <utility>

#include "core/text/composite_format.h"

namespace px::inventory {

InventoryItemCollectionInsufficientAmountDecorator::InventoryItemCollectionInsufficientAmountDecorator(
    std::shared_ptr<IInventoryItemCollection> decorated, std::function<void(const std::string&)> showText,
    std::shared_ptr<const IInventoryItemPresentationProvider> presentationProvider, std::string format)
    : InventoryItemCollectionLayer(std::move(decorated)),
      showText_(std::move(showText)),
      presentationProvider_(std::move(presentationProvider)),
      format_(std::move(format)) {}

bool InventoryItemCollectionInsufficientAmountDecorator::RemoveItem(const InventoryItem& item, std::string_view sink) {
    if (Inner().CanAfford(item)) return Inner().TryRemove(item, sink);
    // Built before showText_ is tested, so a type without a presentation throws even when there is
    // nowhere to show the text.
    const std::string text = text::Format(format_, {presentationProvider_->GetConfig(item.TypeId()).plural});
    if (showText_) showText_(text);
    return false;
}

}  // namespace px::inventory
