#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"
#include "game/presentation/heroes/building_modifier_hero_presenter.h"
#include "game/presentation/heroes/hero_assets.h"
#include "game/presentation/heroes/hero_views.h"

namespace px::presentation::heroes {

// The hero pop-up's levelling: the level against its cap, what the headline stat gives now and what the next
// level adds, the price of that level, and the buttons that level the hero up and raise its star level, each
// shown only while the hero can take that step.
class BuildingModifierHeroDetailPopUpPresenter final : public HeroPresenterBase {
public:
    // The next level's gain, after the stat.
    static constexpr std::string_view DeltaBonusFormat = " <color=#ED849E>+{0}%</color>";

    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider;
        scene::Ref<ui::Button> levelUpButton;
        ui_kit::ButtonColorPaletteSwitcher levelUpButtonPalette;
        // Arguments: the price's sprite tag, the amount held, the price.
        scene::Ref<ui_kit::TextView> levelUpCostText;
        scene::Ref<ui::Button> starUpButton;
        ui_kit::ButtonColorPaletteSwitcher starUpButtonPalette;
        // Arguments: the level, the cap of the star level.
        scene::Ref<ui_kit::TextView> levelFromMaxLevelText;
        // Arguments: the stat's name, its percentage now, the next level's gain (empty at the cap).
        scene::Ref<ui_kit::TextView> statChangeText;
    };

    explicit BuildingModifierHeroDetailPopUpPresenter(Settings settings)
        : HeroPresenterBase(std::move(settings.model)), settings_(std::move(settings)) {}

    // The headline stat of that level in percent: 0 at level 0. Throws std::logic_error "Invalid modifier mode: {mode}
    // for {hero}" for an additive mode and std::out_of_range with that message for a mode outside the four.
    static BigDouble GetHeroValuePercentageStat(const px::heroes::IBuildingModifierHero& hero, int32_t level);

    void UpdateView();

protected:
    void OnModelChanged(const px::heroes::HeroPtr& hero) override;

private:
    Settings settings_;
    px::heroes::HeroPtr hero_;
};

// A hero in a ship's crew list: a tap picks it, or drops the pick when it is already the one picked. A locked hero
// can be refused with an overlay message instead.
class BuildingModifierHeroCrewOverviewEntryPresenter final : public HeroPresenterBase {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<overlay_text::IOverlayTextController>> overlayTextController;
        std::shared_ptr<px::heroes::BuildingModifierHeroReactiveAsset> selectedHero;
        std::vector<scene::Ref<HeroPresenterBase>> subPresenters;
        scene::Ref<ui::Button> selectButton;
        // Shown while this entry's hero is the one picked.
        Nodes selectedObjects;
        bool canSelectWhenLocked = true;
        std::string cannotSelectWhenLockedFeedbackText = "Unlock in hero overview!";
    };

    explicit BuildingModifierHeroCrewOverviewEntryPresenter(Settings settings)
        : HeroPresenterBase(std::move(settings.model)), settings_(std::move(settings)) {}

    void OnSelectClicked();

protected:
    void OnModelChanged(const px::heroes::HeroPtr& hero) override;
    void OnModelChangedToNull() override;

private:
    Settings settings_;
    px::heroes::HeroPtr hero_;
};

// The heroes' alert dot: shown while a draw is affordable or any hero can level up or star up.
class BuildingModifierHeroGachaNotificationDotPresenter final
    : public views::ReactiveAssetReferenceComponent<GachaControllerPtr> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<px::heroes::HeroesById>> heroesById;
        scene::Ref<scene::Node> notificationDot;
    };

    explicit BuildingModifierHeroGachaNotificationDotPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    bool GetCanAnyHeroLevelUpOrStarUp() const;

protected:
    void OnModelChanged(const GachaControllerPtr& gacha) override;
    void OnModelChangedToNull() override { SetActive(settings_.notificationDot, false); }

private:
    Settings settings_;
};

}  // namespace px::presentation::heroes
