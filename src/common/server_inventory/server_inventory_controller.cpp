/*
 * Lays a user's server-held items over a wrapped inventory. Each new user id stops the old
 * listener and load, drops the old user's items and starts a load, which applies one snapshot and
 * then listens for more. Queries, additions and removals ask IsServerId first: server ids are
 * answered from intStackableItems_ and uniqueItems_, the others by the wrapped inventory. Amounts
 * and presence flags are handed out as references to properties, so their objects are kept alive
 * when the items themselves go.
 */
#include "common/server_inventory/server_inventory_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/log/log.h"
#include "core/rx/combine.h"
#include "sdk/cloud/cloud_error.h"

namespace px::server_inventory {

namespace {

using inventory::InventoryChange;
using inventory::InventoryItem;
using inventory::SimpleInventoryItem;
using inventory::StackableInventoryItem;

// The text of a field's value: a text as it is, anything else in its written form.
std::string TextOf(const nlohmann::json& value) {
    // dump() would put quotes around a text, so a string is taken as it is, while the number 12
    // becomes the text 12.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Rounded to the nearest whole number, halves to the even one. Throws std::out_of_range beyond the int range and
// std::invalid_argument for a value that is no number.
int32_t AmountOf(const nlohmann::json& value) {
    if (!value.is_number()) throw std::invalid_argument("\"amount\" is not a number");
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value.get<double>());
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // test follows the rounding: 2147483647.4 becomes 2147483647 and passes, 2147483647.5 becomes
    // 2147483648 and throws. Casting an out-of-range double would be undefined behaviour.
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw std::out_of_range("\"amount\" is outside the int range");
    return static_cast<int32_t>(rounded);
}

// Reached from the last branch of AddItem and RemoveItem, so these refusals come before any event
// is published.
void ThrowUnsupported(const InventoryItem& item) {
    if (item.AsStack<BigDouble>()) throw std::logic_error("BigDouble stackable items are not supported yet.");
    if (item.AsStack<float>()) throw std::logic_error("Float stackable items are not supported yet.");
}

void LogForeignItem(std::string_view id) {
    log::Error("Item {} is not a server item but was found in the server inventory.", id);
}

}  // namespace

ServerInventoryController::ServerInventoryController(std::shared_ptr<inventory::IInventoryItemCollection> decorated,
                                                     std::shared_ptr<cloud::IDocumentStore> documents,
                                                     std::shared_ptr<cloud_services::CloudDocumentReads> reads,
                                                     rx::Observable<std::string> userId,
                                                     std::set<std::string, std::less<>> serverItemIds)
    : decorated_(std::move(decorated)),
      documents_(std::move(documents)),
      reads_(std::move(reads)),
      serverItemIds_(std::move(serverItemIds)),
      userIdSource_(std::move(userId)) {}

ServerInventoryController::~ServerInventoryController() = default;

void ServerInventoryController::Initialize() {
    // Nothing is loaded until this subscription delivers an id; the constructor only stores the
    // source.
    userIdSubscription_ = userIdSource_.Subscribe([this](const std::string& id) { OnUserId(id); });
}

void ServerInventoryController::Dispose() {
    listener_.Dispose();
    // Ended before the scope is cancelled, so that no further id can start a load after the
    // cancellation. Items already held stay readable.
    userIdSubscription_.Dispose();
    scope_.Cancel();
}

// An empty id means no user. Going from empty to "a" only loads, from "a" to "b" drops and loads,
// and from "b" to empty only drops. A repeated id returns early and keeps the running listener.
void ServerInventoryController::OnUserId(const std::string& userId) {
    if (userId == userId_) return;
    // The old user's listener and pending load stop before the items are dropped; a late snapshot
    // could otherwise put that user's items back.
    listener_.Dispose();
    scope_.Cancel();
    if (!userId_.empty()) DropServerItems();
    userId_ = userId;
    if (!userId_.empty()) scope_.Start(&ServerInventoryController::Start, this, userId_).Forget();
}

void ServerInventoryController::DropServerItems() {
    for (auto& [id, amount] : intStackableItems_) {
        // The property is zeroed and parked rather than destroyed, because AmountProperty has
        // given out references to it. If gems stood at 7 and the next user has 4, a subscriber
        // sees the same property go to 0 and later to 4.
        amount->Set(0);
        droppedAmounts_[id] = std::move(amount);
    }
    intStackableItems_.Clear();
    uniqueItems_.clear();
    // Done last, so that a subscriber which calls ContainsId from inside the change already finds
    // the items gone. The flags stay in the map because callers hold references to them.
    for (const auto& [id, flag] : presence_) flag->Set(false);
}

// The id is taken by value, since the coroutine can outlive the caller's string. One snapshot is
// read and applied first, and only then does the listener start, feeding the same Apply.
tasks::Task<> ServerInventoryController::Start(std::string userId) {
    const std::string path = cloud::DocumentPath(InventoriesCollection, userId);
    Apply(co_await reads_->GetSnapshotAsyncExtended(documents_, path));
    listener_ = documents_->ListenDocument(
        path, [this](const cloud::DocumentSnapshot& snapshot) { Apply(snapshot); },
        [](const std::exception_ptr& error) { cloud::LogListenerStopped("server inventory", error); });
}

void ServerInventoryController::Apply(const cloud::DocumentSnapshot& snapshot) {
    // A document that does not exist changes nothing: the items held so far stay.
    if (!snapshot.exists) return;
    // Walks one array field and applies its elements one by one. A field that is absent or no
    // array is passed over without a message.
    const auto each = [&snapshot](std::string_view field, auto apply) {
        const auto found = snapshot.data.find(field);
        if (found == snapshot.data.end() || !found->is_array()) return;
        for (const nlohmann::json& element : *found) {
            if (!element.is_object()) continue;
            // The try sits inside the loop so that a bad element costs only itself: if the second
            // of three lacks "amount", at() throws, the error is logged and the third is still
            // applied.
            try {
                apply(element);
            } catch (const std::exception& error) {
                log::Error("Skipped a malformed element of \"{}\" in the server inventory {}: {}", field, snapshot.id,
                           error.what());
            }
        }
    };
    each("intItems", [this](const nlohmann::json& element) { ApplyIntItem(element); });
    each("simpleItems", [this](const nlohmann::json& element) { ApplySimpleItem(element); });
}

void ServerInventoryController::ApplyIntItem(const nlohmann::json& element) {
    // Both fields are read before Entry is called, so an element with a bad amount leaves no entry
    // behind.
    const std::string id = TextOf(element.at("id"));
    const int32_t amount = AmountOf(element.at("amount"));
    // A foreign id is reported, not refused: its amount is stored and appears in Stacks and
    // AllItems, while lookups by that id go to the wrapped inventory.
    if (!IsServerId(id)) LogForeignItem(id);
    // Entry uses the amount only when it creates or revives a property; Set is what updates one
    // already held. The server's value replaces the local one and is not added to it.
    Entry(id, amount).Set(amount);
}

void ServerInventoryController::ApplySimpleItem(const nlohmann::json& element) {
    SimpleInventoryItem item(TextOf(element.at("id")), TextOf(element.at("typeId")));
    if (!IsServerId(item.TypeId())) LogForeignItem(item.TypeId());
    // Later snapshots can carry items already held, so an equal one is not stored again.
    if (std::ranges::find(uniqueItems_, item) == uniqueItems_.end()) uniqueItems_.push_back(std::move(item));
}

// Finds the property of an id in three steps: the live one, whose value is left alone; else the
// one parked by DropServerItems, revived with the initial value so that old references work again;
// else a new one. Properties sit behind unique_ptr, so their addresses hold when the container
// moves its elements.
rx::Property<int32_t>& ServerInventoryController::Entry(const std::string& id, int32_t initial) {
    if (auto* found = intStackableItems_.Find(id)) return **found;
    if (auto dropped = droppedAmounts_.extract(id)) {
        dropped.mapped()->Set(initial);
        return *intStackableItems_.InsertOrAssign(id, std::move(dropped.mapped()));
    }
    return *intStackableItems_.InsertOrAssign(id, std::make_unique<rx::Property<int32_t>>(initial));
}

bool ServerInventoryController::HasServerItem(std::string_view id) const {
    return intStackableItems_.Contains(std::string(id)) ||
           std::ranges::any_of(uniqueItems_, [id](const SimpleInventoryItem& item) { return item.Id() == id; });
}

void ServerInventoryController::RefreshPresence(const std::string& id) const {
    // Flags exist only for ids that PresenceFlag was asked about; for other ids there is nothing
    // to update.
    if (const auto found = presence_.find(id); found != presence_.end()) found->second->Set(HasServerItem(id));
}

std::optional<InventoryItem> ServerInventoryController::FindItem(std::string_view id) const {
    if (!IsServerId(id)) return decorated_->GetItem(id);
    if (const auto* amount = intStackableItems_.Find(std::string(id)))
        return StackableInventoryItem<int32_t>(std::string(id), (*amount)->Value());
    const auto unique =
        std::ranges::find_if(uniqueItems_, [id](const SimpleInventoryItem& item) { return item.Id() == id; });
    if (unique != uniqueItems_.end()) return *unique;
    return std::nullopt;
}

rx::Observable<InventoryChange> ServerInventoryController::AddStream() const {
    // AddItem passes an item to one side only, so an addition is reported once. Amounts that
    // arrive in a snapshot are not published here; they show in the amount properties.
    return rx::Merge(added_.AsObservable(), decorated_->ObserveAdd());
}

rx::Observable<InventoryChange> ServerInventoryController::RemoveStream() const {
    return rx::Merge(removed_.AsObservable(), decorated_->ObserveRemove());
}

// Float and big-number requests are the wrapped inventory's alone.
std::optional<StackableInventoryItem<float>> ServerInventoryController::FindStack(std::string_view id,
                                                                                  inventory::AmountTag<float>) const {
    return decorated_->GetStackableItem<float>(id);
}

std::optional<StackableInventoryItem<int32_t>> ServerInventoryController::FindStack(
    std::string_view id, inventory::AmountTag<int32_t>) const {
    if (!IsServerId(id)) return decorated_->GetStackableItem<int32_t>(id);
    const auto* amount = intStackableItems_.Find(std::string(id));
    // A server id with no entry gives a stack of 0, unlike FindItem, which gives nullopt for it.
    return StackableInventoryItem<int32_t>(std::string(id), amount ? (*amount)->Value() : 0);
}

std::optional<StackableInventoryItem<BigDouble>> ServerInventoryController::FindStack(
    std::string_view id, inventory::AmountTag<BigDouble>) const {
    return decorated_->GetStackableItem<BigDouble>(id);
}

std::vector<StackableInventoryItem<float>> ServerInventoryController::Stacks(inventory::AmountTag<float>) const {
    return decorated_->GetStackableItems<float>();
}

std::vector<StackableInventoryItem<int32_t>> ServerInventoryController::Stacks(inventory::AmountTag<int32_t>) const {
    std::vector<StackableInventoryItem<int32_t>> stacks;
    for (const auto& [id, amount] : intStackableItems_) stacks.emplace_back(id, amount->Value());
    // Server stacks come first, and a wrapped stack equal to one already listed is left out.
    for (auto& stack : decorated_->GetStackableItems<int32_t>()) {
        if (std::ranges::find(stacks, stack) == stacks.end()) stacks.push_back(std::move(stack));
    }
    return stacks;
}

std::vector<StackableInventoryItem<BigDouble>> ServerInventoryController::Stacks(
    inventory::AmountTag<BigDouble>) const {
    return decorated_->GetStackableItems<BigDouble>();
}

const rx::ReadOnlyProperty<float>& ServerInventoryController::AmountProperty(std::string_view id,
                                                                             inventory::AmountTag<float>) {
    return decorated_->GetStackableItemAmount<float>(id);
}

const rx::ReadOnlyProperty<int32_t>& ServerInventoryController::AmountProperty(std::string_view id,
                                                                               inventory::AmountTag<int32_t>) {
    if (!IsServerId(id)) return decorated_->GetStackableItemAmount<int32_t>(id);
    // Creates the entry at 0 when there is none, so a caller can subscribe before the load ends: a
    // snapshot with 4 then sets this same property to 4.
    return Entry(std::string(id), 0);
}

const rx::ReadOnlyProperty<BigDouble>& ServerInventoryController::AmountProperty(std::string_view id,
                                                                                 inventory::AmountTag<BigDouble>) {
    return decorated_->GetStackableItemAmount<BigDouble>(id);
}

bool ServerInventoryController::HoldsAtLeast(std::string_view id, float amount) const {
    return decorated_->CanAfford(id, amount);
}

bool ServerInventoryController::HoldsAtLeast(std::string_view id, int32_t amount) const {
    if (!IsServerId(id)) return decorated_->CanAfford(id, amount);
    const auto* held = intStackableItems_.Find(std::string(id));
    // With 5 held, a request for 5 passes and one for 6 fails. An id without an entry fails for
    // every amount.
    return held && (*held)->Value() >= amount;
}

bool ServerInventoryController::HoldsAtLeast(std::string_view id, const BigDouble& amount) const {
    return decorated_->CanAfford(id, amount);
}

bool ServerInventoryController::ContainsId(std::string_view id) const {
    return IsServerId(id) ? HasServerItem(id) : decorated_->Contains(id);
}

const rx::ReadOnlyProperty<bool>& ServerInventoryController::PresenceFlag(std::string_view id) const {
    if (!IsServerId(id)) return decorated_->ContainsAsReactiveProperty(id);
    // The first request inserts a null pointer, which the next line replaces with a flag showing
    // the present state. Later requests return the same object, which RefreshPresence and
    // DropServerItems update.
    auto& flag = presence_[std::string(id)];
    if (!flag) flag = std::make_unique<rx::Property<bool>>(HasServerItem(id));
    return *flag;
}

int32_t ServerInventoryController::ItemCount() const {
    return decorated_->Count();
}

std::vector<InventoryItem> ServerInventoryController::AllItems() const {
    std::vector<InventoryItem> items;
    // Adds an item unless an equal one is already listed, so the order of the three loops decides
    // which copy stays: server stacks, server unique items, then the wrapped inventory's.
    const auto give = [&items](InventoryItem item) {
        if (std::ranges::find(items, item) == items.end()) items.push_back(std::move(item));
    };
    for (const auto& [id, amount] : intStackableItems_) give(StackableInventoryItem<int32_t>(id, amount->Value()));
    for (const SimpleInventoryItem& item : uniqueItems_) give(item);
    for (InventoryItem& item : decorated_->Items()) give(std::move(item));
    return items;
}

void ServerInventoryController::AddItem(const InventoryItem& item, std::string_view faucet) {
    // Routed by type id, as in RemoveItem; the wrapped inventory then publishes its own event,
    // which AddStream merges in.
    if (!IsServerId(item.TypeId())) {
        decorated_->Add(item, faucet);
        return;
    }
    if (const auto* stack = item.AsStack<int32_t>()) {
        if (auto* held = intStackableItems_.Find(stack->Id())) {
            (*held)->Set((*held)->Value() + stack->Amount());
        } else {
            // Goes through Entry so that a property parked for this id is reused and its old
            // subscribers see the new amount.
            Entry(stack->Id(), stack->Amount());
        }
    } else if (const auto* unique = item.AsUnique()) {
        uniqueItems_.push_back(*unique);
    } else {
        ThrowUnsupported(item);
    }
    // The amount and the flag are up to date before the event goes out, so a handler that queries
    // the inventory finds the item.
    RefreshPresence(item.Id());
    added_.OnNext({item, std::string(faucet)});
}

bool ServerInventoryController::RemoveItem(const InventoryItem& item, std::string_view sink) {
    if (!IsServerId(item.TypeId())) return decorated_->TryRemove(item, sink);
    if (const auto* stack = item.AsStack<int32_t>()) {
        auto* held = intStackableItems_.Find(stack->Id());
        // Refused before anything changes or is published. With 5 held, removing 6 returns false,
        // and removing 5 leaves the entry in place at 0, which keeps references to its property
        // valid.
        if (!held || (*held)->Value() < stack->Amount()) return false;
        (*held)->Set((*held)->Value() - stack->Amount());
    } else if (const auto* unique = item.AsUnique()) {
        const auto found = std::ranges::find(uniqueItems_, *unique);
        if (found == uniqueItems_.end()) return false;
        // Takes out a single item, the first that equals the given one.
        uniqueItems_.erase(found);
    } else {
        ThrowUnsupported(item);
    }
    removed_.OnNext({item, std::string(sink)});
    RefreshPresence(item.Id());
    return true;
}

void ServerInventoryController::ClearItems() {
    decorated_->Clear();
    // The properties move to clearedAmounts_ instead of being destroyed, because references handed
    // out by AmountProperty may still be in use.
    for (auto& [id, amount] : intStackableItems_) clearedAmounts_.push_back(std::move(amount));
    intStackableItems_.Clear();
    uniqueItems_.clear();
}

}  // namespace px::server_inventory
