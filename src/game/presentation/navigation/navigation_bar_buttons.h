#pragma once

#include <memory>
#include <string>

#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"
#include "game/presentation/navigation/navigation_bar_button_presenter.h"

namespace px::presentation::navigation {

// What every unlock rule reads: the amounts and the saved record of what was ever owned.
struct UnlockSources {
    reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
    reactive_assets::AssetOf<std::shared_ptr<game_save::GameSaveData>> saveData;
};

// True when the saved inventory record says the item was ever owned; an id the record lacks never was.
bool WasEverOwned(const game_save::GameSaveData* saveData, std::string_view id);

// Unlocked while the player holds some of one currency or has ever owned it (shop, heroes, talents, space
// exploration). The owned record is read on each amount change, not observed.
class CurrencyNavigationBarButton final : public NavigationBarButtonPresenter {
public:
    enum class Amount { Int, Big };
    struct Settings {
        NavigationBarButtonPresenter::Settings button;
        UnlockSources sources;
        std::string itemId;
        Amount amount = Amount::Int;
    };
    explicit CurrencyNavigationBarButton(Settings settings)
        : NavigationBarButtonPresenter(std::move(settings.button)), currency_(std::move(settings)) {}

private:
    bool OnModelChangedInternal() override;
    bool Evaluate(bool holdsSome) const;

    Settings currency_;
};

// Unlocked once any space-exploration mission is completed or any of the sixteen crafting items is held or was
// ever owned. Its sources change together often, so the rule is recomputed at most once a frame.
class EquipmentNavigationBarButton final : public NavigationBarButtonPresenter {
public:
    struct Settings {
        NavigationBarButtonPresenter::Settings button;
        UnlockSources sources;
        reactive_assets::AssetOf<std::shared_ptr<space_exploration::MissionsByPosition>> allMissions;
    };
    explicit EquipmentNavigationBarButton(Settings settings)
        : NavigationBarButtonPresenter(std::move(settings.button)), equipment_(std::move(settings)) {}

    // The rule, evaluated once now.
    bool GetIsCompleted() const;

private:
    bool OnModelChangedInternal() override;

    Settings equipment_;
};

}  // namespace px::presentation::navigation
