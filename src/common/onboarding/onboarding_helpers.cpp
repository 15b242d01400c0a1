/*
 * Builds tutorial waits from a few primitives: single waits subscribe to a property through
 * WaitFor or ask a condition once a frame, while the combining ones run OnboardingStep functions
 * in sequence or side by side. Those that race steps hand them a token of their own, so that
 * stopping the losers leaves the caller's token alone. Errors pass to the caller, except the
 * cancellations that CancelAfterWait and ResetOrCompleteAfterWait expect as part of a race.
 */
#include "common/onboarding/onboarding_helpers.h"

#include <utility>

#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"
#include "core/tasks/when.h"

namespace px::onboarding {

namespace {

bool IsTrue(const bool& value) {
    return value;
}
bool IsFalse(const bool& value) {
    return !value;
}

std::vector<tasks::Task<>> StartAll(const std::vector<OnboardingStep>& waiters, const tasks::CancellationToken& token) {
    std::vector<tasks::Task<>> started;
    started.reserve(waiters.size());
    for (const OnboardingStep& waiter : waiters) started.push_back(waiter(token));
    return started;
}

}  // namespace

tasks::Task<> Do(std::function<void()> action) {
    action();
    co_return;
}

tasks::Task<> Combine(std::vector<OnboardingStep> steps, tasks::CancellationToken token) {
    for (const OnboardingStep& step : steps) {
        token.ThrowIfCancelled();
        co_await step(token);
    }
}

tasks::Task<> Combine(std::vector<std::function<tasks::Task<>()>> steps) {
    for (const auto& step : steps) co_await step();
}

tasks::Task<> WaitForFlow(std::shared_ptr<const IOnboardingFlowController> flow, tasks::CancellationToken token) {
    // The flow is a by-value parameter, so the coroutine keeps it, and the property it observes,
    // alive until the wait ends.
    co_await WaitFor<bool>(flow->IsCompleted().AsObservable(), &IsTrue, token);
}

tasks::Task<> WaitForSceneLoaded(std::shared_ptr<const scene_management::IScene> scene,
                                 tasks::CancellationToken token) {
    co_await WaitFor<bool>(scene->ShouldBeLoaded().AsObservable(), &IsTrue, token);
}

tasks::Task<> WaitForSceneUnloaded(std::shared_ptr<const scene_management::IScene> scene,
                                   tasks::CancellationToken token) {
    co_await WaitFor<bool>(scene->ShouldBeLoaded().AsObservable(), &IsFalse, token);
}

tasks::Task<> WaitUntil(std::function<bool()> condition, tasks::CancellationToken token) {
    while (!condition()) co_await tasks::Yield(tasks::FramePoint::Update, token);
}

tasks::Task<> WaitForNoPopUps(std::shared_ptr<const scene_management::PopUpSceneController> popUps,
                              tasks::CancellationToken token) {
    co_await WaitUntil([popUps] { return popUps->IsEmpty(); }, token);
}

tasks::Task<> WaitSeconds(double seconds, tasks::CancellationToken token) {
    co_await tasks::Delay(seconds, tasks::DelayClock::Scaled, token);
}

tasks::Task<> WaitForAny(std::vector<OnboardingStep> waiters, tasks::CancellationToken token) {
    tasks::CancellationSource own = tasks::CancellationSource::LinkedTo({token});
    std::vector<tasks::Task<>> started = StartAll(waiters, own.Token());
    try {
        co_await tasks::WhenAny(started);
    } catch (...) {
        // The waiters still running are stopped before the error leaves, or they could go on
        // beside whatever the caller does next.
        own.Cancel();
        throw;
    }
    own.Cancel();
}

tasks::Task<> WaitForAll(std::vector<OnboardingStep> waiters, tasks::CancellationToken token) {
    tasks::CancellationSource own = tasks::CancellationSource::LinkedTo({token});
    std::vector<tasks::Task<>> started = StartAll(waiters, own.Token());
    try {
        co_await tasks::WhenAll(started);
    } catch (...) {
        own.Cancel();
        throw;
    }
    own.Cancel();
}

tasks::Task<> CancelAfterWait(OnboardingStep reset, tasks::CancellationSource source) {
    try {
        co_await reset(source.Token());
    } catch (const tasks::CancelledError&) {
        // A cancelled reset is a normal end here, as when ResetOrCompleteAfterWait stops it after
        // `complete` has won.
        co_return;
    }
    source.Cancel();
}

tasks::Task<> ResetOrCompleteAfterWait(OnboardingStep reset, OnboardingStep complete) {
    while (true) {
        // Each round needs a fresh source: the one that `reset` cancelled would hand the next
        // `complete` a token already cancelled.
        tasks::CancellationSource round;
        const tasks::Task<> resetting = CancelAfterWait(reset, round);
        try {
            co_await complete(round.Token());
        } catch (const tasks::CancelledError&) {
            // Only a cancellation caught while the round is cancelled counts as a reset; one from
            // elsewhere goes to the caller.
            if (round.IsCancelled()) continue;
            throw;
        }
        // Reached whenever `complete` returns normally, even if `reset` cancelled the round
        // meanwhile; this stops a reset still waiting.
        round.Cancel();
        co_return;
    }
}

}  // namespace px::onboarding
