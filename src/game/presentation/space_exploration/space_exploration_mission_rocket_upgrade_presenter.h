#pragma once

#include <vector>

#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"
#include "game/presentation/ship_detail/ship_detail_views.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"

namespace px::presentation::explore {

// One upgrade track of the rocket: its name and icon, the next level's price and "rocket-xp", and the button that
// buys it, gold while it can be paid.
class SpaceExplorationMissionRocketUpgradePresenter final : public views::ReactiveAssetReferenceComponent<UpgradePtr> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::TextView> displayNameText;
        scene::Ref<ui::Image> iconImage;
        // Argument 0: the "rocket-xp" the next level awards.
        scene::Ref<ui_kit::TextView> rocketXpText;
        // Argument 0: the current level.
        scene::Ref<ui_kit::TextView> levelText;
        scene::Ref<ui::Button> upgradeButton;
        inventory::presentation::InventoryItemAmountPresenter::Settings levelUpgradeCostPresenter;
        ui_kit::ButtonColorPaletteSwitcher upgradeButtonColorPaletteSwitcher;
        std::vector<scene::Ref<scene::Node>> maxLevelObjects;
        std::vector<scene::Ref<scene::Node>> notMaxLevelObjects;
    };
    explicit SpaceExplorationMissionRocketUpgradePresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)),
          settings_(std::move(settings)),
          cost_(settings_.levelUpgradeCostPresenter) {}

protected:
    void OnModelChanged(const UpgradePtr& upgrade) override;
    void OnModelChangedToNull() override { cost_.Clear(); }

private:
    void UpdateView(const UpgradePtr& upgrade);

    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter cost_;
};

}  // namespace px::presentation::explore
