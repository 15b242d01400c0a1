#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/inventory/inventory_item_collection_layer.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subject.h"

namespace px::inventory_crates {

// One kind of crate, matched against the type id of added items.
class IInventoryCrateController {
public:
    virtual ~IInventoryCrateController() = default;
    virtual const std::string& Id() const = 0;
    // Asked afresh every time a crate of this kind is opened or merged.
    virtual std::vector<inventory::InventoryItem> GetRewards() const = 0;
    // Whether this crate's rewards may join the open crate `other`.
    virtual bool CanBeMergedInto(const IInventoryCrateController& other) const = 0;
};

// Turns added crates into claimable rewards instead of storing them. One crate is open at a time; a crate from the
// same faucet that may merge into the open one adds its rewards to it, any other waits in line and opens once the
// rewards before it are claimed. ClaimRewards adds the claimable rewards to the inner inventory (not through this
// layer, so a crate among them is stored, not opened). Main thread only.
class CrateInventoryDecorator final : public inventory::InventoryItemCollectionLayer {
public:
    using CrateController = std::shared_ptr<const IInventoryCrateController>;

    // Throws std::invalid_argument for two controllers of one id.
    CrateInventoryDecorator(std::shared_ptr<inventory::IInventoryItemCollection> decorated,
                            std::span<const CrateController> crateControllers);

    // The rewards of the open crate and those merged into it, in the order received.
    const rx::ReactiveList<inventory::InventoryItem>& ClaimableRewards() const { return claimableRewards_; }
    // Nothing while no crate is open.
    void ClaimRewards();
    rx::Observable<CrateController> OnCrateOpened() const { return onCrateOpened_.AsObservable(); }
    rx::Observable<CrateController> OnCrateMerged() const { return onCrateMerged_.AsObservable(); }

protected:
    // A crate given as an int stack opens once per unit (none for 0 or less), as any other item once. Everything
    // else passes down. A controller's error passes to the caller, the crate already open.
    void AddItem(const inventory::InventoryItem& item, std::string_view faucet) override;

private:
    struct QueuedCrate {
        CrateController crate;
        std::string faucet;
    };

    void OpenOne(const CrateController& crate, std::string_view faucet);
    void Open(CrateController crate, std::string faucet);
    void AppendRewards(const IInventoryCrateController& crate);

    std::unordered_map<std::string, CrateController> crateControllers_;
    rx::ReactiveList<inventory::InventoryItem> claimableRewards_;
    std::deque<QueuedCrate> crateQueue_;
    CrateController currentCrate_;
    // Empty when the crate came without one, or none is open.
    std::string currentFaucet_;
    rx::Subject<CrateController> onCrateOpened_;
    rx::Subject<CrateController> onCrateMerged_;
};

}  // namespace px::inventory_crates
