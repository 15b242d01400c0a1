/*
 * Copies the live exploration state into the save record, in that direction only. Initialize
 * passes each property to Mirror together with a small function that writes one field, and every
 * value goes through OnSaveDataChanged. Mirroring runs from Initialize to Dispose; after that the
 * record keeps the values last written.
 */
#include "game/domain/space_exploration/space_exploration_missions_collection_save_data_controller.h"

#include <string>
#include <utility>

namespace px::space_exploration {

SpaceExplorationMissionsCollectionSaveDataController::SpaceExplorationMissionsCollectionSaveDataController(
    std::shared_ptr<SpaceExplorationMissionsCollectionSaveData> saveData,
    std::shared_ptr<const ISpaceExplorationMissionCollectionController> chain,
    std::shared_ptr<const RocketUpgradesById> rocketUpgrades)
    : SaveDataController(std::move(saveData)), chain_(std::move(chain)), rocketUpgrades_(std::move(rocketUpgrades)) {}

// The assignment is moved into the subscription and lives as long as it does, so whatever it
// captures must last until mirrors_ is cleared.
template <typename T, typename Assign>
void SpaceExplorationMissionsCollectionSaveDataController::Mirror(const rx::ReadOnlyProperty<T>& value, Assign assign) {
    mirrors_ +=
        value.Subscribe([this, assign = std::move(assign)](const T& current) { OnSaveDataChanged(current, assign); });
}

void SpaceExplorationMissionsCollectionSaveDataController::Initialize() {
    // The mirrors capture this reference, so they all write to the one record object handed to the
    // constructor.
    SpaceExplorationMissionsCollectionSaveData& record = SaveData();
    Mirror(chain_->IsFeatureActive(), [&record](bool started) { record.isFeatureStarted = started; });
    Mirror(chain_->ActiveMission(), [&record](const MissionPtr& mission) {
        // The active mission is null once the chain has ended, and -1 is stored for it.
        record.activeMissionIndex = mission ? mission->Config().positionIndex : -1;
    });
    Mirror(chain_->CurrentClaimableHeroXp(), [&record](int32_t heroXp) { record.claimableHeroXp = heroXp; });
    for (const auto& [id, upgrade] : *rocketUpgrades_) {
        // Adds a missing track at level 0 and leaves an existing entry alone; the mirror below
        // then writes the current level. The id is captured by copy because the callback outlives
        // this loop.
        record.rocketUpgradeLevel.try_emplace(id, 0);
        Mirror(upgrade->CurrentLevel(), [&record, id](int32_t level) { record.rocketUpgradeLevel[id] = level; });
    }
    for (const MissionPtr& mission : chain_->Missions()) {
        const int32_t position = mission->Config().positionIndex;
        record.missionsByPositionIndex.try_emplace(position);
        // Copied into all four mirrors below. It holds the position by value and looks the entry
        // up at each write, so it stays usable after the iteration ends.
        const auto saved = [&record, position]() -> SpaceExplorationMissionSaveData& {
            return record.missionsByPositionIndex[position];
        };
        Mirror(mission->IsInProgress(), [saved](bool value) { saved().isInProgress = value; });
        Mirror(mission->CompletionTimestampUtc(),
               [saved](const DateTimeOffset& value) { saved().completionTimestampUtc = value; });
        Mirror(mission->IsCompleted(), [saved](bool value) { saved().isCompleted = value; });
        Mirror(mission->StartTimestampUtc(),
               [saved](const DateTimeOffset& value) { saved().startTimestampUtc = value; });
    }
    // Set last, so the first round of writes is over before the controller counts as initialised.
    SetIsInitialized(true);
}

void SpaceExplorationMissionsCollectionSaveDataController::Dispose() {
    // The reverse of Initialize: the flag drops before the mirrors are released.
    SetIsInitialized(false);
    mirrors_.Clear();
}

}  // namespace px::space_exploration
