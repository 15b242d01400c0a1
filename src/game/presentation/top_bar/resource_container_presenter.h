#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/game_save/game_save_data.h"

namespace px::presentation::top_bar {

// Decides which currencies the top bar shows (the model is the player's inventory): a currency appears once the
// player holds any of it, or held some before as the save records, and from then on stays, even at zero. A
// currency must be an int or a big-number stack; any other kind stops the set-up with std::out_of_range.
class ResourceContainerPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<inventory::IInventoryItemCollection>> {
public:
    struct ResourcePresenter {
        // The item id of the currency.
        std::string id;
        // Shown and hidden together.
        std::vector<scene::Ref<scene::Node>> gameObjectsToEnable;
        // The timed-boost marker: switched off on every redraw, since no boost is offered on the bar.
        scene::Ref<scene::Node> adBoostBonusText;
    };
    struct Settings {
        ModelSettings model;
        // The root save record, read for the currencies owned before.
        reactive_assets::AssetOf<std::shared_ptr<game_save::GameSaveData>> saveData;
        std::vector<ResourcePresenter> presenters;
    };

    explicit ResourceContainerPresenter(Settings settings);

protected:
    void OnModelChanged(const std::shared_ptr<inventory::IInventoryItemCollection>& inventory) override;

private:
    template <inventory::StackAmount T>
    void Follow(inventory::IInventoryItemCollection& inventory, const ResourcePresenter& entry);
    bool OwnedBefore(const std::string& id) const;
    static void Redraw(const ResourcePresenter& entry, bool shown);

    Settings settings_;
};

}  // namespace px::presentation::top_bar
