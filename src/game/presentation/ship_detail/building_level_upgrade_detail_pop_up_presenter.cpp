/*
 * Draws the upgrades tab for the ship the controller has selected and hands button clicks on to
 * that ship. Subscriptions are nested: the model's follow the selected ship and upgrade, the
 * ship's follow whether it is unlocked, and an inner set follows tier, prestige, levels and
 * shards; it is dropped and rebuilt when the unlocked state is handled. For a built ship these
 * inner changes meet in a subject sampled once a frame, and the redraw reads current values
 * afresh. Click handlers don't redraw; the view follows the ship's properties. Sizes measured at
 * creation are the base of all later layout.
 */
#include "game/presentation/ship_detail/building_level_upgrade_detail_pop_up_presenter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/scene_management/scene_management_extensions.h"
#include "core/log/log.h"
#include "core/rx/frame_streams.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "game/domain/ships/sanctuary_building.h"

namespace px::presentation::ship_detail {

namespace {

// The stack id used for the unlock balance, for redraws when the balance changes, and for the
// price that orders the research list.
constexpr std::string_view Shards = "shards";

// Ascending by key, equal keys in their given order.
template <typename T, typename Key>
void SortStably(std::vector<T>& items, Key key) {
    // Sorts indices rather than items, with the index as tie-breaker, so an unstable sort still
    // gives a stable result: keys 3, 1, 1 give the order 1, 2, 0. The items are moved only
    // afterwards, because the comparison reads their keys until the sort ends.
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const auto& ka = key(items[a]);
        const auto& kb = key(items[b]);
        if (ka < kb) return true;
        if (kb < ka) return false;
        return a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (size_t i : order) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

// Every change of any of the properties, as one signal.
template <typename T>
void ForwardEach(rx::SubscriptionBag& bag, const std::vector<const rx::ReadOnlyProperty<T>*>& sources,
                 const std::shared_ptr<rx::Subject<rx::Unit>>& into) {
    // Each handler holds a share of the subject, so the subject lives as long as the subscriptions
    // in the bag, and clearing the bag lets go of both.
    for (const auto* source : sources) bag += source->Subscribe([into](const T&) { into->OnNext({}); });
}

}  // namespace

// The base takes the model out of the argument before the rest is moved into settings_. The slide
// is built from settings_, not from the moved-from argument, which relies on settings_ being
// declared ahead of slide_.
BuildingLevelUpgradeDetailPopUpPresenter::BuildingLevelUpgradeDetailPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      slide_({.panel = settings_.levelUpgradeDetailTarget,
              .area = settings_.levelUpgradeContainer,
              .duration = settings_.animationDuration,
              .slideInEasing = settings_.slideInEasing,
              .slideOutEasing = settings_.slideOutEasing,
              .offset = settings_.slideOffset}) {
    // A price presenter without its own presentation provider uses the shared one. This has to
    // happen before the two presenters are made below, since they are constructed from these
    // settings.
    if (!settings_.unlockCost.presentationProvider)
        settings_.unlockCost.presentationProvider = settings_.assets.presentationProvider;
    if (!settings_.ascendCost.presentationProvider)
        settings_.ascendCost.presentationProvider = settings_.assets.presentationProvider;
    unlockCost_ = std::make_unique<inventory::presentation::InventoryItemAmountPresenter>(settings_.unlockCost);
    ascendCost_ = std::make_unique<inventory::presentation::InventoryItemAmountPresenter>(settings_.ascendCost);
}

// Takes the measurements that FitSheet and the panel placement start from. Both later change the
// same rects, so a value read after that would no longer be the built one.
void BuildingLevelUpgradeDetailPopUpPresenter::OnComponentCreated() {
    slide_.Measure();
    if (const ui::RectTransform* sheet = settings_.sheet.Get()) builtSheetHeight_ = sheet->Size().y;
    if (const ui::RectTransform* detail = settings_.levelUpgradeDetailTarget.Get())
        builtDetailBottom_ = detail->AnchoredPosition().y;
    // A missing object still gets an entry, 0, so that index i here stays matched to index i of
    // noUpgradeObjects.
    for (const auto& object : settings_.noUpgradeObjects)
        builtNoUpgradeBottoms_.push_back(object ? object->AnchoredPosition().y : 0);
}

// Shortens the sheet by the empty room under `last`. A card 100 tall with pivot 0.5 placed at -300
// ends at 50 + 300 = 350; in a container 500 tall that leaves 150, so a sheet built 1200 tall
// becomes 1050, less `dropped`.
void BuildingLevelUpgradeDetailPopUpPresenter::FitSheet(const scene::Node* last, float dropped) {
    ui::RectTransform* sheet = settings_.sheet.Get();
    // A height of 0 means that no sheet was measured, so there is nothing to fit against.
    if (!sheet || builtSheetHeight_ <= 0) return;
    // Measured as built: a container stretched down the sheet is as tall as it was built.
    sheet->SetHeight(builtSheetHeight_);
    const ui::RectTransform* rect = last ? ui::RectOf(*last) : nullptr;
    const ui::RectTransform* container = rect && last->Parent() ? ui::RectOf(*last->Parent()) : nullptr;
    float emptyBelow = 0;
    if (container) {
        // The last element is placed from its container's top.
        const float bottom = rect->Size().y * rect->Pivot().y - rect->AnchoredPosition().y;
        // Clamped at 0, so a last element that reaches below its container does not make the sheet
        // taller than it was built.
        emptyBelow = std::max(0.0f, container->Size().y - bottom);
    }
    sheet->SetHeight(builtSheetHeight_ - emptyBelow - dropped);
}

void BuildingLevelUpgradeDetailPopUpPresenter::OnModelChanged(
    const std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>& controller) {
    // Stored before subscribing, because both handlers read the selection through controller_ and
    // not from their argument.
    controller_ = controller;
    ModelSubscriptions() += controller->SelectedLevelUpgrade().Subscribe(
        [this](const level_upgrades::LevelUpgradePtr&) { OnSelectedLevelUpgradeChanged(); });
    ModelSubscriptions() += controller->SelectedBuilding().Subscribe(
        [this](const std::shared_ptr<px::ships::IBuilding>&) { OnSelectedBuildingChanged(); });
}

// Drops the ship's subscriptions before the ship and controller are let go, so no handler in these
// two bags runs against null pointers. Clearing the research list also takes the upgrades out of
// its entries.
void BuildingLevelUpgradeDetailPopUpPresenter::OnModelChangedToNull() {
    unlockedSubscriptions_.Clear();
    selectedBuildingSubscriptions_.Clear();
    slide_.Stop();
    ClearResearchList();
    controller_ = nullptr;
    ship_ = nullptr;
}

// Looked up afresh on each call, so it follows the current collection; null when there is no
// collection or it lacks the id.
std::shared_ptr<px::ships::IBuilding> BuildingLevelUpgradeDetailPopUpPresenter::ResearchShip() const {
    const auto& ships = settings_.assets.ships->Value();
    if (!ships) return nullptr;
    const auto* found = ships->Find(std::string(ResearchShipId));
    return found ? *found : nullptr;
}

bool BuildingLevelUpgradeDetailPopUpPresenter::IsResearchShip(const std::shared_ptr<px::ships::IBuilding>& ship) const {
    // Compares identity, not id. The null check matters: without it a null ship would equal a null
    // result of ResearchShip and count as the research ship.
    return ship && ship == ResearchShip();
}

void BuildingLevelUpgradeDetailPopUpPresenter::OnSelectedLevelUpgradeChanged() {
    UpgradePresenterBase* detail = settings_.levelUpgradeDetail.Get();
    if (!detail || !controller_) return;
    const level_upgrades::LevelUpgradePtr& upgrade = controller_->SelectedLevelUpgrade().Value();
    bool ofResearchShip = false;
    // An upgrade of the research ship is kept out of the detail panel, as that ship opens none.
    // With no research ship found, any selected upgrade goes through; with no selection the
    // panel's model becomes null.
    if (const auto research = ResearchShip(); research && upgrade) {
        const auto upgrades = research->Upgrades();
        ofResearchShip = std::ranges::find(upgrades, upgrade) != upgrades.end();
    }
    detail->Model().Set(ofResearchShip ? nullptr : upgrade);
}

void BuildingLevelUpgradeDetailPopUpPresenter::OnSelectedBuildingChanged() {
    // The former ship's unlock subscription goes first, so that it can't redraw the tab once
    // another ship is selected.
    selectedBuildingSubscriptions_.Clear();
    ship_ = controller_->SelectedBuilding().Value();
    const bool visible = !IsResearchShip(ship_) && controller_->SelectedLevelUpgrade().Value() != nullptr;
    // Switched here as well as through the slide, because DetailPanelSlide::SetVisible returns
    // early when the wanted state equals its last one and then leaves the node alone.
    if (auto* detail = settings_.levelUpgradeDetail.Get()) detail->GetNode().SetActive(visible);
    SetDetailPresenterVisible(visible, /*immediate=*/true);
    if (!ship_) return;
    selectedBuildingSubscriptions_ += ship_->IsUnlocked().Subscribe([this](bool) { OnIsUnlockedChanged(); });
}

// Rebuilds the tab for the ship's locked or built state. The subscription that leads here sits in
// selectedBuildingSubscriptions_, so clearing the other bag does not remove it.
void BuildingLevelUpgradeDetailPopUpPresenter::OnIsUnlockedChanged() {
    unlockedSubscriptions_.Clear();
    ClearResearchList();
    // A local share keeps the ship alive to the end of the method, whatever happens to ship_
    // meanwhile.
    const std::shared_ptr<px::ships::IBuilding> ship = ship_;
    const bool unlocked = ship->IsUnlocked().Value();
    SetActive(settings_.lockedObjects, !unlocked);
    SetActive(settings_.unlockedObjects, unlocked);
    const auto& inventory = settings_.assets.inventory->Value();

    if (!unlocked) {
        // A ship with a crew tab keeps the sheet it has once built, which the crew fits; the others end it below
        // the build button.
        const bool upgradesOnly =
            IsResearchShip(ship) || dynamic_cast<const px::ships::ISanctuaryBuilding*>(ship.get()) != nullptr;
        const ui::Button* button = settings_.unlockButton.Get();
        // The card count of a locked ship is known from its upgrades, so the sheet is fitted to
        // the slot that will hold the last of them. If the button or slot is missing, FitSheet
        // gets null and keeps the built height.
        FitSheet(upgradesOnly ? (button ? &button->GetNode() : nullptr) : LastSlotOf(ship->Upgrades().size()));
        const px::ships::BuildingConfig& config = ship->Config();
        if (auto* name = settings_.shipNameText.Get()) name->Set(config.displayName, 0);
        unlockCost_->Present(config.shardUnlockCost);
        if (inventory) {
            // The price is captured by value, so the check does not go back to the config. An
            // exact balance is enough: a price of 50 with 50 held turns the palette on.
            unlockedSubscriptions_ += inventory->GetStackableItemAmount<BigDouble>(Shards).Subscribe(
                [this, cost = config.shardUnlockCost.Amount()](const BigDouble& held) {
                    settings_.unlockPalette.SetActive(cost <= held);
                });
        }
        if (auto* button = settings_.unlockButton.Get()) {
            unlockedSubscriptions_ += scene_management::SubscribeWhereSceneIsInteractable(
                button->OnClick(), *this, [this] { OnUnlockClicked(); });
        }
        // The rest is for a built ship only; the locked view needs no tier, prestige or level
        // subscriptions.
        return;
    }

    // One redraw a frame however many of these change in it.
    auto changes = std::make_shared<rx::Subject<rx::Unit>>();
    // Merging changes loses nothing, because UpdateUnlockedView takes no values from the signal
    // and reads the ship's current state.
    unlockedSubscriptions_ +=
        changes->AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this](rx::Unit) { UpdateUnlockedView(); });
    std::vector<const rx::ReadOnlyProperty<int32_t>*> levels;
    for (const auto& upgrade : ship->Upgrades()) levels.push_back(&upgrade->CurrentLevel());
    ForwardEach<int32_t>(unlockedSubscriptions_, {&ship->Tier(), &ship->PrestigeLevel()}, changes);
    ForwardEach<int32_t>(unlockedSubscriptions_, levels, changes);
    // The selection feeds the same signal, so picking or dropping an upgrade reaches
    // UpdateUnlockedView, which slides the panel.
    unlockedSubscriptions_ += controller_->SelectedLevelUpgrade().Subscribe(
        [changes](const level_upgrades::LevelUpgradePtr&) { changes->OnNext({}); });
    if (inventory) {
        unlockedSubscriptions_ += inventory->GetStackableItemAmount<BigDouble>(Shards).Subscribe(
            [changes](const BigDouble&) { changes->OnNext({}); });
    }
    // Called directly so that the first view of a built ship does not wait for a sampled frame.
    UpdateUnlockedView();

    if (auto* button = settings_.ascendButton.Get()) {
        unlockedSubscriptions_ += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this,
                                                                                      [this] { OnAscendClicked(); });
    }
    if (auto* button = settings_.prestigeButton.Get()) {
        unlockedSubscriptions_ += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this,
                                                                                      [this] { OnPrestigeClicked(); });
    }
    // The palette only shows whether a prestige is possible. The click stays subscribed either
    // way, so that OnPrestigeClicked can say why it is refused.
    unlockedSubscriptions_ +=
        ship->CanPrestige().Subscribe([this](bool can) { settings_.prestigePalette.SetActive(can); });

    const auto* sanctuary = dynamic_cast<const px::ships::ISanctuaryBuilding*>(ship.get());
    const bool research = IsResearchShip(ship);
    if (auto* parent = settings_.levelUpgradesParent.Get()) parent->SetActive(!sanctuary && !research);
    if (auto* parent = settings_.researchBuildingLevelUpgradesParent.Get()) parent->SetActive(research);

    // Stays empty for the research ship, so the slot loop below hides and empties all the slots.
    std::vector<level_upgrades::LevelUpgradePtr> shown;
    if (research) {
        // A signal of its own, fed by levels and tier only: the list's order depends on next
        // prices, so a new shard balance or selection need not rebuild it.
        auto researchChanges = std::make_shared<rx::Subject<rx::Unit>>();
        unlockedSubscriptions_ +=
            researchChanges->AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this](rx::Unit) {
                UpdateResearchBuildingLevelUpgrades();
            });
        ForwardEach<int32_t>(unlockedSubscriptions_, levels, researchChanges);
        ForwardEach<int32_t>(unlockedSubscriptions_, {&ship->Tier()}, researchChanges);
        UpdateResearchBuildingLevelUpgrades();
    } else {
        // The sanctuary's two sets are joined before sorting, so they mix by sortOrder; on a tie
        // the ship's own upgrades come ahead of the selectable ones.
        shown.assign(ship->Upgrades().begin(), ship->Upgrades().end());
        if (sanctuary)
            shown.insert(shown.end(), sanctuary->SanctuaryUpgrades().begin(), sanctuary->SanctuaryUpgrades().end());
        SortStably(shown, [](const level_upgrades::LevelUpgradePtr& upgrade) { return upgrade->Config().sortOrder; });
        // Upgrades past the last slot are logged and not shown; the loop below never indexes
        // beyond the slots.
        if (shown.size() > settings_.levelUpgradeSlots.size()) {
            log::Error("{} has {} upgrades but the pop-up only {} slots", ship->Config().id, shown.size(),
                       settings_.levelUpgradeSlots.size());
        }
    }
    // Goes over the slots, not the upgrades, so leftovers of the previous ship are cleared: with 3
    // upgrades and 5 slots, the last two are hidden and get a null model.
    for (size_t index = 0; index < settings_.levelUpgradeSlots.size(); ++index) {
        UpgradePresenterBase* slot = settings_.levelUpgradeSlots[index].Get();
        if (!slot) continue;
        const bool used = index < shown.size();
        slot->GetNode().SetActive(used);
        slot->Model().Set(used ? shown[index] : nullptr);
    }
    // The research ship's list fits the sheet as it fills.
    if (research) return;
    // The sanctuary shows no tabs: its panel, and what shows in its place, take their room at the bottom.
    const float tabsRoom = sanctuary ? builtDetailBottom_ : 0;
    // Places from the built position, not the current one, so repeated calls don't drift. With a
    // panel built at 120 and an object at 150, the sanctuary puts them at 0 and 30, and the next
    // ordinary ship puts them back at 120 and 150.
    auto place = [tabsRoom](ui::RectTransform* rect, float builtBottom) {
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, builtBottom - tabsRoom});
    };
    place(settings_.levelUpgradeDetailTarget.Get(), builtDetailBottom_);
    for (size_t i = 0; i < settings_.noUpgradeObjects.size() && i < builtNoUpgradeBottoms_.size(); ++i)
        place(settings_.noUpgradeObjects[i].Get(), builtNoUpgradeBottoms_[i]);
    // The sheet loses the same room by which the panel was lowered: built 1200 tall, with 150
    // empty and 120 of tabs, it ends at 930.
    FitSheet(LastSlotOf(shown.size()), tabsRoom);
}

// Clamped to the slots there are: 7 upgrades on 5 slots give the fifth slot. No upgrades, or a
// missing slot, give null, which FitSheet takes as the whole built height.
const scene::Node* BuildingLevelUpgradeDetailPopUpPresenter::LastSlotOf(size_t shown) const {
    const size_t fitted = std::min(shown, settings_.levelUpgradeSlots.size());
    const UpgradePresenterBase* last = fitted > 0 ? settings_.levelUpgradeSlots[fitted - 1].Get() : nullptr;
    return last ? &last->GetNode() : nullptr;
}

void BuildingLevelUpgradeDetailPopUpPresenter::UpdateUnlockedView() {
    if (!ship_ || !controller_) return;
    const px::ships::IBuilding& ship = *ship_;
    const px::ships::BuildingConfig& config = ship.Config();
    const int32_t tier = ship.Tier().Value();
    for (const auto& view : settings_.shipTierTexts) {
        if (ui_kit::TextView* live = view.Get()) {
            live->Set(config.displayName, 0);
            live->Set(tier, 1);
        }
    }
    const bool top = tier >= config.MaxTier();
    SetActive(settings_.maxTierObjects, top);
    SetActive(settings_.notMaxTierObjects, !top);
    const bool opensPanel = !IsResearchShip(ship_);
    const bool selected = controller_->SelectedLevelUpgrade().Value() != nullptr;
    // After a ship change OnSelectedBuildingChanged has already set this state at once, so the
    // call does nothing then; it animates when the selection changes on the ship being shown.
    SetDetailPresenterVisible(opensPanel && selected, /*immediate=*/false);
    for (const auto& object : settings_.noUpgradeObjects)
        if (ui::RectTransform* live = object.Get()) live->GetNode().SetActive(opensPanel && !selected);

    const int32_t prestige = ship.PrestigeLevel().Value();
    if (ui_kit::TextView* badge = settings_.prestigeBadge.Get()) {
        // The level is one more than the prestiges done: level 1 hides the badge, level 3 shows 2.
        badge->GetNode().SetActive(prestige > 1);
        badge->Set(prestige - 1, 0);
    }
    const auto& inventory = settings_.assets.inventory->Value();
    // Below the top tier there is a tier-up to price even at the last prestige level; at the top
    // tier a price needs a prestige still to come.
    const bool priced = !top || prestige < ship.PrestigeConfig().MaxPrestigeLevel();
    SetActive(settings_.ascendPriceObjects, priced);
    if (top) {
        // Switched off and cleared first, so that the early return at the last prestige level
        // leaves no earlier price or active palette behind.
        settings_.ascendPalette.SetActive(false);
        ascendCost_->Clear();
        if (!priced) return;
        const px::ships::ItemList& cost = ship.PrestigeCost().Value();
        if (!cost.empty()) ascendCost_->Present(cost.front());
        // Only the first item is displayed, but the palette tests the whole list, so it can stay
        // off although the shown amount is held.
        settings_.ascendPalette.SetActive(inventory && inventory->CanAfford(cost));
        return;
    }
    const px::ships::ItemList& cost = ship.TierUpCost().Value();
    if (cost.empty()) return;
    ascendCost_->Present(cost.front());
    settings_.ascendPalette.SetActive(inventory && inventory->CanAfford(cost.front()));
}

// Empties the entries as well as hiding them, so hidden ones hold no upgrade. It runs before the
// kind of ship is looked at, which clears the list when moving from the research ship to another.
void BuildingLevelUpgradeDetailPopUpPresenter::ClearResearchList() {
    for (const auto& entry : settings_.researchBuildingLevelUpgrades) {
        if (UpgradePresenterBase* live = entry.Get()) {
            live->Model().Set(nullptr);
            live->GetNode().SetActive(false);
        }
    }
}

// Builds the list from nothing on each call, as one level gained can change an upgrade's price and
// so its place. Calling it for any other ship is an error and throws.
void BuildingLevelUpgradeDetailPopUpPresenter::UpdateResearchBuildingLevelUpgrades() {
    ClearResearchList();
    if (!IsResearchShip(ship_)) {
        throw std::logic_error(
            "Selected building is not a research building when trying to update research building level upgrades.");
    }
    struct Candidate {
        BigDouble price;
        level_upgrades::LevelUpgradePtr upgrade;
    };
    std::vector<Candidate> candidates;
    for (const auto& upgrade : ship_->Upgrades()) {
        const int32_t level = upgrade->CurrentLevel().Value();
        // Finished upgrades drop out, which also keeps the price query within range: level 9 of 10
        // asks for the cost of level 10, level 10 of 10 is skipped.
        if (level >= upgrade->Config().MaxLevel()) continue;
        std::optional<BigDouble> price;
        // A cost may hold several items; the first shard stack alone decides the order.
        for (const inventory::InventoryItem& item : upgrade->GetCostForLevel(level + 1)) {
            if (const auto* stack = item.AsStack<BigDouble>(); stack && stack->Id() == Shards) {
                price = stack->Amount();
                break;
            }
        }
        // Thrown before any entry is filled, so the list stays empty rather than half built.
        if (!price) {
            throw std::logic_error("Upgrade " + upgrade->Config().id +
                                   " does not have a shard cost to sort by for researchBuilding");
        }
        candidates.push_back({*price, upgrade});
    }
    // Cheapest first; equal prices keep the ship's own order. The key is returned by reference, so
    // comparing copies no prices.
    SortStably(candidates, [](const Candidate& candidate) -> const BigDouble& { return candidate.price; });
    const auto& entries = settings_.researchBuildingLevelUpgrades;
    const scene::Node* last = nullptr;
    for (size_t index = 0; index < candidates.size(); ++index) {
        // The candidates are sorted by now, so the ones cut off here are the dearest.
        if (index >= entries.size()) {
            log::Warning("Max pool size reached.");
            break;
        }
        if (UpgradePresenterBase* live = entries[index].Get()) {
            live->GetNode().SetActive(true);
            live->Model().Set(candidates[index].upgrade);
            last = &live->GetNode();
        }
    }
    // With every research done the sheet ends below the ascend and prestige buttons.
    const ui::Button* ascend = settings_.ascendButton.Get();
    FitSheet(last ? last : ascend ? &ascend->GetNode() : nullptr);
}

void BuildingLevelUpgradeDetailPopUpPresenter::OnUnlockClicked() {
    // A shortage leaves everything as it was.
    if (ship_ && !ship_->IsUnlocked().Value()) ship_->TryUnlock();
}

// Tier-ups only, by the same limit that UpdateUnlockedView uses to switch the button to the
// prestige price.
void BuildingLevelUpgradeDetailPopUpPresenter::OnAscendClicked() {
    // At the top tier the prestige button prestiges.
    if (ship_ && ship_->Tier().Value() < ship_->Config().MaxTier()) ship_->TryTierUp();
}

// Success and a shortage stay silent; the other known refusals are explained in an overlay text. A
// result outside the known values throws, so a newly added one can't pass unnoticed.
void BuildingLevelUpgradeDetailPopUpPresenter::OnPrestigeClicked() {
    if (!ship_) return;
    const px::ships::PrestigeResult result = ship_->TryPrestige();
    std::string_view text;
    switch (result) {
        case px::ships::PrestigeResult::Success:
        case px::ships::PrestigeResult::CantAfford: return;
        case px::ships::PrestigeResult::NotAtMaxTier: text = NotAtMaxTierPrestigeText; break;
        case px::ships::PrestigeResult::NotAllUpgradesMaxed: text = NotAllUpgradesMaxedPrestigeText; break;
        case px::ships::PrestigeResult::AtMaxPrestigeLevel: text = AtMaxPrestigeLevelText; break;
        default:
            throw std::out_of_range("result: Unhandled prestige result: " +
                                    std::to_string(static_cast<int32_t>(result)));
    }
    overlay_text::AddOverlayText(*settings_.assets.overlayText, std::string(text));
}

void BuildingLevelUpgradeDetailPopUpPresenter::SetDetailPresenterVisible(bool visible, bool immediate) {
    slide_.SetVisible(visible, immediate, GetEngine().Tweens());
}

}  // namespace px::presentation::ship_detail
