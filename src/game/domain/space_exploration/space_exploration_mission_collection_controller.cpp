/*
 * Runs the mission chain as a loop: WatchActiveMission waits for the active mission's completion,
 * then OnActiveMissionFinished stores its rewards, makes the next position active, starts it and
 * watches again. Initialize sets up the first watch and StartExploration renews it after starting
 * the waiting mission. The claim methods move the stored rewards into the inventory, apart from
 * that loop. RestoreClaimableRewards checks a saved record and builds the item stacks from it.
 */
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/bootstrap/start_up_failures.h"
#include "common/crafting_rarities/crafting_item_ids.h"
#include "core/log/log.h"
#include "core/math/saturating_int.h"

namespace px::space_exploration {

namespace {

MissionPtr FindMission(const MissionsByPosition& missions, int32_t position) {
    const MissionPtr* mission = missions.Find(position);
    return mission == nullptr ? nullptr : *mission;
}

MissionPtr RestoredActiveMission(const MissionsByPosition& missions, int32_t savedIndex) {
    if (savedIndex == -1) return nullptr;
    // The ended marker -1 is also below 2, so it has to be tested first.
    if (savedIndex < 2) {
        MissionPtr first = FindMission(missions, 1);
        if (!first) throw std::out_of_range("The exploration chain has no mission at position 1");
        return first;
    }
    MissionPtr saved = FindMission(missions, savedIndex);
    if (!saved)
        log::Warning("The saved exploration mission {} is no longer configured; the chain has ended", savedIndex);
    return saved;
}

}  // namespace

// The saved position is looked up in the member `missions_`, as the parameter has been moved from
// by then; this needs `missions_` to stay declared before `activeMission_`.
SpaceExplorationMissionCollectionController::SpaceExplorationMissionCollectionController(
    MissionsByPosition missions, std::shared_ptr<inventory::IInventoryItemCollection> inventory, SavedState saved,
    std::shared_ptr<inventory::IInventoryItemCollection> claimableRewards,
    std::shared_ptr<crafting_rarities::IRandomEquipmentCraftingItemHandler> randomCraftingItems)
    : missions_(std::move(missions)),
      inventory_(std::move(inventory)),
      claimableRewards_(std::move(claimableRewards)),
      randomCraftingItems_(std::move(randomCraftingItems)),
      activeMission_(RestoredActiveMission(missions_, saved.activeMissionIndex)),
      isFeatureActive_(saved.isFeatureStarted),
      claimableHeroXp_(saved.claimableHeroXp) {
    for (const auto& [position, mission] : missions_) sorted_.push_back(mission);
    std::ranges::sort(sorted_, {}, [](const MissionPtr& mission) { return mission->Config().positionIndex; });
}

void SpaceExplorationMissionCollectionController::Initialize() {
    WatchActiveMission();
}

void SpaceExplorationMissionCollectionController::Dispose() {
    ++watchGeneration_;
    watch_.Dispose();
}

void SpaceExplorationMissionCollectionController::StartExploration() {
    if (isFeatureActive_.Value()) throw std::logic_error("Exploration already started");
    isFeatureActive_.Set(true);
    if (const MissionPtr mission = activeMission_.Value()) {
        // StartMission throws for a mission in progress or completed, and a restored one can be
        // either.
        if (!mission->IsInProgress().Value() && !mission->IsCompleted().Value()) mission->StartMission();
    }
    WatchActiveMission();
}

// Replaces the watch in force. The mission may already be complete, or complete inside its own start, so the
// handler can run before Subscribe returns; the generation keeps a handled or replaced watch from acting again.
void SpaceExplorationMissionCollectionController::WatchActiveMission() {
    const uint64_t generation = ++watchGeneration_;
    watch_.Dispose();
    const MissionPtr mission = activeMission_.Value();
    if (!mission) return;
    rx::Subscription subscription = mission->IsCompleted().Subscribe([this, generation, mission](bool completed) {
        if (!completed || generation != watchGeneration_) return;
        // Moved on before the payout, so a further completion signal to this watch cannot pay the
        // same mission twice.
        ++watchGeneration_;
        watch_.Dispose();
        OnActiveMissionFinished(mission);
    });
    // When the handler already ran inside Subscribe, `watch_` may hold the next mission's watch.
    // Example: this call is generation 1, the handler raises it to 2 and the nested call to 3; 1
    // is not 3, so the outdated subscription is not stored over the new one.
    if (generation == watchGeneration_) watch_ = std::move(subscription);
}

void SpaceExplorationMissionCollectionController::OnActiveMissionFinished(const MissionPtr& mission) {
    const SpaceExplorationMissionConfig& config = mission->Config();
    for (const inventory::InventoryItem& item : randomCraftingItems_->Resolve(config.completionRewards.Items())) {
        claimableRewards_->Add(item);
    }
    claimableHeroXp_.Set(math::SaturatingAdd(claimableHeroXp_.Value(), config.heroXpReward));
    rewardsChanged_.OnNext();

    MissionPtr next = FindMission(missions_, config.positionIndex + 1);
    // Set after the rewards are stored, so subscribers to the active mission find them in place;
    // null when there is no next position, which ends the chain.
    activeMission_.Set(next);
    if (!next) return;
    // Started before it is watched: if it completes inside its own start, the new watch picks that
    // up on subscribing.
    next->StartMission();
    WatchActiveMission();
}

void SpaceExplorationMissionCollectionController::ClaimRewards() {
    const std::vector<inventory::InventoryItem> items = claimableRewards_->Items();
    if (items.empty()) return;
    inventory_->Add(items);
    // Emptied once the items have gone to the inventory and before the signal, so listeners read
    // the store as it is after the claim.
    claimableRewards_->Clear();
    rewardsChanged_.OnNext();
}

void SpaceExplorationMissionCollectionController::ClaimHeroXp() {
    const int32_t heroXp = claimableHeroXp_.Value();
    if (heroXp <= 0) return;
    inventory_->Add<int32_t>(HeroXpItemId, heroXp);
    claimableHeroXp_.Set(0);
    rewardsChanged_.OnNext();
}

std::vector<inventory::InventoryItem> RestoreClaimableRewards(const inventory::InventorySaveData& saved) {
    for (const auto& [id, amount] : saved.intStackableItemAmounts) {
        // An id outside the crafting items is refused whatever its amount, even 0.
        if (!crafting_rarities::IsCraftingItem(id)) {
            throw bootstrap::StoredDataContradiction(
                "Space Exploration Missions other claimable rewards contains non-crafting items");
        }
    }
    if (!saved.bigNumberStackableItemAmounts.empty()) {
        throw bootstrap::StoredDataContradiction(
            "Space Exploration Missions other claimable rewards contains big number items");
    }
    if (!saved.simpleInventoryItemIds.empty()) {
        throw bootstrap::StoredDataContradiction(
            "Space Exploration Missions other claimable rewards contains simple inventory items");
    }
    std::vector<inventory::InventoryItem> items;
    items.reserve(crafting_rarities::AllCraftingItemIds.size());
    for (std::string_view id : crafting_rarities::AllCraftingItemIds) {
        items.emplace_back(inventory::CreateStackableItem<int32_t>(std::string(id), saved.intStackableItemAmounts));
    }
    return items;
}

}  // namespace px::space_exploration
