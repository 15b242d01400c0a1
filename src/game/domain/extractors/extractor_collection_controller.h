/*
 * Declares the owner of all extractors and the narrow interface through which others see them. The
 * controller follows an inventory amount between Initialize and Dispose, and Tick moves the
 * extractors and makes new ones visible. An extractor passes from the pool to the live list and
 * the queue, and from there to the published list.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/ticks/tickable.h"
#include "core/rx/property.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subscription.h"
#include "game/domain/extractors/extractor_controller.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::extractors {

// Read access to the extractors in play, without control over their number or ticking.
class IExtractorCollectionController {
public:
    virtual ~IExtractorCollectionController() = default;
    virtual const rx::ReactiveList<std::shared_ptr<IExtractorController>>& AllAttackers() const = 0;
};

// One extractor per unit of "orbiting-attackers"; new ones join AllAttackers on the next tick. Fewer units than
// extractors is not supported: it is reported as a non-fatal error and every extractor stays. Ticks after the
// ships and before the drones.
class ExtractorCollectionController final : public IExtractorCollectionController,
                                            public ticks::ITickable,
                                            public initializables::IInitializable,
                                            public dependency_injection::IDisposable {
public:
    // How many extractors the constructor builds ahead. It is no upper limit: once the pool is
    // empty, more are made on demand.
    static constexpr int StartPoolSize = 50;

    // missionControlDamageMultiplier: the damage multiplier of the mission control's current prestige level.
    ExtractorCollectionController(std::shared_ptr<const ExtractorConfig> config,
                                  std::shared_ptr<attacks::IAttacksController> attacks,
                                  std::shared_ptr<inventory::IInventoryItemCollection> inventory, ExtractorStats stats,
                                  const rx::ReadOnlyProperty<BigDouble>& missionControlDamageMultiplier,
                                  std::shared_ptr<crash_reports::ICrashReporter> crashReporter);
    ~ExtractorCollectionController() override;

    const rx::ReactiveList<std::shared_ptr<IExtractorController>>& AllAttackers() const override {
        return allAttackers_;
    }

    // Call once before the first Dispose; a repeated call would add both modifiers to the stats
    // again.
    void Initialize() override;
    void Tick(float deltaTimeInSeconds) override;
    // Leaves the pool filled, so the controller can be initialized again and reuse its extractors.
    void Dispose() override;

private:
    std::shared_ptr<ExtractorController> MakeExtractor() const;
    // Takes the new total, not the difference.
    void OnAmount(int amount);

    std::shared_ptr<const ExtractorConfig> config_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    // Shared by every extractor made here, so one modifier on a stat affects them all.
    ExtractorStats stats_;
    // Its initializer reads config_, so it must stay declared after it.
    rx::DerivedProperty<BigDouble> damagePerPebble_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    // What AllAttackers exposes; trails extractors_ by those still in attackersToAdd_.
    rx::ReactiveList<std::shared_ptr<IExtractorController>> allAttackers_;
    // Every extractor in play, published or not, in order of creation.
    std::vector<std::shared_ptr<ExtractorController>> extractors_;
    // Idle extractors, taken from the back.
    std::vector<std::shared_ptr<ExtractorController>> attackerPool_;
    // Spawned since the last tick; these are also in extractors_.
    std::vector<std::shared_ptr<ExtractorController>> attackersToAdd_;
    // Handles to what Initialize added to the stats, kept so that it can be removed again.
    std::vector<processing_pipelines::ModifierHandle> modifiers_;
    rx::Subscription amount_;
};

}  // namespace px::extractors
