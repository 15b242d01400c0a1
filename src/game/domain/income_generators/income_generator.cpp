/*
 * Turns two stat pipelines and the passing of time into shard payments. The pipelines' updates
 * refresh two cached properties, Tick reads those to decide when and how much to pay, and the free
 * functions derive rates and intervals from the same properties.
 */
#include "game/domain/income_generators/income_generator.h"

#include <utility>

#include "core/rx/combine.h"

namespace px::income_generators {

namespace {

constexpr std::string_view ShardsId = "shards";

}  // namespace

// The two properties take their first values through the members, because the parameters have been
// moved from by then; this relies on the pipelines being declared before the properties in the
// class.
IncomeGenerator::IncomeGenerator(std::string id, std::shared_ptr<level_upgrades::ILevelUpgrade> levelUpgrade,
                                 Pipeline income, Pipeline incomeFrequency,
                                 std::shared_ptr<inventory::IInventoryItemCollection> inventory)
    : id_(std::move(id)),
      levelUpgrade_(std::move(levelUpgrade)),
      inventory_(std::move(inventory)),
      income_(std::move(income)),
      incomeFrequency_(std::move(incomeFrequency)),
      incomePerTick_(income_->Process(BigDouble::Zero())),
      incomeTicksPerSecond_(incomeFrequency_->Process(BigDouble::Zero())) {
    pipelineUpdates_ +=
        income_->OnUpdated().Subscribe([this] { incomePerTick_.Set(income_->Process(BigDouble::Zero())); });
    pipelineUpdates_ += incomeFrequency_->OnUpdated().Subscribe(
        [this] { incomeTicksPerSecond_.Set(incomeFrequency_->Process(BigDouble::Zero())); });
}

void IncomeGenerator::Tick(float deltaTimeInSeconds) {
    const BigDouble& ticksPerSecond = incomeTicksPerSecond_.Value();
    // Returning here also keeps the division below from dividing by zero.
    if (ticksPerSecond == BigDouble::Zero()) return;
    timeSinceLastIncomeTick_ += TimeSpan::FromSeconds(deltaTimeInSeconds);
    const TimeSpan interval = TimeSpan::FromSeconds(ToFloat(BigDouble(1.0) / ticksPerSecond));
    if (timeSinceLastIncomeTick_ < interval) return;
    // At 4 ticks per second the interval is 0.25 s: deltas of 0.1 s reach 0.3 s on the third call,
    // pay once and leave 0.05 s.
    timeSinceLastIncomeTick_ -= interval;
    // Copied, so that the inventory and the subscribers get the same amount even if adding shards
    // changes the income.
    const BigDouble amount = incomePerTick_.Value();
    inventory_->Add(ShardsId, amount);
    onIncomeTick_.OnNext(amount);
}

rx::Observable<BigDouble> GetIncomeGeneratedPerSecond(const IIncomeGenerator& generator) {
    return rx::CombineLatest(generator.IncomePerTick(), generator.IncomeTicksPerSecond())
        .Select([](const BigDouble& income, const BigDouble& ticksPerSecond) { return income * ticksPerSecond; });
}

rx::Observable<BigDouble> GetIncomeGeneratedPerMinute(const IIncomeGenerator& generator) {
    return GetIncomeGeneratedPerSecond(generator).Select(
        [](const BigDouble& perSecond) { return perSecond * BigDouble(60.0); });
}

rx::Observable<float> GetTimeBetweenIncomeTicks(const IIncomeGenerator& generator) {
    return generator.IncomeTicksPerSecond().AsObservable().Select([](const BigDouble& ticksPerSecond) {
        // Zero stands for no payments at all, not for instant ones.
        return ticksPerSecond == BigDouble::Zero() ? 0.0f : ToFloat(BigDouble(1.0) / ticksPerSecond);
    });
}

}  // namespace px::income_generators
