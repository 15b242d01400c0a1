/*
 * Shows the heroes that belong to the selected ship, the crew bonus they give together, and a
 * detail panel that slides in for the picked hero. Data runs from the controller's selected ship
 * to the hero list and the bonus text; the pick travels through the shared selectedHero asset,
 * whose subscriber feeds the detail view and moves the slide. A change of ship drops the old pick
 * and subscriptions before building new ones, so callbacks for the former ship can't write over
 * the new one.
 */
#include "game/presentation/ship_detail/building_hero_detail_pop_up_presenter.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/rx/combine.h"
#include "engine/app/engine.h"
#include "game/domain/ids/rarity_ids.h"
#include "game/presentation/heroes/hero_views.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::ship_detail {

namespace {

using processing_pipelines::Mode;
using px::heroes::HeroPtr;

}  // namespace

// Adds up the bonus parts of the unlocked heroes and returns a percentage. An AddToMultiplier of
// 0.1 and a Multiply of 1.2 give 0.1 + 0.2 = 0.3, returned as 30; no unlocked heroes give 0.
BigDouble BuildingHeroDetailPopUpPresenter::GetCrewBonusMultiplier(
    const px::heroes::IBuildingModifierHeroCollectionController& heroes, std::string_view buildingId) {
    BigDouble sum = BigDouble::Zero();
    for (const HeroPtr& hero : heroes.GetHeroesForBuilding(buildingId)) {
        if (!hero->IsUnlocked().Value()) continue;
        // The level is used directly as the index, and just the first modifier counts. A level
        // outside the list, or a level without modifiers, throws std::out_of_range.
        const auto& modifier = hero->Config().levels.at(static_cast<size_t>(hero->Level().Value())).modifiers.at(0);
        switch (modifier.mode) {
            case Mode::AddToMultiplier: sum = sum + modifier.value; break;
            // A Multiply value is a whole factor, so 1 is taken off to leave the bonus part; a
            // factor of 1 adds nothing.
            case Mode::Multiply: sum = sum + (modifier.value - BigDouble(1)); break;
            case Mode::Add:
            case Mode::AddPostMultiply:
                throw std::logic_error(
                    "Only Multiply and AddToMultiplier modes are supported for set bonus calculation! " +
                    std::string(buildingId));
            default:
                throw std::out_of_range(
                    fmt::format("Invalid modifier mode: {} for {}", static_cast<int32_t>(modifier.mode), buildingId));
        }
    }
    return sum * BigDouble(100);
}

void BuildingHeroDetailPopUpPresenter::OnModelChanged(
    const std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>& controller) {
    ModelSubscriptions() += controller->SelectedBuilding().Subscribe(
        [this](const std::shared_ptr<px::ships::IBuilding>& ship) { OnSelectedBuildingChanged(ship); });
}

void BuildingHeroDetailPopUpPresenter::OnModelChangedToNull() {
    // Hidden with its tab (a ship without tabs sends the pop-up back to the first): the pick goes with it.
    slide_.Stop();
    // Emptied before the pick is reset, so that the pick's subscriber doesn't start an animated
    // hide here; the immediate one below does the hiding.
    selectedBuildingSubscriptions_.Clear();
    settings_.selectedHero->SetValue(nullptr);
    slide_.ForgetState();
    slide_.SetVisible(false, /*immediate=*/true, GetEngine().Tweens());
    heroes_.Clear();
}

void BuildingHeroDetailPopUpPresenter::OnSelectedBuildingChanged(const std::shared_ptr<px::ships::IBuilding>& ship) {
    // The former ship's subscription is still live at this point, so clearing a pick also hands
    // null to the detail view.
    settings_.selectedHero->SetValue(nullptr);
    selectedBuildingSubscriptions_.Clear();
    slide_.ForgetState();
    slide_.SetVisible(false, /*immediate=*/true, GetEngine().Tweens());
    const auto& collection = settings_.heroCollectionController.Value();
    // Without a ship or a hero collection the panel stays hidden, the list empty, and nothing is
    // subscribed.
    if (!ship || !collection) {
        heroes_.Clear();
        return;
    }
    const std::string id = ship->Config().id;
    std::vector<HeroPtr> heroes(collection->GetHeroesForBuilding(id).begin(),
                                collection->GetHeroesForBuilding(id).end());
    // The lowest rarity sort order comes first.
    heroes::StableSort(heroes, [](const HeroPtr& a, const HeroPtr& b) {
        return ids::HeroRarityIds::GetSortOrderFromRarity(a->Config().rarityId) <
               ids::HeroRarityIds::GetSortOrderFromRarity(b->Config().rarityId);
    });
    if (heroes.empty()) {
        heroes_.Clear();
    } else {
        heroes_.Fill(heroes);
    }

    // One signal per hero's level plus one for the set bonus: four heroes make five sources, and
    // each of them recomputes the whole sum.
    std::vector<rx::Observable<rx::Unit>> sources;
    sources.reserve(heroes.size() + 1);
    for (const HeroPtr& hero : heroes) sources.push_back(AsSignal(hero->Level()));
    sources.push_back(AsSignal(collection->GetSetBonusForBuilding(id)));
    // The collection and the id are captured by value, because the callback outlives this call.
    const auto update = [this, collection, id](rx::Unit) {
        if (ui_kit::TextView* text = settings_.crewBonusText.Get())
            text->Set(GetCrewBonusMultiplier(*collection, id), 0);
    };
    for (const auto& source : sources) selectedBuildingSubscriptions_ += source.Subscribe(update);
    // Called once directly, so the text is right for the new ship without waiting for a signal.
    update({});
    selectedBuildingSubscriptions_ += settings_.selectedHero->Subscribe([this](const HeroPtr& hero) {
        // The view gets its hero before the slide starts, so the panel comes in already filled. A
        // null pick clears the view and slides the panel out.
        if (HeroView* view = settings_.heroDetailPresenter.Get()) view->Model().Set(hero);
        slide_.SetVisible(hero != nullptr, /*immediate=*/false, GetEngine().Tweens());
    });
}

}  // namespace px::presentation::ship_detail
