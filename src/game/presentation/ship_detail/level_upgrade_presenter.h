#pragma once

#include <memory>
#include <vector>

#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"
#include "game/presentation/ship_detail/level_upgrade_config_presenter.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::ship_detail {

using UpgradePresenterBase = views::ReactiveAssetReferenceComponent<level_upgrades::LevelUpgradePtr>;

// One level upgrade in full: its configuration, level, live stat text and the price of its next level, with the
// button that buys that level. A sanctuary upgrade shows a button that chooses it as the sanctuary's upgrade
// instead. Redraws at most once a frame, at the update after the inventory, the level or the unlock flag changed.
// Every view is optional.
class LevelUpgradePresenter final : public UpgradePresenterBase {
public:
    struct Settings {
        ModelSettings model;
        ShipDetailAssets assets;
        scene::Ref<LevelUpgradeConfigPresenter> config;
        // Takes the configuration's button format, with one argument.
        scene::Ref<ui_kit::TextView> buttonLabel;
        // Argument 0: the stat text.
        scene::Ref<ui_kit::TextView> currentValue;
        // Argument 0: the ship tier that unlocks the upgrade.
        scene::Ref<ui_kit::TextView> unlockTier;
        // Argument 1: the level (argument 0 the name, when it is also among the configuration's name views).
        scene::Ref<ui_kit::TextView> nameWithLevel;
        scene::Ref<ui_kit::TextView> name;
        ui_kit::ButtonColorPaletteSwitcher upgradePalette;
        ui_kit::ButtonColorPaletteSwitcher selectPalette;
        // Each writes one item of the next level's price; the price must list no more items than there are.
        std::vector<inventory::presentation::InventoryItemAmountPresenter::Settings> costs;
        std::vector<scene::Ref<scene::Node>> topLevelObjects;
        std::vector<scene::Ref<scene::Node>> belowTopLevelObjects;
        std::vector<scene::Ref<scene::Node>> lockedObjects;
        std::vector<scene::Ref<scene::Node>> unlockedObjects;
        scene::Ref<ui::Button> upgradeButton;
        scene::Ref<ui::Button> selectButton;
    };

    explicit LevelUpgradePresenter(Settings settings);

protected:
    void OnModelChanged(const level_upgrades::LevelUpgradePtr& upgrade) override;
    void OnModelChangedToNull() override;

private:
    void Redraw();
    void OnUpgradeClicked();

    Settings settings_;
    std::vector<std::unique_ptr<inventory::presentation::InventoryItemAmountPresenter>> costs_;
    level_upgrades::LevelUpgradePtr upgrade_;
    std::shared_ptr<level_upgrades::ILevelUpgradeUnlockableProvider> unlockable_;
    const rx::ReadOnlyProperty<bool>* unlocked_ = nullptr;
};

// Hands its upgrade to every presenter of its list, so that one upgrade of the research ship drives several views.
class ResearchBuildingLevelUpgradePresenter final : public UpgradePresenterBase {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<UpgradePresenterBase>> presenters;
    };

    explicit ResearchBuildingLevelUpgradePresenter(Settings settings)
        : UpgradePresenterBase(std::move(settings.model)), presenters_(std::move(settings.presenters)) {}

protected:
    void OnModelChanged(const level_upgrades::LevelUpgradePtr& upgrade) override { HandDown(upgrade); }
    void OnModelChangedToNull() override { HandDown(nullptr); }

private:
    void HandDown(const level_upgrades::LevelUpgradePtr& upgrade) {
        for (const auto& presenter : presenters_) {
            if (UpgradePresenterBase* live = presenter.Get()) live->Model().Set(upgrade);
        }
    }

    std::vector<scene::Ref<UpgradePresenterBase>> presenters_;
};

// The sanctuary among the ships, when there is one and it is one.
std::shared_ptr<px::ships::ISanctuaryBuilding> FindSanctuary(const ShipDetailAssets& assets);

}  // namespace px::presentation::ship_detail
