#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/inventory/inventory_item_collection_layer.h"
#include "common/inventory/inventory_item_presentation_provider.h"

namespace px::inventory {

// The outermost layer of a player's inventory: a removal that cannot be paid is refused and the player told so
// with `format` ("Not enough {0}") filled with the item type's plural name. Everything else passes unchanged.
// A list of several items is tested as a whole first and refused without a text; a list of one goes through the
// single-item removal, so its shortage is told.
class InventoryItemCollectionInsufficientAmountDecorator final : public InventoryItemCollectionLayer {
public:
    // showText: where the refusal text goes, the overlay text controller's Add in the game.
    InventoryItemCollectionInsufficientAmountDecorator(
        std::shared_ptr<IInventoryItemCollection> decorated, std::function<void(const std::string&)> showText,
        std::shared_ptr<const IInventoryItemPresentationProvider> presentationProvider, std::string format);

protected:
    // A shortage returns false with one text and removes nothing; otherwise the inner result. A type without a
    // presentation throws std::out_of_range before any text is shown.
    bool RemoveItem(const InventoryItem& item, std::string_view sink) override;

private:
    std::function<void(const std::string&)> showText_;
    std::shared_ptr<const IInventoryItemPresentationProvider> presentationProvider_;
    std::string format_;
};

}  // namespace px::inventory
