/*
 * Fills the hero collection page and its entries. When the collection controller arrives, the page
 * resets its filter to all heroes, selects the first match and subscribes to the heroes, the
 * currency and its buttons; from then on a hero's unlock or level change, or a step of the filter,
 * rebuilds the unlocked and locked lists. The selected hero lives in a shared asset, which both
 * the page and a clicked entry write; the page hands its value on to its own hero view, and an
 * entry also opens the detail pop-up.
 */
#include "game/presentation/heroes/building_modifier_hero_collection_page_presenter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "common/scene_management/scene_management_extensions.h"
#include "core/rx/frame_streams.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/ids/rarity_ids.h"

namespace px::presentation::heroes {

namespace {

using ids::ItemIds;
using px::heroes::HeroPtr;

std::string_view HardCurrency() {
    return ItemIds::Currencies::HardCurrency;
}

}  // namespace

// The hero is kept for the click handler and passed to the entry's sub-presenters before the
// button is bound, so a click finds the hero that the entry shows.
void BuildingModifierHeroCollectionEntryPresenter::OnModelChanged(const HeroPtr& hero) {
    hero_ = hero;
    HandDown(hero);
    if (ui::Button* button = settings_.selectButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) { OnSelectClicked(); });
    }
}

// Passes the hero to each sub-presenter still alive. Null is a valid argument: it empties the
// views and forgets the stored hero, after which a click does nothing.
void BuildingModifierHeroCollectionEntryPresenter::HandDown(const HeroPtr& hero) {
    if (!hero) hero_ = nullptr;
    for (const auto& view : settings_.subPresenters) {
        if (HeroPresenterBase* live = view.Get()) live->Model().Set(hero);
    }
}

// The selection is written before the pop-up is loaded, so that the hero is already in the asset
// when loading starts. Without a loader the selection still changes and nothing opens.
void BuildingModifierHeroCollectionEntryPresenter::OnSelectClicked() {
    if (!hero_) return;
    settings_.selectedHero->SetValue(hero_);
    if (const auto& loader = settings_.detailPopUpLoader->Value()) loader->Load();
}

// The two lists are built from settings_, not from the parameter, which has been moved from by
// then. Members initialise in order of declaration, so settings_ must stay declared ahead of both
// lists.
BuildingModifierHeroCollectionPagePresenter::BuildingModifierHeroCollectionPagePresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      unlockedHeroes_(settings_.unlockedHeroes),
      lockedHeroes_(settings_.lockedHeroes) {}

// Finds the position of a filter in Filters, the inverse of the overload below. An id that is not
// listed throws, so the active filter must be one of the listed entries.
int BuildingModifierHeroCollectionPagePresenter::GetHeroFilterFromIndex(std::string_view filter) {
    const auto found = std::ranges::find(Filters, filter);
    if (found == Filters.end()) throw std::out_of_range("Filter " + std::string(filter) + " is out of range");
    return static_cast<int>(found - Filters.begin());
}

// Valid indices run from 0 to FilterCount - 1; a negative one or FilterCount itself throws.
std::string_view BuildingModifierHeroCollectionPagePresenter::GetHeroFilterFromIndex(int index) {
    if (index < 0 || index >= FilterCount) throw std::out_of_range(fmt::format("Index {} is out of range", index));
    return Filters[static_cast<size_t>(index)];
}

// No filter and AllFilter both let each hero through; any other filter is compared with the id of
// the building the hero is assigned to.
bool BuildingModifierHeroCollectionPagePresenter::Matches(const px::heroes::IBuildingModifierHero& hero) const {
    const auto& filter = activeFilter_.Value();
    return !filter || *filter == AllFilter || hero.Config().buildingToAssignId == *filter;
}

std::vector<HeroPtr> BuildingModifierHeroCollectionPagePresenter::SortedUnlockedHeroes() const {
    std::vector<HeroPtr> heroes;
    if (const auto& all = settings_.assets.heroes->Value()) {
        for (const auto& [id, hero] : *all) {
            if (hero->IsUnlocked().Value() && Matches(*hero)) heroes.push_back(hero);
        }
    }
    // Lower rarity order first, then higher level, then building id. Of two heroes of equal rarity
    // at levels 3 and 7, the one at 7 leads. The front of this list is also what SetSelectedHero
    // picks, so a change of order changes the default selection.
    StableSort(heroes, [](const HeroPtr& a, const HeroPtr& b) {
        const int rarityA = ids::HeroRarityIds::GetSortOrderFromRarity(a->Config().rarityId);
        const int rarityB = ids::HeroRarityIds::GetSortOrderFromRarity(b->Config().rarityId);
        if (rarityA != rarityB) return rarityA < rarityB;
        if (a->Level().Value() != b->Level().Value()) return a->Level().Value() > b->Level().Value();
        return a->Config().buildingToAssignId < b->Config().buildingToAssignId;
    });
    return heroes;
}

std::vector<HeroPtr> BuildingModifierHeroCollectionPagePresenter::SortedLockedHeroes() const {
    std::vector<HeroPtr> heroes;
    if (const auto& all = settings_.assets.heroes->Value()) {
        for (const auto& [id, hero] : *all) {
            if (!hero->IsUnlocked().Value() && Matches(*hero)) heroes.push_back(hero);
        }
    }
    // As for the unlocked heroes, but level plays no part: equal rarity goes straight to the
    // building id.
    StableSort(heroes, [](const HeroPtr& a, const HeroPtr& b) {
        const int rarityA = ids::HeroRarityIds::GetSortOrderFromRarity(a->Config().rarityId);
        const int rarityB = ids::HeroRarityIds::GetSortOrderFromRarity(b->Config().rarityId);
        if (rarityA != rarityB) return rarityA < rarityB;
        return a->Config().buildingToAssignId < b->Config().buildingToAssignId;
    });
    return heroes;
}

// The filter is set first because the label, the default selection and the lists all read it.
void BuildingModifierHeroCollectionPagePresenter::OnModelChanged(const CollectionControllerPtr&) {
    activeFilter_.Set(std::string(AllFilter));
    // The label is written at every opening: the page is kept between visits and must not name the last ship.
    WriteFilterLabel();
    SetSelectedHero();
    // The callback holds its own reference to the view instead of reaching through the page, and
    // skips the hero if the view is gone.
    ModelSubscriptions() +=
        settings_.assets.selectedHero->Subscribe([view = settings_.selectedHeroPresenter](const HeroPtr& hero) {
            if (HeroPresenterBase* live = view.Get()) live->Model().Set(hero);
        });
    const auto& inventory = settings_.assets.inventory->Value();
    if (ui_kit::TextView* owned = settings_.hardCurrencyOwnedText.Get(); owned && inventory) {
        ModelSubscriptions() += owned->Set(inventory->GetStackableItemAmount<int32_t>(HardCurrency()), 0);
    }

    // One stream joins the unlock state and level of the heroes that are in the collection at this
    // moment; a hero added later is not watched until the model changes again. Sampling by frame
    // lets several changes in one frame share a rebuild.
    std::vector<rx::Observable<rx::Unit>> sources;
    sources.push_back(Now());
    if (const auto& all = settings_.assets.heroes->Value()) {
        for (const auto& [id, hero] : *all) {
            sources.push_back(AsSignal(hero->IsUnlocked()));
            sources.push_back(AsSignal(hero->Level()));
        }
    }
    // Only the lists are rebuilt here. The selection is left alone, so a hero that unlocks or
    // levels up does not take it from the one the player is looking at.
    ModelSubscriptions() +=
        MergeSignals(std::move(sources)).Pipe(rx::SampleEveryFrame()).Subscribe([this](rx::Unit) { UpdateView(); });

    if (ui::Button* button = settings_.filterButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) { OnFilterButtonClicked(); });
    }
    for (const auto& close : settings_.closeButtons) {
        if (ui::Button* button = close.Get()) {
            ModelSubscriptions() +=
                scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] {
                    if (const auto& loader = settings_.assets.collectionPage->Value()) loader->Unload();
                });
        }
    }
    const auto& gacha = settings_.assets.gacha->Value();
    if (gacha) {
        ModelSubscriptions() += gacha->CanAffordRoll().Subscribe(
            [this](bool affordable) { settings_.gachaButtonPalette.SetActive(affordable); });
    }
    // The text has three slots: 0 the currency's sprite tag, 1 the amount owned, 2 the cost of a
    // roll. Only slot 1 is bound to a stream and needs a subscription; the other two are written
    // once.
    if (ui_kit::TextView* label = settings_.gachaRecruitButtonText.Get(); label && inventory && gacha) {
        if (const auto& provider = settings_.assets.presentationProvider->Value()) {
            label->Set(std::string_view(provider->GetConfig(HardCurrency()).textSpriteTag), 0);
        }
        ModelSubscriptions() += label->Set(inventory->GetStackableItemAmount<int32_t>(HardCurrency()), 1);
        label->Set(gacha->Config().singleRollCost, 2);
    }
    if (ui::Button* button = settings_.gachaRecruitButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this,
                                                                                    [this] { OnGachaButtonClicked(); });
    }
}

// Empties the page's views and lists but leaves the shared selected hero as it is; the next model
// replaces it through SetSelectedHero.
void BuildingModifierHeroCollectionPagePresenter::OnModelChangedToNull() {
    if (HeroPresenterBase* view = settings_.selectedHeroPresenter.Get()) view->Model().Set(nullptr);
    unlockedHeroes_.Clear();
    lockedHeroes_.Clear();
}

void BuildingModifierHeroCollectionPagePresenter::WriteFilterLabel() {
    ui_kit::TextView* label = settings_.filterButtonText.Get();
    if (!label) return;
    const std::string filter = activeFilter_.Value().value_or(std::string(AllFilter));
    if (filter == AllFilter) {
        label->Set(AllFilter);
        return;
    }
    // A building filter is shown by its ship's display name, or by the bare id when the ships are
    // not there or hold no such entry.
    const auto& ships = settings_.assets.ships->Value();
    const auto* ship = ships ? ships->Find(filter) : nullptr;
    label->Set(ship ? std::string_view((*ship)->Config().displayName) : std::string_view(filter));
}

void BuildingModifierHeroCollectionPagePresenter::OnFilterButtonClicked() {
    // Steps to the next filter and wraps round: from the last index, FilterCount - 1, the sum is
    // FilterCount and the remainder 0, the first filter.
    const int index =
        (GetHeroFilterFromIndex(activeFilter_.Value().value_or(std::string(AllFilter))) + 1) % FilterCount;
    activeFilter_.Set(std::string(GetHeroFilterFromIndex(index)));
    WriteFilterLabel();
    // The filter is not among the streams that trigger a rebuild, so the selection and the lists
    // are refreshed by hand, after the new filter is set.
    SetSelectedHero();
    UpdateView();
}

void BuildingModifierHeroCollectionPagePresenter::OnGachaButtonClicked() {
    const auto& gacha = settings_.assets.gacha->Value();
    // The roll is queued before the gacha page loads; if it is refused, the player stays on this
    // page.
    if (!gacha || !gacha->TryQueueRoll()) return;
    if (const auto& loader = settings_.assets.gachaPage->Value()) loader->Load();
}

// Prefers the first unlocked hero under the active filter, then the first locked one.
void BuildingModifierHeroCollectionPagePresenter::SetSelectedHero() {
    // A filter that matches no hero selects none rather than reading the first of an empty list.
    std::vector<HeroPtr> unlocked = SortedUnlockedHeroes();
    if (!unlocked.empty()) {
        settings_.assets.selectedHero->SetValue(unlocked.front());
        return;
    }
    std::vector<HeroPtr> locked = SortedLockedHeroes();
    settings_.assets.selectedHero->SetValue(locked.empty() ? nullptr : locked.front());
}

void BuildingModifierHeroCollectionPagePresenter::UpdateView() {
    // A refill reuses the entries already shown; an empty list gives its entries back.
    const std::vector<HeroPtr> unlocked = SortedUnlockedHeroes();
    const std::vector<HeroPtr> locked = SortedLockedHeroes();
    if (unlocked.empty())
        unlockedHeroes_.Clear();
    else
        unlockedHeroes_.Fill(unlocked);
    if (locked.empty())
        lockedHeroes_.Clear();
    else
        lockedHeroes_.Fill(locked);
    // Both switches follow the filtered lists: the notice for no unlocked heroes can show under
    // one ship's filter while other ships have some.
    SetActive(settings_.noUnlockedHeroes, unlocked.empty());
    SetActive(settings_.lockedHeader, !locked.empty());
}

}  // namespace px::presentation::heroes
