/*
 * Draws one hero onto the texts, images and nodes that its settings list. A hero given to
 * OnModelChanged is kept, its change streams are merged into one frame-sampled signal, and the
 * card is drawn at once. Later signals lead back to UpdateView, which reads the hero's state
 * afresh instead of being told what changed. Releasing the model subscriptions also clears the
 * kept hero, and UpdateView then returns without drawing.
 */
#include "game/presentation/heroes/building_modifier_hero_presenter.h"

#include <string>

#include "core/rx/combine.h"
#include "core/rx/frame_streams.h"
#include "game/domain/ids/item_ids.h"
#include "game/presentation/heroes/hero_views.h"

namespace px::presentation::heroes {

namespace {

using px::heroes::BuildingModifierHeroRarityConfig;

void SetSprite(std::span<const scene::Ref<ui::Image>> images, const std::string& sprite) {
    for (const auto& image : images) {
        if (ui::Image* live = image.Get()) live->SetSprite(sprite);
    }
}

}  // namespace

void BuildingModifierHeroPresenter::OnModelChanged(const px::heroes::HeroPtr& hero) {
    hero_ = hero;
    // Pushed one by one: the elements of a braced list can only be copied out of it.
    std::vector<rx::Observable<rx::Unit>> sources;
    // Upper bound: five streams from the hero and two from the inventory.
    sources.reserve(7);
    sources.push_back(AsSignal(hero->Level()));
    sources.push_back(AsSignal(hero->IsUnlocked()));
    sources.push_back(AsSignal(hero->StarLevel()));
    sources.push_back(AsSignal(hero->CanLevelUp()));
    sources.push_back(AsSignal(hero->CanStarLevelUp()));
    // The inventory slot may be empty; the hero's own five streams then trigger the redraws, and
    // UpdateView counts the shards held as 0.
    if (const auto& inventory = settings_.inventory.Value()) {
        sources.push_back(
            AsSignal(inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Heroes::GetShardId(hero->Config().id))));
        sources.push_back(AsSignal(inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Heroes::HeroXp)));
    }
    // Sampling turns several changes within one frame into a single redraw.
    ModelSubscriptions() +=
        MergeSignals(std::move(sources)).Pipe(rx::SampleEveryFrame()).Subscribe([this](rx::Unit) { UpdateView(); });
    // Ties hero_ to the life of the subscriptions, so an UpdateView call after their release finds
    // null and leaves the card alone.
    ModelSubscriptions() += rx::Subscription([this] { hero_ = nullptr; });
    // The first draw does not depend on a signal arriving.
    UpdateView();
}

void BuildingModifierHeroPresenter::UpdateView() {
    if (!hero_) return;
    const px::heroes::BuildingModifierHeroConfig& config = hero_->Config();
    const bool unlocked = hero_->IsUnlocked().Value();
    const bool maxStar = hero_->IsMaxStarLevel().Value();
    // Stays null when the rarity table is not set or lacks the id; the texts then show the raw
    // rarityId and the coloured graphics keep their colour.
    const BuildingModifierHeroRarityConfig* rarity = nullptr;
    if (const auto& rarities = settings_.rarityConfigs.Value()) {
        if (const auto* found = rarities->Find(config.rarityId)) rarity = found->get();
    }
    const std::string rarityName = rarity ? rarity->displayName : config.rarityId;

    SetAll(settings_.displayNameText, std::string_view(config.displayName));
    SetAll(settings_.rarityText, std::string_view(rarityName));
    SetAll(settings_.rarityWithNameText, std::string_view(rarityName), 0);
    SetAll(settings_.rarityWithNameText, std::string_view(config.displayName), 1);
    SetSprite(settings_.unlockedImage, config.unlockedIcon);
    SetSprite(settings_.lockedImage, config.lockedIcon);
    SetAll(settings_.levelText, hero_->Level().Value());
    SetAll(settings_.starLevelText, hero_->StarLevel().Value());
    // Without a matching building the text is left untouched.
    if (const auto& ships = settings_.buildings.Value()) {
        if (const auto* ship = ships->Find(config.buildingToAssignId)) {
            SetAll(settings_.buildingNameText, std::string_view((*ship)->Config().displayName));
        }
    }
    SetAll(settings_.statText, std::string_view(hero_->GetStatDescriptionForCurrentLevel()));
    SetAll(settings_.rarityLevelText, std::string_view(rarityName), 0);
    SetAll(settings_.rarityLevelText, hero_->Level().Value(), 1);
    if (rarity) {
        for (const auto& graphic : settings_.rarityColorGraphics) {
            if (ui::Graphic* live = graphic.Get()) live->SetColor(rarity->color);
        }
    }
    SetActive(settings_.unlockedObjects, unlocked);
    SetActive(settings_.lockedObjects, !unlocked);
    SetActive(settings_.notMaxStarLevelObjects, !maxStar);
    SetActive(settings_.maxStarLevelObjects, maxStar);
    if (!maxStar) {
        const auto& inventory = settings_.inventory.Value();
        const int32_t owned =
            inventory ? inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Heroes::GetShardId(config.id)).Value()
                      : 0;
        // The entry for the next star level: at star level 2 this is starLevels[3]. The size check
        // below keeps the index inside the list, so a list of three entries leaves argument 1 as
        // it was.
        const auto next = static_cast<size_t>(hero_->StarLevel().Value()) + 1;
        SetAll(settings_.shardsOwnedRequiredText, owned, 0);
        if (next < config.starLevels.size()) {
            SetAll(settings_.shardsOwnedRequiredText, config.starLevels[next].shardsRequired, 1);
        }
    }
    SetActive(settings_.canLevelUpOrStarUpIndicator, hero_->CanLevelUp().Value() || hero_->CanStarLevelUp().Value());

    const int32_t starLevel = hero_->StarLevel().Value();
    const int32_t maxStarLevel = config.MaxStarLevel();
    // With star level 2 of 4 and five pips, pips 0 and 1 show as reached, 2 and 3 as not reached,
    // and pip 4 is hidden in both lists.
    for (size_t i = 0; i < settings_.starLevelReachedIndicators.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        SetActive(settings_.starLevelReachedIndicators[i], index < starLevel && index < maxStarLevel);
    }
    for (size_t i = 0; i < settings_.starLevelNotReachedIndicators.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        SetActive(settings_.starLevelNotReachedIndicators[i], index >= starLevel && index < maxStarLevel);
    }
}

}  // namespace px::presentation::heroes
