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
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"

namespace px::presentation::top_bar {

// Decides which currencies the top bar shows (the model is the player's inventory): a currency appears once the
// player holds any of it, or held some before as the save records, and from then on stays, even at zero. A
// currency must be an int or a big-number stack; any other kind stops the set-up with std::out_of_range. An entry
// with a boost collection shows its marker exactly while the boost at its position index is active.
class ResourceContainerPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<inventory::IInventoryItemCollection>> {
public:
    struct ResourcePresenter {
        // The item id of the currency.
        std::string id;
        // Shown and hidden together.
        std::vector<scene::Ref<scene::Node>> gameObjectsToEnable;
        // The position index of the timed ad boost that belongs to this currency; only read with a collection.
        int32_t adBoostPositionIndex = -1;
        // None on an entry without a boost marker. With one, the index must name a boost of its row.
        reactive_assets::AssetOf<std::shared_ptr<timed_ad_boosts::ITimedAdBoostCollectionController>> adBoostController;
        // The boost marker: follows the boost with a collection, switched off on every redraw without one.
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
    void OnModelChangedToNull() override;

private:
    // What an entry holds while the view has its model.
    struct EntryState {
        rx::SubscriptionBag subscriptions;
        bool followsBoost = false;
    };

    template <inventory::StackAmount T>
    void Follow(inventory::IInventoryItemCollection& inventory, size_t index);
    bool OwnedBefore(const std::string& id) const;
    void Redraw(size_t index, bool shown);
    void FollowBoost(const ResourcePresenter& entry, EntryState& state);

    Settings settings_;
    std::vector<EntryState> states_;
};

}  // namespace px::presentation::top_bar
