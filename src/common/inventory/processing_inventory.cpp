#include "common/inventory/processing_inventory.h"

#include <utility>

namespace px::inventory {

ProcessingInventory::ProcessingInventory(std::shared_ptr<IInventoryItemCollection> decorated,
                                         std::shared_ptr<InventoryItemListPipeline> processingPipeline)
    : InventoryItemCollectionLayer(std::move(decorated)), pipeline_(std::move(processingPipeline)) {
    items_.reserve(1);
}

std::span<const InventoryItem> ProcessingInventory::Process(const InventoryItem& item) {
    items_.clear();
    items_.push_back(item);
    pipeline_->ProcessInPlace(items_);
    return items_;
}

std::span<const InventoryItem> ProcessingInventory::Process(std::span<const InventoryItem> items) {
    items_.assign(items.begin(), items.end());
    pipeline_->ProcessInPlace(items_);
    return items_;
}

void ProcessingInventory::AddItem(const InventoryItem& item, std::string_view faucet) {
    Process(item);
    // Delivered from a list of its own, so that an addition made by a listener of the inner inventory cannot
    // change the list under the loop; the working list gets its storage back afterwards.
    std::vector<InventoryItem> batch = std::exchange(items_, {});
    try {
        for (const InventoryItem& added : batch) Inner().Add(added, faucet);
    } catch (...) {
        items_ = std::move(batch);
        throw;
    }
    items_ = std::move(batch);
}

}  // namespace px::inventory
