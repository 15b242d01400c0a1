#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/onboarding/onboarding_flow_controller.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "common/scene_management/scene.h"
#include "core/rx/observable.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/task.h"

// The words tutorial flows are written in. Every wait resumes in the frame loop and runs in the scope of the
// coroutine that calls it; a wait given a token ends with tasks::CancelledError when the token is cancelled.
namespace px::onboarding {

// Runs the action at once; the task is complete when the call returns.
tasks::Task<> Do(std::function<void()> action);

// The steps one after another, each started with the token. The token is checked before every step, the first
// included, so a cancelled token stops the sequence at the next boundary even when a step ignored it; no steps
// complete at once, whatever the token.
tasks::Task<> Combine(std::vector<OnboardingStep> steps, tasks::CancellationToken token);
// The steps one after another, each awaited; nothing is checked between them.
tasks::Task<> Combine(std::vector<std::function<tasks::Task<>()>> steps);

// The first value of the stream that passes the predicate (every value when there is none). A stream that
// delivers its current value on subscription, as a property's does, may complete the wait inside the call.
template <typename T>
tasks::Task<T> WaitFor(rx::Observable<T> stream, std::function<bool(const T&)> predicate,
                       tasks::CancellationToken token) {
    token.ThrowIfCancelled();
    struct State {
        tasks::CompletionSource<T> done;
        rx::Subscription subscription;
    };
    auto state = std::make_shared<State>();
    const rx::Subscription cancelled = token.OnCancelled([state] { state->done.TrySetCancelled(); });
    state->subscription = stream.Subscribe([weak = std::weak_ptr(state), predicate](const T& value) {
        // Held while the waiter resumes inside this call.
        const auto live = weak.lock();
        if (!live || live->done.IsDone() || (predicate && !predicate(value))) return;
        live->done.TrySetResult(value);
    });
    T result = co_await state->done.GetTask();
    co_return result;
}

// Done once the flow is complete.
tasks::Task<> WaitForFlow(std::shared_ptr<const IOnboardingFlowController> flow, tasks::CancellationToken token);
// The request to load or to unload the scene, not the end of its loading.
tasks::Task<> WaitForSceneLoaded(std::shared_ptr<const scene_management::IScene> scene, tasks::CancellationToken token);
tasks::Task<> WaitForSceneUnloaded(std::shared_ptr<const scene_management::IScene> scene,
                                   tasks::CancellationToken token);
// Checks the condition now, then once a frame at the update, until it holds.
tasks::Task<> WaitUntil(std::function<bool()> condition, tasks::CancellationToken token);
// Until no pop-up is open in any layer.
tasks::Task<> WaitForNoPopUps(std::shared_ptr<const scene_management::PopUpSceneController> popUps,
                              tasks::CancellationToken token);
// Seconds of game time (the time scale applies).
tasks::Task<> WaitSeconds(double seconds, tasks::CancellationToken token = {});

// Starts every waiter with a token of its own, linked to the given one, and ends with the first to end (its
// failure or cancellation included); then cancels the rest.
tasks::Task<> WaitForAny(std::vector<OnboardingStep> waiters, tasks::CancellationToken token = {});
// Ends when every waiter has ended; a cancelled token stops them all.
tasks::Task<> WaitForAll(std::vector<OnboardingStep> waiters, tasks::CancellationToken token = {});
// Waits for `reset` and then cancels the source; its own cancellation is swallowed.
tasks::Task<> CancelAfterWait(OnboardingStep reset, tasks::CancellationSource source);
// Races the two: `complete` ending ends it, `reset` ending first starts both again from their beginning. It takes
// no token: it ends only when `complete` wins a round, or with its owner's scope.
tasks::Task<> ResetOrCompleteAfterWait(OnboardingStep reset, OnboardingStep complete);

}  // namespace px::onboarding
