/*
 * Keeps the number of extractors in step with an inventory amount and drives them each tick.
 * Initialize adds the base damage and firing rate to the shared stats, then follows the amount. A
 * rise makes OnAmount take extractors from the pool and queue them; the next Tick publishes the
 * queue and ticks what is published. Dispose undoes this and returns the extractors to the pool.
 */
#include "game/domain/extractors/extractor_collection_controller.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/domain/ids/item_ids.h"

namespace px::extractors {

// The damage per pebble follows the multiplier: a base of 5 and a multiplier of 3 give 15.
ExtractorCollectionController::ExtractorCollectionController(
    std::shared_ptr<const ExtractorConfig> config, std::shared_ptr<attacks::IAttacksController> attacks,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory, ExtractorStats stats,
    const rx::ReadOnlyProperty<BigDouble>& missionControlDamageMultiplier,
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter)
    : config_(std::move(config)),
      attacks_(std::move(attacks)),
      inventory_(std::move(inventory)),
      stats_(std::move(stats)),
      damagePerPebble_(missionControlDamageMultiplier.Select(
          [base = config_->damagePerTick](const BigDouble& multiplier) { return multiplier * base; })),
      crashReporter_(std::move(crashReporter)) {
    attackerPool_.reserve(StartPoolSize);
    for (int i = 0; i < StartPoolSize; ++i) attackerPool_.push_back(MakeExtractor());
}

// Takes the modifiers out of the shared stats when Dispose was not called; after Dispose the list
// is empty and nothing happens.
ExtractorCollectionController::~ExtractorCollectionController() {
    for (auto& modifier : modifiers_) modifier.Dispose();
}

std::shared_ptr<ExtractorController> ExtractorCollectionController::MakeExtractor() const {
    return std::make_shared<ExtractorController>(config_, attacks_, stats_);
}

void ExtractorCollectionController::Initialize() {
    // An extractor divides by ticksPerSecond when it ticks, so the base rate goes in before the
    // amount can create one.
    modifiers_.push_back(stats_.damage->Pipeline().Add(damagePerPebble_));
    modifiers_.push_back(stats_.ticksPerSecond->Pipeline().Add(config_->damageTicksPerSecond));
    amount_ =
        inventory_->GetStackableItemAmount<int32_t>(ids::ItemIds::Match::Extractors).Subscribe([this](int amount) {
            OnAmount(amount);
        });
}

void ExtractorCollectionController::OnAmount(int amount) {
    // Counts queued extractors too, so two changes between ticks do not create the same ones
    // twice: going from 3 to 5 adds 2, and a second change to 6 adds 1.
    const int existing = static_cast<int>(extractors_.size());
    const int missing = amount - existing;
    if (missing < 0) {
        crashReporter_->LogException(std::make_exception_ptr(std::runtime_error(
            "Removing attackers not implemented yet! " + std::to_string(amount) + " < " + std::to_string(existing))));
        return;
    }
    for (int i = 0; i < missing; ++i) {
        std::shared_ptr<ExtractorController> extractor;
        if (attackerPool_.empty()) {
            extractor = MakeExtractor();
        } else {
            extractor = std::move(attackerPool_.back());
            attackerPool_.pop_back();
        }
        // Needed for new and pooled extractors alike: a new one has radius 0 and a reused one
        // still has its old orbit.
        extractor->OnSpawned();
        extractors_.push_back(extractor);
        attackersToAdd_.push_back(std::move(extractor));
    }
}

void ExtractorCollectionController::Tick(float deltaTimeInSeconds) {
    for (auto& extractor : attackersToAdd_) allAttackers_.Add(extractor);
    attackersToAdd_.clear();
    // Both lists grow in the same order, so an index means the same extractor in each. The
    // published count is the bound, so one created while this loop runs waits for the next tick.
    for (size_t i = 0; i < allAttackers_.Count(); ++i) extractors_[i]->Tick(deltaTimeInSeconds);
}

void ExtractorCollectionController::Dispose() {
    // Ends first, so that no change of the amount can spawn extractors while the lists are being
    // emptied.
    amount_.Dispose();
    for (auto& modifier : modifiers_) modifier.Dispose();
    modifiers_.clear();
    allAttackers_.Clear();
    attackersToAdd_.clear();
    for (auto& extractor : extractors_) attackerPool_.push_back(std::move(extractor));
    extractors_.clear();
}

}  // namespace px::extractors
