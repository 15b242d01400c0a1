#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/views/pooled_reactive_asset_reference_components.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/presentation/heroes/building_modifier_hero_presenter.h"
#include "game/presentation/heroes/hero_assets.h"
#include "game/presentation/heroes/hero_views.h"

namespace px::presentation::heroes {

using CollectionControllerPtr = std::shared_ptr<px::heroes::IBuildingModifierHeroCollectionController>;
using HeroList = views::PooledReactiveAssetReferenceComponents<px::heroes::HeroPtr>;

// One listed hero: hands its hero to its views, and a tap selects it and opens the hero pop-up, locked or not.
class BuildingModifierHeroCollectionEntryPresenter final : public HeroPresenterBase {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<scene_management::SceneLoaderReactiveAsset> detailPopUpLoader;
        std::shared_ptr<px::heroes::BuildingModifierHeroReactiveAsset> selectedHero;
        std::vector<scene::Ref<HeroPresenterBase>> subPresenters;
        scene::Ref<ui::Button> selectButton;
    };

    explicit BuildingModifierHeroCollectionEntryPresenter(Settings settings)
        : HeroPresenterBase(std::move(settings.model)), settings_(std::move(settings)) {}

    void OnSelectClicked();

protected:
    void OnModelChanged(const px::heroes::HeroPtr& hero) override;
    void OnModelChangedToNull() override { HandDown(nullptr); }

private:
    void HandDown(const px::heroes::HeroPtr& hero);

    Settings settings_;
    px::heroes::HeroPtr hero_;
};

// The hero collection page: the unlocked and the locked heroes of the chosen ship (or of all), the selected hero
// large, the player's gems and the recruit button, which pays one draw and opens the draw page to reveal it.
// Every opening starts on "All" with the first unlocked hero (else the first locked one) selected.
class BuildingModifierHeroCollectionPagePresenter final
    : public views::ReactiveAssetReferenceComponent<CollectionControllerPtr> {
public:
    static constexpr std::string_view AllFilter = "All";
    static constexpr int FilterCount = 9;
    static constexpr std::array<std::string_view, FilterCount> Filters{"All",
                                                                       "Mothership",
                                                                       "DroneHubBuilding",
                                                                       "RocketHubBuilding",
                                                                       "KineticStrikerBuilding",
                                                                       "AsteroidDrillBuilding",
                                                                       "LaserBuilding",
                                                                       "SolarMirrorBuilding",
                                                                       "AntiMatterReactorBuilding"};
    // The recruit label's arguments: the currency's sprite tag, the amount held and the price of a draw.
    static constexpr std::string_view RecruitFormat = "Recruit\n{0} {1} / {2}";

    struct Settings {
        ModelSettings model;
        HeroAssets assets;
        scene::Ref<ui::Button> filterButton;
        scene::Ref<ui_kit::TextView> filterButtonText;
        scene::Ref<ui_kit::TextView> hardCurrencyOwnedText;
        scene::Ref<HeroPresenterBase> selectedHeroPresenter;
        std::vector<scene::Ref<ui::Button>> closeButtons;
        scene::Ref<ui::Button> gachaRecruitButton;
        scene::Ref<ui_kit::TextView> gachaRecruitButtonText;
        ui_kit::ButtonColorPaletteSwitcher gachaButtonPalette;
        HeroList::Settings unlockedHeroes;
        HeroList::Settings lockedHeroes;
        // Shown only while their list has heroes; optional.
        scene::Ref<scene::Node> lockedHeader;
        // Shown while no hero of the filter is unlocked; optional.
        scene::Ref<scene::Node> noUnlockedHeroes;
    };

    explicit BuildingModifierHeroCollectionPagePresenter(Settings settings);

    // The index of a filter value; std::out_of_range for a text outside the cycle.
    static int GetHeroFilterFromIndex(std::string_view filter);
    // The filter value at an index; std::out_of_range outside 0-8.
    static std::string_view GetHeroFilterFromIndex(int index);

    const rx::ReadOnlyProperty<std::optional<std::string>>& ActiveFilter() const { return activeFilter_; }
    // The heroes each list shows now, in order.
    std::vector<px::heroes::HeroPtr> SortedUnlockedHeroes() const;
    std::vector<px::heroes::HeroPtr> SortedLockedHeroes() const;

    void OnFilterButtonClicked();
    void OnGachaButtonClicked();

protected:
    void OnModelChanged(const CollectionControllerPtr& controller) override;
    void OnModelChangedToNull() override;

private:
    void WriteFilterLabel();
    void SetSelectedHero();
    void UpdateView();
    bool Matches(const px::heroes::IBuildingModifierHero& hero) const;

    Settings settings_;
    HeroList unlockedHeroes_;
    HeroList lockedHeroes_;
    rx::Property<std::optional<std::string>> activeFilter_{std::nullopt};
};

}  // namespace px::presentation::heroes
