#pragma once

#include <memory>
#include <vector>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_rarity_config.h"
#include "game/domain/ships/building.h"

namespace px::presentation::heroes {

using HeroPresenterBase = views::ReactiveAssetReferenceComponent<px::heroes::HeroPtr>;
using TextViews = std::vector<scene::Ref<ui_kit::TextView>>;
using Nodes = std::vector<scene::Ref<scene::Node>>;

// The hero card: one hero's names, portrait, level, stars, rarity, stat and shard progress, and the objects that
// follow its state. Redraws at most once a frame after anything it shows changed. Every list may be empty.
class BuildingModifierHeroPresenter final : public HeroPresenterBase {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<px::heroes::HeroRaritiesById>> rarityConfigs;
        reactive_assets::AssetOf<std::shared_ptr<px::ships::BuildingsById>> buildings;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
        TextViews displayNameText;
        TextViews rarityText;
        // Argument 0 the rarity's name, argument 1 the hero's.
        TextViews rarityWithNameText;
        std::vector<scene::Ref<ui::Image>> unlockedImage;
        std::vector<scene::Ref<ui::Image>> lockedImage;
        TextViews levelText;
        TextViews starLevelText;
        TextViews buildingNameText;
        TextViews statText;
        // Argument 0 the rarity's name, argument 1 the level.
        TextViews rarityLevelText;
        std::vector<scene::Ref<ui::Graphic>> rarityColorGraphics;
        // Pip i: reached while i < star level; both lists show only the pips below the highest star level.
        Nodes starLevelReachedIndicators;
        Nodes starLevelNotReachedIndicators;
        Nodes unlockedObjects;
        Nodes lockedObjects;
        Nodes notMaxStarLevelObjects;
        Nodes maxStarLevelObjects;
        // Argument 0 the shards held, argument 1 those the next star level needs; kept at the highest star level.
        TextViews shardsOwnedRequiredText;
        // Shown while the hero can level up or star up.
        scene::Ref<scene::Node> canLevelUpOrStarUpIndicator;
    };

    explicit BuildingModifierHeroPresenter(Settings settings)
        : HeroPresenterBase(std::move(settings.model)), settings_(std::move(settings)) {}

    void UpdateView();

protected:
    void OnModelChanged(const px::heroes::HeroPtr& hero) override;

private:
    Settings settings_;
    px::heroes::HeroPtr hero_;
};

}  // namespace px::presentation::heroes
