/*
 * Follows the amount of each listed currency and switches its counter on or off. When an inventory
 * arrives, OnModelChanged picks the amount type and Follow subscribes; each amount then goes
 * through Redraw, which also attaches the boost marker once its collection is there. An entry's
 * index ties its settings to its state.
 */
#include "game/presentation/top_bar/resource_container_presenter.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace px::presentation::top_bar {

// The base is initialised first and takes the model out of settings; settings_ then takes the
// rest, so settings_.model must not be relied on.
ResourceContainerPresenter::ResourceContainerPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void ResourceContainerPresenter::OnModelChanged(const std::shared_ptr<inventory::IInventoryItemCollection>& inventory) {
    // New states forget the boosts followed under the previous model. They must be in place before
    // Follow, since Redraw indexes them as soon as an amount is delivered.
    states_ = std::vector<EntryState>(settings_.presenters.size());
    for (size_t index = 0; index < settings_.presenters.size(); ++index) {
        const ResourcePresenter& entry = settings_.presenters[index];
        const std::optional<inventory::InventoryItem> item = inventory->GetItem(entry.id);
        if (item && std::holds_alternative<inventory::StackableInventoryItem<int32_t>>(item->Value())) {
            Follow<int32_t>(*inventory, index);
        } else if (item && std::holds_alternative<inventory::StackableInventoryItem<BigDouble>>(item->Value())) {
            Follow<BigDouble>(*inventory, index);
        } else {
            // Also reached when the inventory has no item of this id.
            throw std::out_of_range("item: " + entry.id + " is neither an int nor a big-number stack");
        }
    }
}

void ResourceContainerPresenter::OnModelChangedToNull() {
    states_.clear();
}

template <inventory::StackAmount T>
void ResourceContainerPresenter::Follow(inventory::IInventoryItemCollection& inventory, size_t index) {
    const std::string& id = settings_.presenters[index].id;
    // An amount of 14 shows the counter at once; at 0 the save record decides. The captured id
    // refers into settings_, whose entries must therefore stay put.
    ModelSubscriptions() += inventory.GetStackableItemAmount<T>(id).Subscribe(
        [this, index, &id](const T& amount) { Redraw(index, T() < amount || OwnedBefore(id)); });
}

bool ResourceContainerPresenter::OwnedBefore(const std::string& id) const {
    if (!settings_.saveData || !settings_.saveData.HasValue()) return false;
    const std::shared_ptr<game_save::GameSaveData> save = settings_.saveData.Value();
    if (!save || !save->inventorySaveData) return false;
    const auto& owned = save->inventorySaveData->hasOwnedItem;
    const auto found = owned.find(id);
    return found != owned.end() && found->second;
}

void ResourceContainerPresenter::Redraw(size_t index, bool shown) {
    const ResourcePresenter& entry = settings_.presenters[index];
    scene::SetActive(entry.gameObjectsToEnable, shown);
    if (entry.adBoostController) {
        if (!states_[index].followsBoost) FollowBoost(entry, states_[index]);
    } else if (entry.adBoostBonusText) {
        entry.adBoostBonusText->SetActive(false);
    }
}

// Once per model: later redraws leave the marker to the boost.
void ResourceContainerPresenter::FollowBoost(const ResourcePresenter& entry, EntryState& state) {
    // Returning early leaves followsBoost false, so the next redraw tries again.
    if (!entry.adBoostController.HasValue()) return;
    const std::shared_ptr<timed_ad_boosts::ITimedAdBoostCollectionController> boosts = entry.adBoostController.Value();
    if (!boosts) return;
    const std::shared_ptr<timed_ad_boosts::ITimedAdBoostController>* boost =
        boosts->AdBoosts().Find(entry.adBoostPositionIndex);
    if (boost == nullptr) {
        throw std::out_of_range("adBoostPositionIndex: no boost at " + std::to_string(entry.adBoostPositionIndex));
    }
    state.followsBoost = true;
    state.subscriptions += (*boost)->IsActive().Subscribe([marker = entry.adBoostBonusText](bool active) {
        if (marker) marker->SetActive(active);
    });
}

}  // namespace px::presentation::top_bar
