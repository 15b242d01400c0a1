/*
 * Answers inventory calls about one id from the energy system and passes the rest to the wrapped
 * collection. Queries compare the id and build a stack from the current points, so there is no
 * second copy of the amount to keep in step. Adding and removing go to the energy system first and
 * are then announced on this class's own subjects, which the two streams merge with those of the
 * wrapped collection. A flag kept up to date by a subscription serves the presence property.
 */
#include "game/domain/energy/energy_inventory_decorator.h"

#include <stdexcept>
#include <utility>

#include "core/text/parse.h"

namespace px::energy {

namespace {

using inventory::InventoryChange;
using inventory::InventoryItem;
using inventory::StackableInventoryItem;

// Forwards the values of both sources to one observer. Both callbacks need that observer, so it is
// moved into shared ownership, and the returned subscription ends both upstream ones together.
rx::Observable<InventoryChange> Merge(rx::Observable<InventoryChange> first, rx::Observable<InventoryChange> second) {
    return rx::Observable<InventoryChange>(
        [first = std::move(first), second = std::move(second)](rx::Observer<InventoryChange> observer) {
            auto down = std::make_shared<rx::Observer<InventoryChange>>(std::move(observer));
            auto upstream = std::make_shared<rx::SubscriptionBag>();
            *upstream += first.Subscribe([down](const InventoryChange& change) { down->OnNext(change); });
            *upstream += second.Subscribe([down](const InventoryChange& change) { down->OnNext(change); });
            return rx::Subscription([upstream] { upstream->Clear(); });
        });
}

}  // namespace

EnergyInventoryDecorator::EnergyInventoryDecorator(std::shared_ptr<inventory::IInventoryItemCollection> decorated,
                                                   std::shared_ptr<IEnergySystem> energySystem,
                                                   std::string energyItemId, std::string infiniteEnergyItemIdPrefix)
    : InventoryItemCollectionLayer(std::move(decorated)),
      energySystem_(std::move(energySystem)),
      energyItemId_(std::move(energyItemId)),
      infiniteEnergyItemIdPrefix_(std::move(infiniteEnergyItemIdPrefix)) {
    // The callback writes containsEnergy_ through this, so the flag has to outlive the
    // subscription; energyWatch_ is declared after it and is therefore destroyed before it.
    energyWatch_ = energySystem_->Energy().Subscribe([this](int32_t points) { containsEnergy_.Set(points > 0); });
}

// A snapshot: the returned stack does not follow later changes of the points.
StackableInventoryItem<int32_t> EnergyInventoryDecorator::EnergyStack() const {
    return StackableInventoryItem<int32_t>(energyItemId_, energySystem_->Energy().Value());
}

// The result points into item and must not be kept longer than it. Null means an id other than the
// energy id or a stack of another amount type.
const StackableInventoryItem<int32_t>* EnergyInventoryDecorator::AsEnergyStack(const InventoryItem& item) const {
    const auto* stack = item.AsStack<int32_t>();
    return stack != nullptr && stack->Id() == energyItemId_ ? stack : nullptr;
}

std::optional<InventoryItem> EnergyInventoryDecorator::FindItem(std::string_view id) const {
    // Energy is found even at zero points, whereas ContainsId and PresenceFlag report it only
    // above zero.
    if (id == energyItemId_) return InventoryItem(EnergyStack());
    return InventoryItemCollectionLayer::FindItem(id);
}

// Points that the energy system refills by itself do not pass through AddItem and so do not appear
// here.
rx::Observable<InventoryChange> EnergyInventoryDecorator::AddStream() const {
    return Merge(addSubject_.AsObservable(), InventoryItemCollectionLayer::AddStream());
}

rx::Observable<InventoryChange> EnergyInventoryDecorator::RemoveStream() const {
    return Merge(removeSubject_.AsObservable(), InventoryItemCollectionLayer::RemoveStream());
}

std::optional<StackableInventoryItem<int32_t>> EnergyInventoryDecorator::FindStack(
    std::string_view id, inventory::AmountTag<int32_t> tag) const {
    if (id == energyItemId_) return EnergyStack();
    return InventoryItemCollectionLayer::FindStack(id, tag);
}

std::vector<StackableInventoryItem<int32_t>> EnergyInventoryDecorator::Stacks(inventory::AmountTag<int32_t> tag) const {
    std::vector<StackableInventoryItem<int32_t>> stacks{EnergyStack()};
    for (auto& stack : InventoryItemCollectionLayer::Stacks(tag)) stacks.push_back(std::move(stack));
    return stacks;
}

const rx::ReadOnlyProperty<int32_t>& EnergyInventoryDecorator::AmountProperty(std::string_view id,
                                                                              inventory::AmountTag<int32_t> tag) {
    if (id == energyItemId_) return energySystem_->Energy();
    return InventoryItemCollectionLayer::AmountProperty(id, tag);
}

bool EnergyInventoryDecorator::HoldsAtLeast(std::string_view id, int32_t amount) const {
    if (id != energyItemId_) return InventoryItemCollectionLayer::HoldsAtLeast(id, amount);
    // During infinite energy any amount counts as held, even with zero points.
    return energySystem_->HasInfiniteEnergy().Value() || energySystem_->Energy().Value() >= amount;
}

bool EnergyInventoryDecorator::ContainsId(std::string_view id) const {
    if (id == energyItemId_) return energySystem_->Energy().Value() > 0;
    return InventoryItemCollectionLayer::ContainsId(id);
}

const rx::ReadOnlyProperty<bool>& EnergyInventoryDecorator::PresenceFlag(std::string_view id) const {
    if (id == energyItemId_) return containsEnergy_;
    return InventoryItemCollectionLayer::PresenceFlag(id);
}

int32_t EnergyInventoryDecorator::ItemCount() const {
    // Energy adds one item however many points there are, and none at zero.
    return InventoryItemCollectionLayer::ItemCount() + (energySystem_->Energy().Value() > 0 ? 1 : 0);
}

std::vector<InventoryItem> EnergyInventoryDecorator::AllItems() const {
    std::vector<InventoryItem> items{InventoryItem(EnergyStack())};
    for (auto& item : InventoryItemCollectionLayer::AllItems()) items.push_back(std::move(item));
    return items;
}

void EnergyInventoryDecorator::AddItem(const InventoryItem& item, std::string_view faucet) {
    if (const auto* energy = AsEnergyStack(item)) {
        // The system changes before the announcement, so a subscriber that reads the amount sees
        // the new total. The change carries the amount asked for, even where the system's addition
        // saturates.
        energySystem_->Add(energy->Amount());
        addSubject_.OnNext(InventoryChange{item, std::string(faucet)});
        return;
    }
    // With the prefix "inf_", the id "inf_600" grants 600 seconds. An int stack with such an id
    // skips this branch and is stored like an ordinary item.
    if (item.AsStack<int32_t>() == nullptr && item.Id().starts_with(infiniteEnergyItemIdPrefix_)) {
        const std::string_view seconds = std::string_view(item.Id()).substr(infiniteEnergyItemIdPrefix_.size());
        const text::ParseResult<int32_t> parsed = text::ParseInt32(seconds);
        if (!parsed.Ok()) {
            throw std::invalid_argument("The infinite-energy item " + item.Id() + " does not end in whole seconds");
        }
        // The grant is neither stored nor announced on the add stream.
        energySystem_->AddInfiniteEnergy(parsed.value);
        return;
    }
    InventoryItemCollectionLayer::AddItem(item, faucet);
}

bool EnergyInventoryDecorator::RemoveItem(const InventoryItem& item, std::string_view sink) {
    const auto* energy = AsEnergyStack(item);
    if (energy == nullptr) return InventoryItemCollectionLayer::RemoveItem(item, sink);
    // A negative amount reaches the system, which refuses it.
    if (energy->Amount() >= 0 && !HoldsAtLeast(energyItemId_, energy->Amount())) return false;
    // During infinite energy the system takes no points here, yet the removal is still announced
    // and reported as done.
    energySystem_->Remove(energy->Amount());
    removeSubject_.OnNext(InventoryChange{item, std::string(sink)});
    return true;
}

void EnergyInventoryDecorator::ClearItems() {
    // Clearing the points sends nothing on removeSubject_; observers of the energy property see
    // the change instead.
    energySystem_->Reset();
    InventoryItemCollectionLayer::ClearItems();
}

}  // namespace px::energy
