/*
 * Connects hero state to three views: a pop-up that shows and buys levels and star levels, a
 * crew-list entry that toggles a shared pick, and a dot that lights when a draw or an upgrade is
 * possible. Each view binds when its model arrives and keeps its subscriptions in
 * ModelSubscriptions(). The pop-up's refresh and the dot treat merged signals as bare wake-ups and
 * read the current values again.
 */
#include "game/presentation/heroes/building_modifier_hero_detail_pop_up_presenter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "core/rx/frame_streams.h"
#include "game/domain/ids/item_ids.h"

namespace px::presentation::heroes {

namespace {

using processing_pipelines::Mode;
using px::heroes::HeroPtr;

// A value outside the four named modes is shown as its number, so the error message still
// identifies it.
std::string ModeName(Mode mode) {
    switch (mode) {
        case Mode::Add: return "Add";
        case Mode::AddToMultiplier: return "AddToMultiplier";
        case Mode::Multiply: return "Multiply";
        case Mode::AddPostMultiply: return "AddPostMultiply";
    }
    return std::to_string(static_cast<int32_t>(mode));
}

}  // namespace

// The level is used directly as the index into the config's levels, and the first modifier there
// is the headline stat. AddToMultiplier holds the share itself, so 0.25 gives 25; Multiply holds
// the whole factor, so 1.25 gives (1.25 - 1) * 100 = 25. Level 0 returns before the lookup, and a
// level past the table makes at() throw std::out_of_range.
BigDouble BuildingModifierHeroDetailPopUpPresenter::GetHeroValuePercentageStat(
    const px::heroes::IBuildingModifierHero& hero, int32_t level) {
    if (level == 0) return BigDouble::Zero();
    const auto& modifier = hero.Config().levels.at(static_cast<size_t>(level)).modifiers.at(0);
    const std::string message =
        fmt::format("Invalid modifier mode: {} for {}", ModeName(modifier.mode), hero.Config().id);
    switch (modifier.mode) {
        case Mode::AddToMultiplier: return modifier.value * BigDouble(100);
        case Mode::Multiply: return (modifier.value - BigDouble(1)) * BigDouble(100);
        case Mode::Add:
        case Mode::AddPostMultiply: throw std::logic_error(message);
    }
    throw std::out_of_range(message);
}

void BuildingModifierHeroDetailPopUpPresenter::OnModelChanged(const HeroPtr& hero) {
    hero_ = hero;
    // Disposing of the model's subscriptions also drops the hero, after which UpdateView returns
    // at its null check.
    ModelSubscriptions() += rx::Subscription([this] { hero_ = nullptr; });
    std::vector<rx::Observable<rx::Unit>> sources;
    sources.push_back(AsSignal(hero->StarLevel()));
    sources.push_back(AsSignal(hero->Level()));
    if (const auto& inventory = settings_.inventory.Value()) {
        sources.push_back(
            AsSignal(inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Heroes::GetShardId(hero->Config().id))));
        sources.push_back(AsSignal(inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Heroes::HeroXp)));
    }
    // Sampling folds several changes in one frame, such as level and Hero XP together, into one
    // refresh.
    ModelSubscriptions() +=
        MergeSignals(std::move(sources)).Pipe(rx::SampleEveryFrame()).Subscribe([this](rx::Unit) { UpdateView(); });
    ModelSubscriptions() +=
        hero->CanLevelUp().Subscribe([this](bool can) { settings_.levelUpButtonPalette.SetActive(can); });
    ModelSubscriptions() +=
        hero->CanStarLevelUp().Subscribe([this](bool can) { settings_.starUpButtonPalette.SetActive(can); });
    // A refused step changes nothing; the inventory says what is missing.
    if (ui::Button* button = settings_.levelUpButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([hero](rx::Unit) {
            if (!hero->IsMaxLevel().Value()) hero->TryLevelUp();
        });
    }
    if (ui::Button* button = settings_.starUpButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([hero](rx::Unit) {
            if (!hero->IsMaxStarLevel().Value() && hero->IsMaxLevel().Value()) hero->TryStarLevelUp();
        });
    }
    // Fills the view at once instead of waiting for the first sampled signal.
    UpdateView();
}

void BuildingModifierHeroDetailPopUpPresenter::UpdateView() {
    if (!hero_) return;
    const auto& config = hero_->Config();
    const int32_t level = hero_->Level().Value();
    const bool unlocked = hero_->IsUnlocked().Value();
    const bool atCap = hero_->IsMaxLevel().Value();
    const bool canLevel = !atCap && unlocked;
    if (ui::Button* button = settings_.levelUpButton.Get()) button->GetNode().SetActive(canLevel);
    if (ui_kit::TextView* text = settings_.levelFromMaxLevelText.Get()) {
        text->Set(level, 0);
        text->Set(config.starLevels.at(static_cast<size_t>(hero_->StarLevel().Value())).maxLevel, 1);
    }
    // A level 0 hero has no stat yet, so the name comes from row 1, the same row its first gain is
    // computed from.
    const auto& modifier = config.levels.at(static_cast<size_t>(std::max(level, 1))).modifiers.at(0);
    const BigDouble current = GetHeroValuePercentageStat(*hero_, level);
    if (ui_kit::TextView* text = settings_.statChangeText.Get()) {
        text->Set(std::string_view(modifier.displayName), 0);
        text->Set(current, 1);
        // The gain is the difference of two percentages: 25 now and 30 at the next level shows
        // +5%. With 11 rows, level 10 fails 10 + 1 < 11, so the slot is emptied and no row past
        // the end is read.
        if (!atCap && static_cast<size_t>(level) + 1 < config.levels.size()) {
            const BigDouble gain = GetHeroValuePercentageStat(*hero_, level + 1) - current;
            text->Set(std::string_view(fmt::format(fmt::runtime(std::string(DeltaBonusFormat)), gain.ToString())), 2);
        } else {
            text->Set(std::string_view(), 2);
        }
    }
    if (canLevel) {
        // The price of a level is stored in the row it leads to: a level 3 hero reads row 4. The
        // table therefore needs a row for each level a star cap allows, or at() throws.
        const auto items = config.levels.at(static_cast<size_t>(level) + 1).levelUpCost.IntItems();
        const auto& inventory = settings_.inventory.Value();
        const auto& provider = settings_.presentationProvider.Value();
        ui_kit::TextView* text = settings_.levelUpCostText.Get();
        if (!items.empty() && text && inventory && provider) {
            const auto& stack = items.front();
            text->Set(std::string_view(provider->GetConfig(stack.TypeId()).textSpriteTag), 0);
            text->Set(inventory->GetStackableItemAmount<int32_t>(stack.TypeId()).Value(), 1);
            text->Set(stack.Amount(), 2);
        }
    }
    if (ui::Button* button = settings_.starUpButton.Get()) {
        // Requires atCap where the level button requires its opposite, so one refresh never shows
        // both buttons.
        button->GetNode().SetActive(!hero_->IsMaxStarLevel().Value() && unlocked && atCap);
    }
}

void BuildingModifierHeroCrewOverviewEntryPresenter::OnModelChanged(const HeroPtr& hero) {
    hero_ = hero;
    for (const auto& view : settings_.subPresenters) {
        if (HeroPresenterBase* live = view.Get()) live->Model().Set(hero);
    }
    if (ui::Button* button = settings_.selectButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) { OnSelectClicked(); });
    }
    // Heroes are matched by config id, not by pointer; with nothing picked the marks are hidden.
    ModelSubscriptions() += settings_.selectedHero->Subscribe([this](const HeroPtr& selected) {
        SetActive(settings_.selectedObjects, selected && hero_ && selected->Config().id == hero_->Config().id);
    });
}

void BuildingModifierHeroCrewOverviewEntryPresenter::OnModelChangedToNull() {
    hero_ = nullptr;
    for (const auto& view : settings_.subPresenters) {
        if (HeroPresenterBase* live = view.Get()) live->Model().Set(nullptr);
    }
}

// With A picked, a tap on A writes null, which stands for no pick, and a tap on B replaces A. A
// refused tap on a locked hero leaves the pick as it is.
void BuildingModifierHeroCrewOverviewEntryPresenter::OnSelectClicked() {
    if (!hero_) return;
    if (settings_.canSelectWhenLocked || hero_->IsUnlocked().Value()) {
        const HeroPtr& selected = settings_.selectedHero->Value();
        settings_.selectedHero->SetValue(selected && selected->Config().id == hero_->Config().id ? nullptr : hero_);
        return;
    }
    if (const auto& overlay = settings_.overlayTextController.Value()) {
        overlay->Add(settings_.cannotSelectWhenLockedFeedbackText, Color::White());
    }
}

bool BuildingModifierHeroGachaNotificationDotPresenter::GetCanAnyHeroLevelUpOrStarUp() const {
    const auto& heroes = settings_.heroesById.Value();
    if (!heroes) return false;
    return std::ranges::any_of(*heroes, [](const auto& entry) {
        return entry.second->CanLevelUp().Value() || entry.second->CanStarLevelUp().Value();
    });
}

void BuildingModifierHeroGachaNotificationDotPresenter::OnModelChanged(const GachaControllerPtr& gacha) {
    std::vector<rx::Observable<rx::Unit>> sources;
    sources.push_back(AsSignal(gacha->CanAffordRoll()));
    if (const auto& heroes = settings_.heroesById.Value()) {
        for (const auto& [id, hero] : *heroes) {
            sources.push_back(AsSignal(hero->CanLevelUp()));
            sources.push_back(AsSignal(hero->CanStarLevelUp()));
        }
    }
    // Unit carries no value, so whichever source fires, the dot is worked out again from the draw
    // and the heroes together; one of them turning false can't hide it while another still
    // qualifies.
    ModelSubscriptions() += MergeSignals(std::move(sources)).Subscribe([this, gacha](rx::Unit) {
        SetActive(settings_.notificationDot, gacha->CanAffordRoll().Value() || GetCanAnyHeroLevelUpOrStarUp());
    });
}

}  // namespace px::presentation::heroes
