/*
 * Declares the purchase confirmation shared by two sides: game code that awaits an answer, and a
 * pop-up that shows the values and reports the player's choice. The requester calls
 * AwaitPurchaseConfirmation and holds the task, while the pop-up reads the properties and calls
 * ConfirmPurchase or CancelPurchase. The implementation keeps a single pending request, which ties
 * the two together.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/task.h"

namespace px::purchase_confirmation {

using OptionalItem = std::optional<inventory::InventoryItem>;
using OptionalItems = std::optional<std::vector<inventory::InventoryItem>>;

// A confirm-or-cancel pop-up for spending one item on something shown beside it. The values are empty while no
// confirmation is pending.
class IPurchaseConfirmationPopUpController {
public:
    // Ready-made titles for callers to pass in; the controller does not choose between them by the
    // number of rewards.
    static constexpr std::string_view BuySingleItemTitle = "Buy Item";
    static constexpr std::string_view BuyMultipleItemsTitle = "Buy Items";

    virtual ~IPurchaseConfirmationPopUpController() = default;

    // Each answers true only when the player confirmed and the cost could be removed (tagged with `sinkName`).
    // A second call while one is pending fails with std::logic_error.
    virtual tasks::Task<bool> AwaitPurchaseConfirmation(inventory::InventoryItem cost, inventory::InventoryItem reward,
                                                        std::string title, std::string sinkName) = 0;
    // The list is passed on as given: an empty one shows up in Rewards as a present but empty
    // list, not as nullopt.
    virtual tasks::Task<bool> AwaitPurchaseConfirmation(inventory::InventoryItem cost,
                                                        std::vector<inventory::InventoryItem> rewards,
                                                        std::string title, std::string sinkName) = 0;
    // For a reward that is described, not listed: Rewards stays without a value and RewardText
    // carries the description.
    virtual tasks::Task<bool> AwaitPurchaseConfirmation(inventory::InventoryItem cost, std::string rewardText,
                                                        std::string title, std::string sinkName) = 0;
    // Set first when a confirmation starts, so a subscriber reacting to it may still find the
    // other three properties empty.
    virtual const rx::ReadOnlyProperty<OptionalItem>& Cost() const = 0;
    // Has no value while idle, but also during a confirmation that only has a reward text, so test
    // Cost to tell whether one is running.
    virtual const rx::ReadOnlyProperty<OptionalItems>& Rewards() const = 0;
    virtual const rx::ReadOnlyProperty<std::string>& Title() const = 0;
    // Stays empty for confirmations that list their rewards as items.
    virtual const rx::ReadOnlyProperty<std::string>& RewardText() const = 0;
    // Both throw std::logic_error "No purchase confirmation is in progress." while none is pending.
    virtual void CancelPurchase() = 0;
    // The cost is taken at this moment, not when the confirmation was requested, so the stock may
    // have changed in between. The pop-up closes even if the removal fails.
    virtual void ConfirmPurchase() = 0;
};

// Loads its pop-up's scene for each confirmation and unloads it once answered.
class PurchaseConfirmationPopUpController final : public IPurchaseConfirmationPopUpController {
public:
    PurchaseConfirmationPopUpController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                        std::shared_ptr<scene_management::ISceneLoader> sceneLoader);

    tasks::Task<bool> AwaitPurchaseConfirmation(inventory::InventoryItem cost, inventory::InventoryItem reward,
                                                std::string title, std::string sinkName) override;
    tasks::Task<bool> AwaitPurchaseConfirmation(inventory::InventoryItem cost,
                                                std::vector<inventory::InventoryItem> rewards, std::string title,
                                                std::string sinkName) override;
    tasks::Task<bool> AwaitPurchaseConfirmation(inventory::InventoryItem cost, std::string rewardText,
                                                std::string title, std::string sinkName) override;
    // The getters return references to members, so they are valid only as long as the controller
    // lives.
    const rx::ReadOnlyProperty<OptionalItem>& Cost() const override { return cost_; }
    const rx::ReadOnlyProperty<OptionalItems>& Rewards() const override { return rewards_; }
    const rx::ReadOnlyProperty<std::string>& Title() const override { return title_; }
    const rx::ReadOnlyProperty<std::string>& RewardText() const override { return rewardText_; }
    void CancelPurchase() override;
    void ConfirmPurchase() override;

private:
    // Common path of the three overloads, which fill either rewards or rewardText and leave the
    // other empty.
    tasks::Task<bool> Run(inventory::InventoryItem cost, OptionalItems rewards, std::string rewardText,
                          std::string title, std::string sinkName);
    // Ends the pending confirmation with the given answer; calling it with none pending is not
    // allowed.
    void Complete(bool answer);

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<scene_management::ISceneLoader> sceneLoader_;
    // The four properties hold content from Run until Complete resets them.
    rx::Property<OptionalItem> cost_;
    rx::Property<OptionalItems> rewards_;
    rx::Property<std::string> title_;
    rx::Property<std::string> rewardText_;
    // Has a value exactly while a confirmation awaits its answer; it is what Run, ConfirmPurchase
    // and CancelPurchase check.
    std::optional<tasks::CompletionSource<bool>> pending_;
    // Kept from the request until the cost is removed. Complete leaves it alone, and the next
    // accepted request overwrites it.
    std::string sinkName_;
};

using PurchaseConfirmationPopUpControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IPurchaseConfirmationPopUpController>>;

}  // namespace px::purchase_confirmation
