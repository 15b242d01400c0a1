#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/cloud/cloud_document_reads.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "sdk/cloud/documents.h"

namespace px::server_inventory {

// An inventory that keeps the items of the server ids apart from the inventory it wraps and mirrors them from the
// signed-in user's document, which only the server writes; every other item passes through unchanged. Local changes
// to server items stay local: nothing is written back, and the next snapshot that lists an int stack sets it again.
//
// Server items are int stacks and unique items. Adding or removing a float or big-number stack of a server id throws
// std::logic_error; asking for float or big-number stacks never sees the server stacks.
class ServerInventoryController final : public inventory::IInventoryItemCollection,
                                        public initializables::IInitializable,
                                        public dependency_injection::IDisposable {
public:
    static constexpr std::string_view InventoriesCollection = "server-inventories";

    // userId: the signed-in user's id, its current value delivered on subscription; "" while nobody is signed in.
    ServerInventoryController(std::shared_ptr<inventory::IInventoryItemCollection> decorated,
                              std::shared_ptr<cloud::IDocumentStore> documents,
                              std::shared_ptr<cloud_services::CloudDocumentReads> reads,
                              rx::Observable<std::string> userId, std::set<std::string, std::less<>> serverItemIds);
    ~ServerInventoryController() override;

    // Follows the signed-in account: once there is a user id, reads that user's document, applies it and then
    // follows it. When the user id changes (a sign-out, another account), the old document is no longer followed,
    // the old account's server items are dropped (amounts handed out read 0, presence flags false) and the new
    // account's document is read.
    void Initialize() override;
    void Dispose() override;

    // Applies a snapshot of the document: the int stacks it lists take its amounts, the unique items it lists are
    // held. A malformed element is logged and skipped. Emits nothing.
    void Apply(const cloud::DocumentSnapshot& snapshot);

protected:
    std::optional<inventory::InventoryItem> FindItem(std::string_view id) const override;
    rx::Observable<inventory::InventoryChange> AddStream() const override;
    rx::Observable<inventory::InventoryChange> RemoveStream() const override;
    std::optional<inventory::StackableInventoryItem<float>> FindStack(std::string_view id,
                                                                      inventory::AmountTag<float>) const override;
    std::optional<inventory::StackableInventoryItem<int32_t>> FindStack(std::string_view id,
                                                                        inventory::AmountTag<int32_t>) const override;
    std::optional<inventory::StackableInventoryItem<BigDouble>> FindStack(
        std::string_view id, inventory::AmountTag<BigDouble>) const override;
    std::vector<inventory::StackableInventoryItem<float>> Stacks(inventory::AmountTag<float>) const override;
    std::vector<inventory::StackableInventoryItem<int32_t>> Stacks(inventory::AmountTag<int32_t>) const override;
    std::vector<inventory::StackableInventoryItem<BigDouble>> Stacks(inventory::AmountTag<BigDouble>) const override;
    const rx::ReadOnlyProperty<float>& AmountProperty(std::string_view id, inventory::AmountTag<float>) override;
    const rx::ReadOnlyProperty<int32_t>& AmountProperty(std::string_view id, inventory::AmountTag<int32_t>) override;
    const rx::ReadOnlyProperty<BigDouble>& AmountProperty(std::string_view id,
                                                          inventory::AmountTag<BigDouble>) override;
    bool HoldsAtLeast(std::string_view id, float amount) const override;
    bool HoldsAtLeast(std::string_view id, int32_t amount) const override;
    bool HoldsAtLeast(std::string_view id, const BigDouble& amount) const override;
    bool ContainsId(std::string_view id) const override;
    const rx::ReadOnlyProperty<bool>& PresenceFlag(std::string_view id) const override;
    int32_t ItemCount() const override;
    std::vector<inventory::InventoryItem> AllItems() const override;
    void AddItem(const inventory::InventoryItem& item, std::string_view faucet) override;
    bool RemoveItem(const inventory::InventoryItem& item, std::string_view sink) override;
    void ClearItems() override;

private:
    bool IsServerId(std::string_view id) const { return serverItemIds_.contains(id); }
    rx::Property<int32_t>& Entry(const std::string& id, int32_t initial);
    bool HasServerItem(std::string_view id) const;
    void RefreshPresence(const std::string& id) const;
    void OnUserId(const std::string& userId);
    void DropServerItems();
    tasks::Task<> Start(std::string userId);
    void ApplyIntItem(const nlohmann::json& element);
    void ApplySimpleItem(const nlohmann::json& element);

    std::shared_ptr<inventory::IInventoryItemCollection> decorated_;
    std::shared_ptr<cloud::IDocumentStore> documents_;
    std::shared_ptr<cloud_services::CloudDocumentReads> reads_;
    // The account whose document is read and followed; "" while nobody is signed in.
    std::string userId_;
    std::set<std::string, std::less<>> serverItemIds_;
    // Boxed, so that an amount handed out stays where it is; an entry stays, at 0 too, until Clear.
    InsertionOrderedMap<std::string, std::unique_ptr<rx::Property<int32_t>>> intStackableItems_;
    // Amounts that Clear took out, kept alive for whoever still holds them.
    std::vector<std::unique_ptr<rx::Property<int32_t>>> clearedAmounts_;
    // Amounts of an account that signed out, at 0: an entry of the same id made later takes its box again, so that
    // whoever holds it goes on following the id.
    std::unordered_map<std::string, std::unique_ptr<rx::Property<int32_t>>> droppedAmounts_;
    std::vector<inventory::SimpleInventoryItem> uniqueItems_;
    rx::Subject<inventory::InventoryChange> added_;
    rx::Subject<inventory::InventoryChange> removed_;
    mutable std::unordered_map<std::string, std::unique_ptr<rx::Property<bool>>> presence_;
    rx::Observable<std::string> userIdSource_;
    rx::Subscription userIdSubscription_;
    rx::Subscription listener_;
    // Last, so that the start routine ends before what it uses.
    tasks::Scope scope_;
};

}  // namespace px::server_inventory
