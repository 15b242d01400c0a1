/*
 * Builds a factory that looks up a float stat in a container and exposes the stat's result for 1
 * as a live property. Each call makes its own StatMultiplier, which lives as long as the returned
 * pointer.
 */
#include "common/bootstrap/stat_time_multiplier.h"

#include <memory>
#include <utility>

#include "common/processing_pipelines/processing_pipeline.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::bootstrap {

namespace {

using Stat = processing_pipelines::IReadOnlyProcessingPipeline<float>;

// The multiplier and what keeps it current; the subscription is last, so it ends before the value it writes.
struct StatMultiplier {
    explicit StatMultiplier(std::shared_ptr<Stat> source) : stat(std::move(source)), value(stat->Process(1.0f)) {}

    // Must stay declared before value, whose initialiser reads it.
    std::shared_ptr<Stat> stat;
    rx::Property<float> value;
    rx::Subscription updates;
};

}  // namespace

dependency_injection::TimeMultiplierSource StatTimeMultiplier(std::string statId) {
    return [statId = std::move(statId)](const dependency_injection::BootstrappingContainer& container)
               -> std::shared_ptr<const rx::ReadOnlyProperty<float>> {
        auto multiplier = std::make_shared<StatMultiplier>(container.Get<Stat>(statId));
        multiplier->updates = multiplier->stat->OnUpdated().Subscribe(
            [state = multiplier.get()] { state->value.Set(state->stat->Process(1.0f)); });
        // The pointer addresses the value but shares ownership of the whole StatMultiplier,
        // keeping the stat and subscription alive.
        return std::shared_ptr<const rx::ReadOnlyProperty<float>>(multiplier, &multiplier->value);
    };
}

}  // namespace px::bootstrap
