#include "game/presentation/top_bar/resource_container_presenter.h"

#include <stdexcept>
#include <variant>

namespace px::presentation::top_bar {

ResourceContainerPresenter::ResourceContainerPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void ResourceContainerPresenter::OnModelChanged(const std::shared_ptr<inventory::IInventoryItemCollection>& inventory) {
    for (const ResourcePresenter& entry : settings_.presenters) {
        const std::optional<inventory::InventoryItem> item = inventory->GetItem(entry.id);
        if (item && std::holds_alternative<inventory::StackableInventoryItem<int32_t>>(item->Value())) {
            Follow<int32_t>(*inventory, entry);
        } else if (item && std::holds_alternative<inventory::StackableInventoryItem<BigDouble>>(item->Value())) {
            Follow<BigDouble>(*inventory, entry);
        } else {
            throw std::out_of_range("item: " + entry.id + " is neither an int nor a big-number stack");
        }
    }
}

template <inventory::StackAmount T>
void ResourceContainerPresenter::Follow(inventory::IInventoryItemCollection& inventory,
                                        const ResourcePresenter& entry) {
    ModelSubscriptions() += inventory.GetStackableItemAmount<T>(entry.id).Subscribe(
        [this, &entry](const T& amount) { Redraw(entry, T() < amount || OwnedBefore(entry.id)); });
}

bool ResourceContainerPresenter::OwnedBefore(const std::string& id) const {
    if (!settings_.saveData || !settings_.saveData.HasValue()) return false;
    const std::shared_ptr<game_save::GameSaveData> save = settings_.saveData.Value();
    if (!save || !save->inventorySaveData) return false;
    const auto& owned = save->inventorySaveData->hasOwnedItem;
    const auto found = owned.find(id);
    return found != owned.end() && found->second;
}

void ResourceContainerPresenter::Redraw(const ResourcePresenter& entry, bool shown) {
    for (const auto& node : entry.gameObjectsToEnable) {
        if (node) node->SetActive(shown);
    }
    if (entry.adBoostBonusText) entry.adBoostBonusText->SetActive(false);
}

}  // namespace px::presentation::top_bar
