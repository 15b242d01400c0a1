#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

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
// Where scene components find the flows.
using OnboardingFlowContollerDictionaryReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<OnboardingFlowsById>>;

// One awaited step of a flow, or a part of one: started with the flow's token, done when its task ends.
using OnboardingStep = std::function<tasks::Task<>(tasks::CancellationToken)>;

// A flow that runs its steps in order from the saved index when the container initializes it. A flow already
// complete, or whose condition holds, completes at once; otherwise it waits one frame, tells OnStarted and runs.
// Work done inside a step is not saved: a flow stopped in a step runs that step again from its beginning at the
// next start. Its coroutines live in its own scope, so disposing it ends every wait of its steps, those that take
// no token included, and the frame's wait before the first step: a flow disposed there never tells OnStarted nor
// runs a step, whose services the disposal may have freed.
class OnboardingFlowController final : public IOnboardingFlowController,
                                       public initializables::IInitializable,
                                       public dependency_injection::IDisposable {
public:
    OnboardingFlowController(std::string id, int32_t currentStepIndex, bool isCompleted,
                             std::function<bool()> isAutoCompleted, std::vector<OnboardingStep> steps);
    OnboardingFlowController(const OnboardingFlowController&) = delete;
    OnboardingFlowController& operator=(const OnboardingFlowController&) = delete;
    ~OnboardingFlowController() override;

    const std::string& Id() const override { return id_; }
    const rx::ReadOnlyProperty<int32_t>& CurrentStepIndex() const override { return currentStepIndex_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return isCompleted_; }
    rx::Observable<rx::Unit> OnStarted() const override { return onStarted_.AsObservable(); }

    // Starts a run; returns at its first wait. The condition is asked once per run.
    void Initialize() override;
    // Cancels the running steps; a flow never initialized has nothing to cancel.
    void Dispose() override;

    // What the debug menu calls on a flow; it changes nothing.
    void DebugComplete() {}

private:
    tasks::Task<> Run(tasks::CancellationToken token);

    std::string id_;
    std::function<bool()> isAutoCompleted_;
    std::vector<OnboardingStep> steps_;
    rx::Property<int32_t> currentStepIndex_;
    rx::Property<bool> isCompleted_;
    rx::Subject<> onStarted_;
    std::optional<tasks::CancellationSource> cancellation_;
    tasks::Scope scope_;
};

}  // namespace px::onboarding
