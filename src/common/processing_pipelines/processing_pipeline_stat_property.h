#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "common/processing_pipelines/pipeline_view.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/stat_value.h"
#include "core/rx/property.h"

namespace px::processing_pipelines {

// A stat property of any value type, for code that holds every stat by id.
class IProcessingPipelineStatProperty {
public:
    virtual ~IProcessingPipelineStatProperty() = default;
    virtual const std::string& Id() const = 0;
    // Where configured modifiers of any value type are applied.
    virtual IProcessingPipelineStat& GenericPipeline() const = 0;
    virtual StatValue GenericSimulateChanges(std::span<const SimulationChange> changes) const = 0;
    virtual StatValue GenericValue() const = 0;
};

// A stat under its id, applied to a base value and kept as an observable value: recomputed on every update of the
// stat (and every change of an observable base), notifying only when the result differs. Reading it never runs
// the stat. Features add their modifiers through Pipeline().
template <StatNumber T>
class ProcessingPipelineStatProperty final : public IProcessingPipelineStatProperty {
public:
    ProcessingPipelineStatProperty(std::string id, std::shared_ptr<ProcessingPipelineStat<T>> stat, T initialValue)
        : id_(std::move(id)), stat_(stat), view_(std::move(stat), std::move(initialValue)) {}
    ProcessingPipelineStatProperty(std::string id, std::shared_ptr<ProcessingPipelineStat<T>> stat,
                                   const rx::ReadOnlyProperty<T>& initialValue)
        : id_(std::move(id)), stat_(stat), view_(std::move(stat), initialValue) {}

    const std::string& Id() const override { return id_; }
    ProcessingPipelineStat<T>& Pipeline() const { return *stat_; }
    IProcessingPipelineStat& GenericPipeline() const override { return *stat_; }

    const T& Value() const { return view_.Value(); }
    // The current value at once, then every change.
    const rx::ReadOnlyProperty<T>& AsReadOnly() const { return view_.AsReadOnly(); }
    template <typename... Args>
    [[nodiscard]] rx::Subscription Subscribe(Args&&... args) const {
        return view_.AsReadOnly().Subscribe(std::forward<Args>(args)...);
    }

    // The stat applied to the current base value with the changes added; changes neither the stat nor Value.
    T SimulateChanges(std::span<const SimulationChange> changes) const {
        return stat_->Simulate(view_.Input(), changes);
    }

    StatValue GenericSimulateChanges(std::span<const SimulationChange> changes) const override {
        return StatValue(std::in_place_type<T>, SimulateChanges(changes));
    }
    StatValue GenericValue() const override { return StatValue(std::in_place_type<T>, Value()); }

private:
    std::string id_;
    std::shared_ptr<ProcessingPipelineStat<T>> stat_;
    PipelineView<T> view_;
};

}  // namespace px::processing_pipelines
