#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_save_data.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"

namespace px::space_exploration {

// The chain of exploration missions, flown in position order from 1. The player starts it once; from then on each
// completed mission pays into two claimable stores (crafting items, random ones drawn at that moment, and
// "hero-xp") and the next mission starts by itself. After the last one there is no active mission for good.
class ISpaceExplorationMissionCollectionController {
public:
    virtual ~ISpaceExplorationMissionCollectionController() = default;

    // Whenever either store changes.
    virtual rx::Observable<rx::Unit> OnClaimableRewardsChanged() const = 0;
    // In ascending position.
    virtual const std::vector<MissionPtr>& Missions() const = 0;
    virtual const MissionsByPosition& MissionsByPositionIndex() const = 0;
    // The mission in flight, or waiting for the start; null once the chain has ended.
    virtual const rx::ReadOnlyProperty<MissionPtr>& ActiveMission() const = 0;
    // The crafting items waiting to be claimed: one stack per crafting item, at 0 when nothing waits.
    virtual std::shared_ptr<inventory::IReadOnlyInventoryItemCollection> CurrentClaimableRewards() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& CurrentClaimableHeroXp() const = 0;
    // True from the player's start on, for good.
    virtual const rx::ReadOnlyProperty<bool>& IsFeatureActive() const = 0;

    // Throws std::logic_error "Exploration already started" when started before.
    virtual void StartExploration() = 0;
    // Moves every waiting crafting item into the player's inventory.
    virtual void ClaimRewards() = 0;
    // Moves the waiting "hero-xp" into the player's inventory; nothing happens while none waits.
    virtual void ClaimHeroXp() = 0;
};

// The slot through which the pages receive the chain; it has no stored value.
using SpaceExplorationMissionCollectionControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<ISpaceExplorationMissionCollectionController>>;

class SpaceExplorationMissionCollectionController final : public ISpaceExplorationMissionCollectionController,
                                                          public initializables::IInitializable,
                                                          public dependency_injection::IDisposable {
public:
    static constexpr std::string_view HeroXpItemId = "hero-xp";

    struct SavedState {
        // -1: the chain had ended; below 2 (a new record holds 0): position 1; else that position.
        int32_t activeMissionIndex = 0;
        bool isFeatureStarted = false;
        int32_t claimableHeroXp = 0;
    };

    // Throws std::out_of_range when the chain starts at position 1 and there is none. A saved position that is no
    // longer configured (a save from a longer chain) restores the chain as ended.
    SpaceExplorationMissionCollectionController(
        MissionsByPosition missions, std::shared_ptr<inventory::IInventoryItemCollection> inventory, SavedState saved,
        std::shared_ptr<inventory::IInventoryItemCollection> claimableRewards,
        std::shared_ptr<crafting_rarities::IRandomEquipmentCraftingItemHandler> randomCraftingItems);
    SpaceExplorationMissionCollectionController(const SpaceExplorationMissionCollectionController&) = delete;
    SpaceExplorationMissionCollectionController& operator=(const SpaceExplorationMissionCollectionController&) = delete;

    rx::Observable<rx::Unit> OnClaimableRewardsChanged() const override { return rewardsChanged_.AsObservable(); }
    const std::vector<MissionPtr>& Missions() const override { return sorted_; }
    const MissionsByPosition& MissionsByPositionIndex() const override { return missions_; }
    const rx::ReadOnlyProperty<MissionPtr>& ActiveMission() const override { return activeMission_; }
    std::shared_ptr<inventory::IReadOnlyInventoryItemCollection> CurrentClaimableRewards() const override {
        return claimableRewards_;
    }
    const rx::ReadOnlyProperty<int32_t>& CurrentClaimableHeroXp() const override { return claimableHeroXp_; }
    const rx::ReadOnlyProperty<bool>& IsFeatureActive() const override { return isFeatureActive_; }

    void StartExploration() override;
    void ClaimRewards() override;
    void ClaimHeroXp() override;

    // Watches the active mission: one that completed while the game was closed pays out here, and the next one
    // starts now, so time away advances the chain by one mission at most.
    void Initialize() override;
    void Dispose() override;

private:
    void WatchActiveMission();
    void OnActiveMissionFinished(const MissionPtr& mission);

    MissionsByPosition missions_;
    std::vector<MissionPtr> sorted_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<inventory::IInventoryItemCollection> claimableRewards_;
    std::shared_ptr<crafting_rarities::IRandomEquipmentCraftingItemHandler> randomCraftingItems_;
    rx::Property<MissionPtr> activeMission_;
    rx::Property<bool> isFeatureActive_;
    rx::Property<int32_t> claimableHeroXp_;
    rx::Subject<> rewardsChanged_;
    rx::Subscription watch_;
    // Tells the watch now in force from one that was replaced while it delivered.
    uint64_t watchGeneration_ = 0;
};

// The claimable crafting items restored from their record: one int stack per crafting item, in order, at its saved
// amount or 0. Throws bootstrap::StoredDataContradiction (a std::runtime_error) for a record holding anything else:
// "Space Exploration Missions other claimable rewards contains non-crafting items", "... big number items" or "...
// simple inventory items", checked in that order.
std::vector<inventory::InventoryItem> RestoreClaimableRewards(const inventory::InventorySaveData& saved);

}  // namespace px::space_exploration
