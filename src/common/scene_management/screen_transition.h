#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::scene_management {

// Wraps a scene load or unload in two animated phases: a start phase, then the work together with any delays added
// while the transition runs, then a completion phase. The transition only sequences the phases; a presenter plays
// each phase's animation and marks it completed.
class IScreenTransition {
public:
    using Delay = std::function<tasks::Task<>()>;

    virtual ~IScreenTransition() = default;

    virtual const rx::ReadOnlyProperty<bool>& IsStartTransitionActive() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsCompleteTransitionActive() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsTransitioning() const = 0;

    // Runs the start phase, then openDelay with every added delay, then the completion phase; the task fails with
    // std::logic_error when a transition is already running.
    virtual tasks::Task<> OpenTransition(Delay openDelay) = 0;
    // Joins the work of the running transition when it is added before the work starts; std::logic_error when no
    // transition runs.
    virtual void AddDelay(Delay delay) = 0;
    // Completes when the running transition ends; std::logic_error when none runs.
    virtual tasks::Task<> AwaitTransitionCompletion() = 0;
    virtual void MarkStartTransitionCompleted() = 0;
    virtual void MarkCompleteTransitionCompleted() = 0;
};

class ScreenTransition final : public IScreenTransition {
public:
    ScreenTransition() = default;
    ScreenTransition(const ScreenTransition&) = delete;
    ScreenTransition& operator=(const ScreenTransition&) = delete;

    const rx::ReadOnlyProperty<bool>& IsStartTransitionActive() const override { return isStartTransitionActive_; }
    const rx::ReadOnlyProperty<bool>& IsCompleteTransitionActive() const override {
        return isCompleteTransitionActive_;
    }
    const rx::ReadOnlyProperty<bool>& IsTransitioning() const override { return isTransitioning_; }

    // A delay that fails ends the transition at once: the task fails with its error and a new transition may start.
    tasks::Task<> OpenTransition(Delay openDelay) override;
    // A delay added once the work has started is not awaited: added before the completion phase it is dropped with
    // the others, added during it it waits for the next transition.
    void AddDelay(Delay delay) override;
    tasks::Task<> AwaitTransitionCompletion() override;
    // A mark made before the phase begins only clears its flag; the phase then waits for the next mark.
    void MarkStartTransitionCompleted() override;
    void MarkCompleteTransitionCompleted() override;

private:
    tasks::Task<> Run(Delay openDelay);
    tasks::Task<> RunDelays();
    void EndTransition();
    static void Mark(std::optional<tasks::CompletionSource<>>& source, rx::Property<bool>& active);

    std::optional<tasks::CompletionSource<>> startTransitionCompletionSource_;
    std::optional<tasks::CompletionSource<>> completeTransitionCompletionSource_;
    rx::Property<bool> isStartTransitionActive_{false};
    rx::Property<bool> isCompleteTransitionActive_{false};
    rx::Property<bool> isTransitioning_{false};
    std::vector<Delay> delays_;
    std::vector<tasks::Task<>> delayTasks_;
    std::vector<tasks::CompletionSource<>> completionWaiters_;
    // Last, so that the coroutines end before the state they use.
    tasks::Scope scope_;
};

using ScreenTransitionReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IScreenTransition>>;

}  // namespace px::scene_management
