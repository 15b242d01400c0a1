/*
 * Turns the inventory's drone amount into flying drones. OnAmount launches the missing ones, from
 * the pool first, and queues them; Tick publishes the queue and then ticks the published drones.
 * Launching and publishing both append in the same order, so an index means the same drone in
 * drones_ and allAttackers_.
 */
#include "game/domain/drones/attacker_drone_collection_controller.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/domain/ids/item_ids.h"
#include "game/domain/ids/world_positions.h"

namespace px::drones {

AttackerDroneCollectionController::AttackerDroneCollectionController(
    std::shared_ptr<const AttackerDroneConfig> config, std::shared_ptr<inventory::IInventoryItemCollection> inventory,
    std::shared_ptr<target::IMorvantisController> target, std::shared_ptr<anomalies::IWeakspotController> weakspots,
    AttackerDroneStats stats, std::shared_ptr<crash_reports::ICrashReporter> crashReporter)
    : config_(std::move(config)),
      inventory_(std::move(inventory)),
      target_(std::move(target)),
      weakspots_(std::move(weakspots)),
      stats_(std::move(stats)),
      crashReporter_(std::move(crashReporter)) {
    attackerPool_.reserve(StartPoolSize);
    for (int i = 0; i < StartPoolSize; ++i) attackerPool_.push_back(MakeDrone());
}

AttackerDroneCollectionController::~AttackerDroneCollectionController() {
    // Covers destruction without a preceding Dispose; after Dispose the list is already empty.
    for (auto& modifier : modifiers_) modifier.Dispose();
}

std::shared_ptr<AttackerDroneController> AttackerDroneCollectionController::MakeDrone() const {
    return std::make_shared<AttackerDroneController>(config_, target_, weakspots_, stats_);
}

void AttackerDroneCollectionController::Initialize() {
    // The configured base values go into the stat pipelines before the amount is subscribed, so
    // they are in place when the first drones spawn. A second Initialize without Dispose would add
    // them twice.
    modifiers_.push_back(
        stats_.anomalySpawnsPerAttackDuration->GenericPipeline().Add<int32_t>(config_->anomalySpawnsPerAttackDuration));
    modifiers_.push_back(stats_.attackDurationSeconds->GenericPipeline().Add<float>(config_->attackDurationSeconds));
    modifiers_.push_back(stats_.attackCooldownSeconds->GenericPipeline().Add<float>(config_->attackCooldownSeconds));
    amount_ =
        inventory_->GetStackableItemAmount<int32_t>(ids::ItemIds::Match::AttackerDrones).Subscribe([this](int amount) {
            OnAmount(amount);
        });
}

void AttackerDroneCollectionController::OnAmount(int amount) {
    // Counts queued drones too, so changes between two ticks add up correctly: going from 0 to 2
    // and then to 3 launches two drones, then one. An unchanged amount launches none.
    const int existing = static_cast<int>(drones_.size());
    const int missing = amount - existing;
    if (missing < 0) {
        crashReporter_->LogException(std::make_exception_ptr(std::runtime_error(
            "Removing attackers not implemented yet! " + std::to_string(amount) + " < " + std::to_string(existing))));
        return;
    }
    constexpr Vec2 launchPoint = ids::WorldPositions::DroneHubPosition + ids::WorldPositions::DroneHubDroneOffset;
    for (int i = 0; i < missing; ++i) {
        std::shared_ptr<AttackerDroneController> drone;
        if (attackerPool_.empty()) {
            drone = MakeDrone();
        } else {
            drone = std::move(attackerPool_.back());
            attackerPool_.pop_back();
        }
        drone->OnSpawned(launchPoint);
        drones_.push_back(drone);
        attackersToAdd_.push_back(std::move(drone));
    }
}

void AttackerDroneCollectionController::Tick(float deltaTimeInSeconds) {
    for (auto& drone : attackersToAdd_) allAttackers_.Add(drone);
    attackersToAdd_.clear();
    // The bound leaves out drones queued during this loop, which wait for the next tick. Indexing
    // also stays valid if such a launch makes drones_ reallocate, where an iterator would not.
    for (size_t i = 0; i < allAttackers_.Count(); ++i) drones_[i]->Tick(deltaTimeInSeconds);
}

void AttackerDroneCollectionController::Dispose() {
    // Ended first, so that no amount change can launch drones while the lists are being emptied.
    amount_.Dispose();
    for (auto& modifier : modifiers_) modifier.Dispose();
    modifiers_.clear();
    allAttackers_.Clear();
    attackersToAdd_.clear();
    // Launched drones go back to the pool, queued ones included, since drones_ holds both. With
    // drones_ empty the count restarts at 0, and a later Initialize launches the full amount
    // again.
    for (auto& drone : drones_) attackerPool_.push_back(std::move(drone));
    drones_.clear();
}

}  // namespace px::drones
