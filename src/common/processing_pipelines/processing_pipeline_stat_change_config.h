#pragma once

#include <string>

#include "common/processing_pipelines/stat_value.h"

namespace px::processing_pipelines {

// One configured modifier: a stat's Apply takes it, and a simulation takes it as a change to add or to take away.
template <StatNumber T>
struct ProcessingPipelineStatChangeConfig {
    T value{};
    Mode mode = Mode::Add;

    SimulationChange AddToSimulation() const { return {mode, value, false}; }
    SimulationChange RemoveFromSimulation() const { return {mode, value, true}; }
};

// The same, naming the stat it is meant for.
template <StatNumber T>
struct ProcessingPipelineStatChangeConfigWithId : ProcessingPipelineStatChangeConfig<T> {
    std::string statId;
};

}  // namespace px::processing_pipelines
