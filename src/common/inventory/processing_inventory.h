#pragma once

#include <memory>
#include <span>
#include <vector>

#include "common/inventory/inventory_item_collection_layer.h"
#include "common/processing_pipelines/processing_pipeline.h"

namespace px::inventory {

using InventoryItemListPipeline = processing_pipelines::IProcessingPipeline<std::vector<InventoryItem>>;

// Lets features transform what is added: each added item runs alone through a pipeline of item lists, and
// whatever list comes out is added instead, each item with the caller's faucet. Removals, reads and events pass
// through untouched.
class ProcessingInventory final : public InventoryItemCollectionLayer {
public:
    ProcessingInventory(std::shared_ptr<IInventoryItemCollection> decorated,
                        std::shared_ptr<InventoryItemListPipeline> processingPipeline);

    // Where features register and remove their processors.
    InventoryItemListPipeline& ProcessingPipeline() const { return *pipeline_; }

    // What adding the item would add. Valid until the next Process or Add on this layer.
    std::span<const InventoryItem> Process(const InventoryItem& item);
    // The pipeline's result for the items together; nothing is added.
    std::span<const InventoryItem> Process(std::span<const InventoryItem> items);

protected:
    // A processor's error passes to the caller; thrown before delivery, nothing is added.
    void AddItem(const InventoryItem& item, std::string_view faucet) override;

private:
    std::shared_ptr<InventoryItemListPipeline> pipeline_;
    // One working list serves every call.
    std::vector<InventoryItem> items_;
};

}  // namespace px::inventory
