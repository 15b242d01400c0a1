#pragma once

#include <memory>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/ticks/tickable.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/time/time_span.h"
#include "game/domain/level_upgrades/level_upgrade.h"

namespace px::income_generators {

// A source of "shards" paid at a stat-driven amount and frequency, tied to the level upgrade of the same id.
class IIncomeGenerator {
public:
    virtual ~IIncomeGenerator() = default;

    virtual const std::string& Id() const = 0;
    // Carried for its views; no behaviour of the generator reads its level.
    virtual const std::shared_ptr<level_upgrades::ILevelUpgrade>& LevelUpgrade() const = 0;
    virtual TimeSpan TimeSinceLastIncomeTick() const = 0;
    // Each amount paid.
    virtual rx::Observable<BigDouble> OnIncomeTick() const = 0;
    virtual const rx::ReadOnlyProperty<BigDouble>& IncomePerTick() const = 0;
    virtual const rx::ReadOnlyProperty<BigDouble>& IncomeTicksPerSecond() const = 0;
};

using IncomeGeneratorReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IIncomeGenerator>>;

// IncomePerTick is the income pipeline applied to 0, IncomeTicksPerSecond the frequency pipeline applied to 0, each
// recomputed on its pipeline's updates. Each tick adds the delta to the time since the last payment and pays once
// that time reaches one interval (1 / IncomeTicksPerSecond), at most once a tick, carrying the rest; at a frequency
// of 0 it pays nothing and keeps no time.
class IncomeGenerator final : public IIncomeGenerator, public ticks::ITickable {
public:
    using Pipeline = std::shared_ptr<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>>;

    IncomeGenerator(std::string id, std::shared_ptr<level_upgrades::ILevelUpgrade> levelUpgrade, Pipeline income,
                    Pipeline incomeFrequency, std::shared_ptr<inventory::IInventoryItemCollection> inventory);

    const std::string& Id() const override { return id_; }
    const std::shared_ptr<level_upgrades::ILevelUpgrade>& LevelUpgrade() const override { return levelUpgrade_; }
    TimeSpan TimeSinceLastIncomeTick() const override { return timeSinceLastIncomeTick_; }
    rx::Observable<BigDouble> OnIncomeTick() const override { return onIncomeTick_.AsObservable(); }
    const rx::ReadOnlyProperty<BigDouble>& IncomePerTick() const override { return incomePerTick_; }
    const rx::ReadOnlyProperty<BigDouble>& IncomeTicksPerSecond() const override { return incomeTicksPerSecond_; }

    void Tick(float deltaTimeInSeconds) override;

private:
    std::string id_;
    std::shared_ptr<level_upgrades::ILevelUpgrade> levelUpgrade_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    Pipeline income_;
    Pipeline incomeFrequency_;
    rx::Property<BigDouble> incomePerTick_;
    rx::Property<BigDouble> incomeTicksPerSecond_;
    rx::SubscriptionBag pipelineUpdates_;
    // In ticks of 100 ns, so that it neither drifts nor loses precision however long it runs.
    TimeSpan timeSinceLastIncomeTick_;
    rx::Subject<BigDouble> onIncomeTick_;
};

// IncomePerTick × IncomeTicksPerSecond, on every change of either once both have values.
rx::Observable<BigDouble> GetIncomeGeneratedPerSecond(const IIncomeGenerator& generator);
// That × 60.
rx::Observable<BigDouble> GetIncomeGeneratedPerMinute(const IIncomeGenerator& generator);
// Seconds between payments: 0 while the frequency is 0, else 1 / IncomeTicksPerSecond.
rx::Observable<float> GetTimeBetweenIncomeTicks(const IIncomeGenerator& generator);

}  // namespace px::income_generators
