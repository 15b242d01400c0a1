#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/inventory/inventory_item_collection_layer.h"
#include "common/inventory/reward_presentation_data.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"

namespace px::inventory {

// Notices crafting items, and items whose id is a known equipment id, as they arrive with an amount above zero,
// and at the end of the frame shows everything noticed in that frame as one sequence: one "Congrats!" entry per
// id, amounts summed. Every item passes down unchanged, presented or not.
class SequentialRewardPresenterInventoryDecorator final : public InventoryItemCollectionLayer,
                                                          public dependency_injection::IDisposable {
public:
    static constexpr std::string_view GenericRewardTitle = "Congrats!";

    SequentialRewardPresenterInventoryDecorator(std::shared_ptr<IInventoryItemCollection> decorated,
                                                std::shared_ptr<ISequentialRewardsPopUpController> rewardsPopUp,
                                                std::unordered_set<std::string> equipmentIds);

    // Whether an addition of this item is shown.
    bool ShouldPresent(const InventoryItem& item) const;

    // Drops a pending presentation.
    void Dispose() override;

protected:
    void AddItem(const InventoryItem& item, std::string_view faucet) override;

private:
    tasks::Task<> PresentRewardsEndOfFrame();

    InventoryItemCollection rewardsToPresent_;
    std::optional<tasks::CancellationSource> cancellation_;
    std::shared_ptr<ISequentialRewardsPopUpController> rewardsPopUp_;
    std::unordered_set<std::string> equipmentIds_;
    // Last, so that a pending presentation ends before what it uses.
    tasks::Scope scope_;
};

}  // namespace px::inventory
