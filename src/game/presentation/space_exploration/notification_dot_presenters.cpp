/*
 * Works out whether three notification dots show and keeps them up to date. On a new model each
 * presenter subscribes to the signals that can change its answer and then updates its dot once
 * directly. The signals carry no data: UpdateView reads the current values again through the two
 * shared checks, HasClaimables and CanAffordAnyUpgrade. The subscriptions are collected in
 * ModelSubscriptions().
 */
#include "game/presentation/space_exploration/notification_dot_presenters.h"

#include <vector>

#include "common/inventory/inventory_item_collection_extensions.h"
#include "core/rx/combine.h"
#include "core/rx/frame_streams.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::explore {

namespace {

using ship_detail::AsSignal;

// Every upgrade's affordability as one stream of signals; each delivers its current value at once.
rx::Observable<rx::Unit> AffordabilitySignals(const px::space_exploration::RocketUpgradesById& upgrades) {
    // The streams are copied out of the map, so the returned observable does not refer to the map
    // itself. Upgrades added to the map later are not part of it.
    std::vector<rx::Observable<rx::Unit>> sources;
    for (const auto& [id, upgrade] : upgrades) sources.push_back(AsSignal(upgrade->CanAffordLevelUp()));
    return rx::Observable<rx::Unit>([sources](const rx::Observer<rx::Unit>& observer) {
        rx::SubscriptionBag bag;
        for (const auto& source : sources) {
            bag += source.Subscribe([observer](const rx::Unit& unit) { observer.OnNext(unit); });
        }
        // Ending this one subscription clears the bag, and with it the subscriptions to all the
        // sources.
        return rx::Subscription([bag = std::make_shared<rx::SubscriptionBag>(std::move(bag))] { bag->Clear(); });
    });
}

void Show(const scene::Ref<ui_kit::ActiveHandler>& dot, bool shown) {
    if (ui_kit::ActiveHandler* live = dot.Get()) live->SetActive(shown);
}

// Folds an asset without a value into a null pointer, so callers have one case to test.
UpgradesPtr UpgradesOf(const reactive_assets::AssetOf<UpgradesPtr>& asset) {
    return asset.HasValue() ? asset.Value() : nullptr;
}

}  // namespace

bool HasClaimables(const px::space_exploration::ISpaceExplorationMissionCollectionController& chain) {
    // Either part is enough, and the items are looked at only when there is no xp to claim.
    return chain.CurrentClaimableHeroXp().Value() > 0 || !inventory::IsEmpty(chain.CurrentClaimableRewards()->Items());
}

// Stops at the first affordable upgrade; an empty map gives false.
bool CanAffordAnyUpgrade(const px::space_exploration::RocketUpgradesById& upgrades) {
    for (const auto& [id, upgrade] : upgrades) {
        if (upgrade->CanAffordLevelUp().Value()) return true;
    }
    return false;
}

void SpaceExplorationMissionPageNotificationDotPresenter::OnModelChanged(const ChainPtr& chain) {
    const UpgradesPtr upgrades = UpgradesOf(settings_.rocketUpgrades);
    // Without upgrades a silent stream takes their place, so the merge still passes on changes of
    // the claimable rewards.
    const rx::Observable<rx::Unit> affordability = upgrades ? AffordabilitySignals(*upgrades) : ship_detail::Never();
    // Each upgrade signals as soon as it is subscribed to, so ten upgrades would mean ten updates
    // right here; sampling folds them into one.
    ModelSubscriptions() += rx::Merge(affordability, chain->OnClaimableRewardsChanged())
                                .Pipe(rx::SampleEveryFrame())
                                .Subscribe([this, chain](const rx::Unit&) { UpdateView(chain); });
    // Sets the dot now instead of leaving it in its old state until the next sample.
    UpdateView(chain);
}

void SpaceExplorationMissionPageNotificationDotPresenter::UpdateView(const ChainPtr& chain) {
    const UpgradesPtr upgrades = UpgradesOf(settings_.rocketUpgrades);
    Show(settings_.notificationDot, (upgrades && CanAffordAnyUpgrade(*upgrades)) || HasClaimables(*chain));
}

// The rocket itself is not read; its change only prompts a new subscription. Signals are not
// sampled here, so each one updates the dot at once.
void SpaceExplorationMissionRocketTabNotificationDotPresenter::OnModelChanged(const RocketPtr&) {
    if (const UpgradesPtr upgrades = UpgradesOf(settings_.rocketUpgrades)) {
        ModelSubscriptions() += AffordabilitySignals(*upgrades).Subscribe([this](const rx::Unit&) { UpdateView(); });
    }
    // Needed for the case without upgrades, where no signal arrives: it hides the dot.
    UpdateView();
}

void SpaceExplorationMissionRocketTabNotificationDotPresenter::UpdateView() {
    const UpgradesPtr upgrades = UpgradesOf(settings_.rocketUpgrades);
    Show(settings_.notificationDot, upgrades && CanAffordAnyUpgrade(*upgrades));
}

void SpaceExplorationMissionTabNotificationDotPresenter::OnModelChanged(const ChainPtr& chain) {
    // Rewards alone decide this dot, so affordability is not subscribed to.
    ModelSubscriptions() +=
        chain->OnClaimableRewardsChanged().Subscribe([this, chain](const rx::Unit&) { UpdateView(chain); });
    UpdateView(chain);
}

void SpaceExplorationMissionTabNotificationDotPresenter::UpdateView(const ChainPtr& chain) {
    Show(settings_.notificationDot, HasClaimables(*chain));
}

}  // namespace px::presentation::explore
