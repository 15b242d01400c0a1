#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/ids/item_ids.h"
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

// Unlocked while the player holds some of one currency or has ever owned it. The owned record is read on each
// amount change, not observed. The bar's four currency buttons below differ only in their currency.
class CurrencyNavigationBarButton : public NavigationBarButtonPresenter {
public:
    enum class Amount { Int, Big };
    struct Settings {
        NavigationBarButtonPresenter::Settings button;
        UnlockSources sources;
    };

protected:
    CurrencyNavigationBarButton(Settings settings, std::string_view itemId, Amount amount)
        : NavigationBarButtonPresenter(std::move(settings.button)),
          sources_(std::move(settings.sources)),
          itemId_(itemId),
          amount_(amount) {}

private:
    bool OnModelChangedInternal() final;
    bool Evaluate(bool holdsSome) const;

    UnlockSources sources_;
    std::string itemId_;
    Amount amount_;
};

// Opens the shop once the player has held hard currency.
class ShopPageNavigationBarButtonPresenter final : public CurrencyNavigationBarButton {
public:
    explicit ShopPageNavigationBarButtonPresenter(Settings settings)
        : CurrencyNavigationBarButton(std::move(settings), ids::ItemIds::Currencies::HardCurrency, Amount::Int) {}
};

// Opens the hero collection once the player has held hard currency.
class HeroPageNavigationBarButton final : public CurrencyNavigationBarButton {
public:
    explicit HeroPageNavigationBarButton(Settings settings)
        : CurrencyNavigationBarButton(std::move(settings), ids::ItemIds::Currencies::HardCurrency, Amount::Int) {}
};

// Opens the talent tree once the player has held singularity.
class TalentPageNavigationBarButton final : public CurrencyNavigationBarButton {
public:
    explicit TalentPageNavigationBarButton(Settings settings)
        : CurrencyNavigationBarButton(std::move(settings), ids::ItemIds::Match::Singularity, Amount::Int) {}
};

// Opens space exploration once the player has held soft currency.
class SpaceExplorationMissionsPageNavigationBarButton final : public CurrencyNavigationBarButton {
public:
    explicit SpaceExplorationMissionsPageNavigationBarButton(Settings settings)
        : CurrencyNavigationBarButton(std::move(settings), ids::ItemIds::Currencies::SoftCurrency, Amount::Big) {}
};

// Unlocked once any space-exploration mission is completed or any of the sixteen crafting items is held or was
// ever owned. Its sources change together often, so the rule is recomputed at most once a frame.
class EquipmentPageNavigationBarButton final : public NavigationBarButtonPresenter {
public:
    struct Settings {
        NavigationBarButtonPresenter::Settings button;
        UnlockSources sources;
        reactive_assets::AssetOf<std::shared_ptr<space_exploration::MissionsByPosition>> allMissions;
    };
    explicit EquipmentPageNavigationBarButton(Settings settings)
        : NavigationBarButtonPresenter(std::move(settings.button)), equipment_(std::move(settings)) {}

    // The rule, evaluated once now.
    bool GetIsCompleted() const;

private:
    bool OnModelChangedInternal() override;

    Settings equipment_;
};

}  // namespace px::presentation::navigation
