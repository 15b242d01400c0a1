#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace px::onboarding {

// One tutorial flow: a fixed list of steps run in order, resumed at the saved step at the next start.
class IOnboardingFlowController {
public:
    virtual ~IOnboardingFlowController() = default;

    // Unique among the flows.
    virtual const std::string& Id() const = 0;
    // The next step to run; 0 for a new flow, and it only grows.
    virtual const rx::ReadOnlyProperty<int32_t>& CurrentStepIndex() const = 0;
    // True once the flow has finished or was completed by its condition; never false again.
    virtual const rx::ReadOnlyProperty<bool>& IsCompleted() const = 0;
    // Each time the flow begins to run its steps.
    virtual rx::Observable<rx::Unit> OnStarted() const = 0;
};

// Every tutorial flow by id, in the order they were made: what the tutorial's start-up step binds, and what the
// features that wait for the tutorial observe before it exists.
using OnboardingFlowsById = InsertionOrderedMap<std::string, std::shared_ptr<IOnboardingFlowController>>;

}  // namespace px::onboarding
