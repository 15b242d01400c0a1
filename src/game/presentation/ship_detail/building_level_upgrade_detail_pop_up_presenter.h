#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"
#include "game/presentation/ship_detail/detail_panel_slide.h"
#include "game/presentation/ship_detail/level_upgrade_presenter.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::ship_detail {

// The upgrades tab of the ship detail pop-up. A locked ship shows its name, unlock price and unlock button; a
// built one its name and tier, the ascend button (the prestige price at the top tier), the prestige button, which
// says in an overlay text why a prestige is refused, a badge with the prestiges done, and its level upgrades: a
// row of buttons, or for the research ship a list by next price. The selected upgrade's panel slides in from
// below while the upgrade area moves up. Redraws at most once a frame.
class BuildingLevelUpgradeDetailPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<
          std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>> {
public:
    static constexpr std::string_view NotAtMaxTierPrestigeText = "Reach max tier to prestige!";
    static constexpr std::string_view AtMaxPrestigeLevelText = "Max prestige level reached!";
    static constexpr std::string_view NotAllUpgradesMaxedPrestigeText = "Max all upgrades to prestige!";

    struct Settings {
        ModelSettings model;
        ShipDetailAssets assets;
        std::vector<scene::Ref<scene::Node>> lockedObjects;
        std::vector<scene::Ref<scene::Node>> unlockedObjects;
        // Argument 0: the ship's name.
        scene::Ref<ui_kit::TextView> shipNameText;
        inventory::presentation::InventoryItemAmountPresenter::Settings unlockCost;
        scene::Ref<ui::Button> unlockButton;
        ui_kit::ButtonColorPaletteSwitcher unlockPalette;
        // Argument 0: the ship's name, argument 1: its tier.
        std::vector<scene::Ref<ui_kit::TextView>> shipTierTexts;
        inventory::presentation::InventoryItemAmountPresenter::Settings ascendCost;
        scene::Ref<ui::Button> ascendButton;
        ui_kit::ButtonColorPaletteSwitcher ascendPalette;
        scene::Ref<ui::Button> prestigeButton;
        ui_kit::ButtonColorPaletteSwitcher prestigePalette;
        std::vector<scene::Ref<scene::Node>> maxTierObjects;
        std::vector<scene::Ref<scene::Node>> notMaxTierObjects;
        // Shown while the ascend button names a price: all but at the last prestige level.
        std::vector<scene::Ref<scene::Node>> ascendPriceObjects;
        // Shown after the first prestige; argument 0: the prestiges done.
        scene::Ref<ui_kit::TextView> prestigeBadge;
        // The selected upgrade's panel; its node is what slides.
        scene::Ref<UpgradePresenterBase> levelUpgradeDetail;
        // Shown in the panel's place while the built ship opens a panel for its upgrades but none is selected;
        // placed with the panel.
        std::vector<scene::Ref<ui::RectTransform>> noUpgradeObjects;
        // Shown for every ship but the sanctuary and the research ship. The upgrade slots are not under it.
        scene::Ref<scene::Node> levelUpgradesParent;
        // As many as the ship with the most upgrades (the sanctuary's own and selectable ones together) needs.
        std::vector<scene::Ref<UpgradePresenterBase>> levelUpgradeSlots;
        scene::Ref<scene::Node> researchBuildingLevelUpgradesParent;
        // The research ship's list, filled from the first entry.
        std::vector<scene::Ref<UpgradePresenterBase>> researchBuildingLevelUpgrades;
        // The panel sits at the bottom of the sheet, the slots in the container above it.
        scene::Ref<ui::RectTransform> levelUpgradeDetailTarget;
        scene::Ref<ui::RectTransform> levelUpgradeContainer;
        // Made as tall as it is built, less what the shown ship's cards leave empty below their last one, so that
        // the cards meet the panel whatever their rows; a locked ship keeps the height it will have once built. The
        // research ship's list and, for a ship with no crew tab, the locked view end it below their last row or
        // button; the sanctuary, which shows no tabs, gives their room to its panel.
        scene::Ref<ui::RectTransform> sheet;
        float animationDuration = 0.3f;
        animation::Ease slideInEasing = animation::Ease::OutQuad;
        animation::Ease slideOutEasing = animation::Ease::InQuad;
        // Canvas units.
        float slideOffset = 200;
    };

    explicit BuildingLevelUpgradeDetailPopUpPresenter(Settings settings);

protected:
    void OnComponentCreated() override;
    void OnModelChanged(
        const std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>& controller) override;
    void OnModelChangedToNull() override;

private:
    void OnSelectedLevelUpgradeChanged();
    void OnSelectedBuildingChanged();
    void OnIsUnlockedChanged();
    void UpdateUnlockedView();
    void UpdateResearchBuildingLevelUpgrades();
    void ClearResearchList();
    void OnUnlockClicked();
    void OnAscendClicked();
    void OnPrestigeClicked();
    void SetDetailPresenterVisible(bool visible, bool immediate);
    // The sheet as built, less what is left empty below `last`, placed from the top of its parent (the whole
    // sheet as built without it), and less `dropped`.
    void FitSheet(const scene::Node* last, float dropped = 0);
    // The slot that shows the last of that many upgrades.
    const scene::Node* LastSlotOf(size_t shown) const;
    bool IsResearchShip(const std::shared_ptr<px::ships::IBuilding>& ship) const;
    std::shared_ptr<px::ships::IBuilding> ResearchShip() const;

    Settings settings_;
    std::unique_ptr<inventory::presentation::InventoryItemAmountPresenter> unlockCost_;
    std::unique_ptr<inventory::presentation::InventoryItemAmountPresenter> ascendCost_;
    std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController> controller_;
    std::shared_ptr<px::ships::IBuilding> ship_;
    rx::SubscriptionBag unlockedSubscriptions_;
    rx::SubscriptionBag selectedBuildingSubscriptions_;
    DetailPanelSlide slide_;
    float builtSheetHeight_ = 0;
    // How far above the body's bottom the panel was built: the room of the tabs, when there are tabs.
    float builtDetailBottom_ = 0;
    // How far above the body's bottom each of the objects in the panel's place was built.
    std::vector<float> builtNoUpgradeBottoms_;
};

}  // namespace px::presentation::ship_detail
