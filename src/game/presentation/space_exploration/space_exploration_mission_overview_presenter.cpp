/*
 * Redraws the missions tab from the chain when its active flag, active mission or claimable
 * rewards signal a change. OnModelChanged hands the missions to the markers, wires the buttons to
 * the chain and makes the first UpdateView call itself. UpdateView sets both claim buttons, has
 * UpdateLoot fill the icons, and points the name and the log at the active mission or, failing
 * that, the last one. The active mission's end time is watched through a separate bag, since that
 * mission changes while the chain stays the same.
 */
#include "game/presentation/space_exploration/space_exploration_mission_overview_presenter.h"

#include <stdexcept>

#include "common/inventory/inventory_item_collection_extensions.h"
#include "core/log/log.h"
#include "core/rx/combine.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/space_exploration/notification_dot_presenters.h"

namespace px::presentation::explore {

namespace {

constexpr std::string_view HeroXpItemId = "hero-xp";

// Turns an unfilled asset into a null pointer, so callers need one check for both cases.
template <typename T>
std::shared_ptr<T> Live(const reactive_assets::AssetOf<std::shared_ptr<T>>& asset) {
    return asset.HasValue() ? asset.Value() : nullptr;
}

}  // namespace

void SpaceExplorationMissionOverviewPresenter::OnModelChanged(const ChainPtr& chain) {
    const auto& missions = chain->Missions();
    // Pairs markers with missions by index. With 5 markers and 3 missions, markers 3 and 4 are
    // hidden and given a null model.
    for (size_t i = 0; i < settings_.missionIndicators.size(); ++i) {
        SpaceExplorationMissionIndicatorPresenter* marker = settings_.missionIndicators[i].Get();
        if (!marker) continue;
        const bool used = i < missions.size();
        marker->GetNode().SetActive(used);
        marker->Model().Set(used ? missions[i] : nullptr);
    }
    if (ui::Button* start = settings_.startFeatureButton.Get()) {
        ModelSubscriptions() += start->OnClick().Subscribe([chain] {
            // The button hides with the inactive content; a tap queued before it did must not start twice.
            if (!chain->IsFeatureActive().Value()) chain->StartExploration();
        });
    }
    ModelSubscriptions() += rx::Merge(ship_detail::AsSignal(chain->IsFeatureActive()),
                                      ship_detail::AsSignal(chain->ActiveMission()), chain->OnClaimableRewardsChanged())
                                .Subscribe([this, chain](const rx::Unit&) { UpdateView(chain); });
    if (ui::Button* heroXp = settings_.heroXpButton.Get()) {
        ModelSubscriptions() += heroXp->OnClick().Subscribe([this, chain] { OnClaimHeroXpClicked(chain); });
    }
    if (ui::Button* loot = settings_.lootButton.Get()) {
        ModelSubscriptions() += loot->OnClick().Subscribe([chain] { chain->ClaimRewards(); });
    }
    UpdateView(chain);
}

void SpaceExplorationMissionOverviewPresenter::OnModelChangedToNull() {
    // This bag belongs to this class and not to ModelSubscriptions(), so it is emptied here by
    // hand. The log gets its model from UpdateView and has to be released here as well.
    activeMissionSubscriptions_.Clear();
    if (SpaceExplorationMissionLogPresenter* log = settings_.logPresenter.Get()) log->Model().Set(nullptr);
}

void SpaceExplorationMissionOverviewPresenter::UpdateView(const ChainPtr& chain) {
    // Each redraw may subscribe to the active mission again. Without clearing first, subscriptions
    // would pile up and an earlier mission could go on writing the time left.
    activeMissionSubscriptions_.Clear();
    const bool active = chain->IsFeatureActive().Value();
    ship_detail::SetActive(settings_.featureActiveContent, active);
    ship_detail::SetActive(settings_.featureInactiveContent, !active);

    const int32_t xp = chain->CurrentClaimableHeroXp().Value();
    if (ui_kit::TextView* amount = settings_.heroXpAmountText.Get()) amount->Set(xp);
    settings_.heroXpButtonColorPalette.SetActive(xp > 0);
    if (ui_kit::ActiveHandler* dot = settings_.heroXpButtonNotificationDot.Get()) dot->SetActive(xp > 0);

    const bool loot = !inventory::IsEmpty(chain->CurrentClaimableRewards()->Items());
    settings_.lootButtonColorPalette.SetActive(loot);
    if (ui_kit::ActiveHandler* dot = settings_.lootButtonNotificationDot.Get()) dot->SetActive(loot);
    ship_detail::SetActive(settings_.noLootObjects, !loot);
    UpdateLoot(*chain);

    const MissionPtr mission = chain->ActiveMission().Value();
    ship_detail::SetActive(settings_.missionLeftObjects, mission != nullptr);
    ship_detail::SetActive(settings_.allLandedObjects, mission == nullptr);
    if (!mission) {
        log::Warning("Active Mission == null! This should only happen if all missions are completed!");
        // The chain is over: the panel keeps to the last mission, also when the page opens on a finished chain.
        const auto& missions = chain->Missions();
        // An empty chain has no last mission, and back() on an empty list is undefined; name and
        // log then stay as they were.
        if (missions.empty()) return;
        const MissionPtr& last = missions.back();
        if (ui_kit::TextView* name = settings_.missionNameText.Get()) name->Set(last->Config().displayName);
        if (SpaceExplorationMissionLogPresenter* log = settings_.logPresenter.Get()) log->Model().Set(last);
        return;
    }
    if (ui_kit::TextView* name = settings_.missionNameText.Get()) name->Set(mission->Config().displayName);
    if (SpaceExplorationMissionLogPresenter* log = settings_.logPresenter.Get()) log->Model().Set(mission);
    // Works out the time left when the end time signals: an end at 12:30 seen at 12:10 gives 20
    // minutes. Both sides are in UTC, so the device's offset can't shift the result. Provider and
    // view are looked up on each call, as either may be absent.
    activeMissionSubscriptions_ += mission->CompletionTimestampUtc().Subscribe([this](const DateTimeOffset& end) {
        const auto time = Live(settings_.timeProvider);
        ui_kit::TimeSpanView* view = settings_.missionTimeToCompleteText.Get();
        if (!time || !view) return;
        view->SetTimespan(end.UtcDateTime() - time->GetNowUtc().UtcDateTime());
    });
}

void SpaceExplorationMissionOverviewPresenter::UpdateLoot(
    const px::space_exploration::ISpaceExplorationMissionCollectionController& chain) {
    const auto provider = Live(settings_.presentationProvider);
    // Counts the icons used, not the items seen: amounts of 4, 0 and 7 fill icons 0 and 1, with no
    // gap for the empty stack.
    size_t slot = 0;
    for (const inventory::InventoryItem& item : chain.CurrentClaimableRewards()->Items()) {
        const auto* stack = item.AsStack<int32_t>();
        if (!stack) throw std::logic_error("Only int stackable items are supported as rewards currently.");
        if (stack->Amount() <= 0) continue;
        if (slot >= settings_.lootImages.size()) break;
        if (ui::Image* image = settings_.lootImages[slot].Get()) {
            image->GetNode().SetActive(true);
            // Without a provider the icon is still shown, with the sprite it already had.
            if (provider) image->SetSprite(provider->GetSprite(stack->TypeId()));
        }
        ++slot;
    }
    // Icons switched on by an earlier redraw stay on until told otherwise, so the unused rest is
    // hidden each time.
    for (; slot < settings_.lootImages.size(); ++slot) {
        if (ui::Image* image = settings_.lootImages[slot].Get()) image->GetNode().SetActive(false);
    }
}

void SpaceExplorationMissionOverviewPresenter::OnClaimHeroXpClicked(const ChainPtr& chain) {
    // Read before the claim, because the property need not hold the claimed amount afterwards.
    const int32_t xp = chain->CurrentClaimableHeroXp().Value();
    chain->ClaimHeroXp();
    // From here on it is only about the flying icon. With nothing to claim, or with the
    // controller, button or pixel rectangle missing, the icon is left out, but the claim has
    // already been made.
    if (xp <= 0) return;
    const auto icons = Live(settings_.flyingIconsController);
    ui::Button* button = settings_.heroXpButton.Get();
    if (!icons || !button) return;
    if (const ui::RectTransform* rect = ui::RectOf(button->GetNode())) {
        if (const auto pixels = rect->PixelRect()) {
            icons->Show(pixels->Center(), inventory::InventoryItem(inventory::StackableInventoryItem<int32_t>(
                                              std::string(HeroXpItemId), xp)));
        }
    }
}

}  // namespace px::presentation::explore
