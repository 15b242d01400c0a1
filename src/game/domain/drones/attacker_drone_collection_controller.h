/*
 * Separates what observers see, a read-only list of drones, from the ticked class that launches
 * and owns them. A drone rests in attackerPool_ or is launched into drones_, and a launched one
 * also waits in attackersToAdd_ until a tick publishes it. Initialize starts the launches, and
 * Dispose returns the drones to the pool.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/ticks/tickable.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subscription.h"
#include "game/domain/drones/attacker_drone_controller.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::drones {

class IAttackerDroneCollectionController {
public:
    virtual ~IAttackerDroneCollectionController() = default;
    virtual const rx::ReactiveList<std::shared_ptr<IAttackerDroneController>>& AllAttackers() const = 0;
};

// One drone per unit of "attacker-drones", launched from the drone hub; new drones join AllAttackers on the next
// tick. Fewer units than drones is not supported: it is reported as a non-fatal error and every drone stays.
// Ticks last in the frame.
class AttackerDroneCollectionController final : public IAttackerDroneCollectionController,
                                                public ticks::ITickable,
                                                public initializables::IInitializable,
                                                public dependency_injection::IDisposable {
public:
    // A head start and no upper limit: when the pool is empty, the next drone is created on
    // demand.
    static constexpr int StartPoolSize = 50;

    AttackerDroneCollectionController(std::shared_ptr<const AttackerDroneConfig> config,
                                      std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                      std::shared_ptr<target::IMorvantisController> target,
                                      std::shared_ptr<anomalies::IWeakspotController> weakspots,
                                      AttackerDroneStats stats,
                                      std::shared_ptr<crash_reports::ICrashReporter> crashReporter);
    ~AttackerDroneCollectionController() override;

    const rx::ReactiveList<std::shared_ptr<IAttackerDroneController>>& AllAttackers() const override {
        return allAttackers_;
    }

    void Initialize() override;
    void Tick(float deltaTimeInSeconds) override;
    void Dispose() override;

private:
    // Each drone gets the same config, target, weakspots and stats, so any pooled drone can serve
    // any launch.
    std::shared_ptr<AttackerDroneController> MakeDrone() const;
    // Takes the new total, not a difference: 5 with three drones launched adds two.
    void OnAmount(int amount);

    std::shared_ptr<const AttackerDroneConfig> config_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<target::IMorvantisController> target_;
    std::shared_ptr<anomalies::IWeakspotController> weakspots_;
    AttackerDroneStats stats_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    // Matches the first Count() entries of drones_, in the same order; Tick relies on this.
    rx::ReactiveList<std::shared_ptr<IAttackerDroneController>> allAttackers_;
    // Published drones first, then the queued ones. Its size is the number compared with the
    // inventory amount, so a launch must add to it exactly once.
    std::vector<std::shared_ptr<AttackerDroneController>> drones_;
    std::vector<std::shared_ptr<AttackerDroneController>> attackerPool_;
    // Holds launches back until the next Tick, so observers see the list grow at one point in the
    // frame.
    std::vector<std::shared_ptr<AttackerDroneController>> attackersToAdd_;
    // Handles of the base values added by Initialize; they must be released, or those values would
    // stay in pipelines that stats_ shares.
    std::vector<processing_pipelines::ModifierHandle> modifiers_;
    // Its callback captures this and fills the drone lists, so it must not outlive them.
    rx::Subscription amount_;
};

}  // namespace px::drones
