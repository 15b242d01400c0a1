#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/heroes/building_modifier_hero_presenter.h"
#include "game/presentation/heroes/hero_assets.h"

namespace px::presentation::heroes {

struct HeroCardSettings {
    std::string name = "HeroCard";
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {210, 300});
};

struct HeroCardParts {
    scene::Node& node;
    ui::Button& button;
    BuildingModifierHeroPresenter& presenter;
    // Shown while its hero is the one picked.
    scene::Node& selected;
};

// A hero on a card: the portrait on rays of its rarity, the name, the level and the star pips; a locked hero shows
// its silhouette, padlock and rarity. The alert dot shows while it can level up or star up.
HeroCardParts HeroCard(scene::Node& parent, const HeroAssets& assets, HeroCardSettings settings = {});

struct HeroShowcaseSettings {
    std::string name = "HeroShowcase";
    ui::RectTransform::Settings rect = ui::RectTransform::Stretch();
    // The portrait's side; the text stands to its right.
    float portrait = 440;
    HeroPresenterBase::ModelSettings model;
    // Also receive the name, or show at the highest star level.
    TextViews moreNames;
    Nodes moreMaxStarLevelObjects;
};

// A hero in full: the portrait on rays beside its rarity, name, star pips, level, ship, stat and shards.
BuildingModifierHeroPresenter& HeroShowcase(scene::Node& parent, const HeroAssets& assets,
                                            HeroShowcaseSettings settings = {});

// "s_HeroCollectionPage", "s_HeroGachaPage" and "s_BuildingModifierHeroDetailPopUp". The UI system must outlive
// the scene manager's scenes.
void RegisterHeroScenes(scene::SceneManager& scenes, ui::UiSystem& ui, HeroAssets assets);

// The scenes' contents on a canvas, for tests and the test scene.
void BuildHeroCollectionPage(scene::Node& canvas, const HeroAssets& assets);
void BuildHeroGachaPage(scene::Node& canvas, const HeroAssets& assets);
void BuildHeroDetailPopUp(scene::Node& canvas, const HeroAssets& assets);

// The heroes' alert dot on a navigation bar button, shown while a draw is affordable or a hero can grow.
void AddHeroNotificationDot(scene::Node& button, const HeroAssets& assets);

}  // namespace px::presentation::heroes
