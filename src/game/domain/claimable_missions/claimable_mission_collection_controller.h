#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/claimable_missions/claimable_mission_controller.h"

namespace px::claimable_missions {

using ClaimableMissionPtr = std::shared_ptr<IClaimableMissionController>;
// Every mission by id, in the order they were built.
using ClaimableMissionsById = InsertionOrderedMap<std::string, ClaimableMissionPtr>;
using ClaimableMissionsByIndex = std::map<int32_t, ClaimableMissionPtr>;

// The chain: one active mission at a time, in MissionIndex order. It stays disabled (index 0, no active mission)
// until the enabling value is true, then activates the saved position. Claiming moves on by one; a position with
// no mission, past the end or at a gap, leaves the chain finished without an active mission.
class IClaimableMissionCollectionController {
public:
    virtual ~IClaimableMissionCollectionController() = default;

    virtual const rx::ReadOnlyProperty<int32_t>& ActiveMissionIndex() const = 0;
    // Null while disabled and once finished.
    virtual const rx::ReadOnlyProperty<ClaimableMissionPtr>& ActiveMission() const = 0;
    // Only the configured positions.
    virtual const ClaimableMissionsByIndex& MissionControllersByIndex() const = 0;

    // Claims the active mission and moves on; false, changing nothing, while its goal is not met. Throws
    // std::logic_error "No active mission to claim." without an active mission.
    virtual bool TryClaimMission() = 0;
    // Throws std::logic_error "No active mission to navigate to." without an active mission.
    virtual void NavigateToMissionTarget() = 0;
};

class ClaimableMissionCollectionController final : public IClaimableMissionCollectionController,
                                                   public initializables::IInitializable,
                                                   public dependency_injection::IDisposable {
public:
    // Throws std::invalid_argument when two missions share a MissionIndex.
    ClaimableMissionCollectionController(const ClaimableMissionsById& missions,
                                         std::shared_ptr<const rx::ReadOnlyProperty<bool>> isEnabled,
                                         int32_t savedActiveMissionIndex);

    const rx::ReadOnlyProperty<int32_t>& ActiveMissionIndex() const override { return activeMissionIndex_; }
    const rx::ReadOnlyProperty<ClaimableMissionPtr>& ActiveMission() const override { return activeMission_; }
    const ClaimableMissionsByIndex& MissionControllersByIndex() const override { return missionsByIndex_; }

    bool TryClaimMission() override;
    void NavigateToMissionTarget() override;

    // Activates the saved position now when enabled, else at the first true value.
    void Initialize() override;
    void Dispose() override { waitForEnabling_.Dispose(); }

private:
    void Activate(int32_t index);

    ClaimableMissionsByIndex missionsByIndex_;
    std::shared_ptr<const rx::ReadOnlyProperty<bool>> isEnabled_;
    int32_t savedActiveMissionIndex_;
    rx::Property<int32_t> activeMissionIndex_{0};
    rx::Property<ClaimableMissionPtr> activeMission_;
    rx::Subscription waitForEnabling_;
    bool activated_ = false;
};

}  // namespace px::claimable_missions
