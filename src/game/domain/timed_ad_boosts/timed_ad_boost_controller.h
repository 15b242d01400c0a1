#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_config.h"

namespace px::timed_ad_boosts {

// Every stat of the game by id.
using StatsById = InsertionOrderedMap<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStat>>;

// One boost: while active, its modifiers are applied to their stats.
class ITimedAdBoostController : public dependency_injection::IDisposable {
public:
    virtual const TimedAdBoostConfig& Config() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsActive() const = 0;
    // Takes the applied modifiers away and, when active, applies them again: the stats end where they were.
    // Throws std::out_of_range for a stat id the game does not have.
    virtual void SetActive(bool isActive) = 0;
};

class TimedAdBoostController final : public ITimedAdBoostController {
public:
    TimedAdBoostController(TimedAdBoostConfig config, std::shared_ptr<const StatsById> stats);

    const TimedAdBoostConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<bool>& IsActive() const override { return isActive_; }
    void SetActive(bool isActive) override;
    // Takes the applied modifiers away.
    void Dispose() override;

private:
    TimedAdBoostConfig config_;
    std::shared_ptr<const StatsById> stats_;
    rx::Property<bool> isActive_{false};
    std::vector<processing_pipelines::ModifierHandle> activeSubscriptions_;
};

}  // namespace px::timed_ad_boosts
