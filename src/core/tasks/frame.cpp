/*
 * Keeps track of which scope owns a coroutine frame, which coroutine called it, and how it ends.
 * Enter and Exit bracket each stretch of running and maintain a per-thread chain through caller_,
 * which the constructor climbs to find a scope. An ending frame is detached from its core and
 * destroyed before the core tells the awaiters, except that a routine stepped by hand publishes
 * with its frame kept.
 */
#include "core/tasks/frame.h"

#include "core/runtime.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scheduler.h"
#include "core/tasks/scope.h"

namespace px::tasks::detail {

RunContext& CurrentRunContext() noexcept {
    thread_local RunContext context;
    return context;
}

FrameBase::FrameBase(CorePtr<CoreBase> core, bool inScope) noexcept : core_(std::move(core)) {
    core_->SetFrame(this);
    if (!inScope) return;
    RunContext& context = CurrentRunContext();
    // Taken and cleared in one step, so coroutines created by the new one's body do not claim it
    // too.
    Scope* scope = std::exchange(context.starting, nullptr);
    // A coroutine created by a running one joins the nearest scope up the chain of running coroutines (a routine
    // stepped by hand has none of its own). Outside any coroutine it joins the scheduler's root scope.
    for (FrameBase* frame = context.running; scope == nullptr && frame != nullptr; frame = frame->caller_) {
        // A doomed caller has lost its scope, and climbing past it would adopt the child further
        // up. The child is doomed as well and ends at its first wait.
        if (frame->doomed_) {
            doomed_ = true;
            return;
        }
        scope = frame->scope_;
    }
    if (scope == nullptr) {
        if (Scheduler* scheduler = CurrentRuntime().scheduler) scope = &scheduler->RootScope();
    }
    if (scope != nullptr) AdoptInto(*scope);
}

FrameBase::~FrameBase() {
    if (core_) {
        core_->SetFrame(nullptr);
        core_->Cancel();
    }
}

void FrameBase::AdoptInto(Scope& scope) noexcept {
    scope_ = &scope;
    scope.frames_.PushBack(*this);
}

void FrameBase::Resume() noexcept {
    if (doomed_) {
        DestroyCancelled();
        return;
    }
    Enter();
    handle_.resume();
}

void FrameBase::Cancel() noexcept {
    Unlink();
    MarkDoomed();
    // A running body cannot lose its frame; the doomed flag makes Awaited destroy it at the next
    // wait.
    if (!running_) DestroyCancelled();
}

void FrameBase::Enter() noexcept {
    RunContext& context = CurrentRunContext();
    caller_ = context.running;
    context.running = this;
    running_ = true;
}

void FrameBase::Exit() noexcept {
    CurrentRunContext().running = caller_;
    caller_ = nullptr;
    running_ = false;
}

void FrameBase::DestroyCancelled() noexcept {
    // destroy() frees this object too, so the core is moved out first and no member is touched
    // afterwards.
    CorePtr<CoreBase> core = std::move(core_);
    core->SetFrame(nullptr);
    handle_.destroy();
    core->Cancel();
}

void FrameBase::DestroyFinished() noexcept {
    CorePtr<CoreBase> core = std::move(core_);
    core->SetFrame(nullptr);
    handle_.destroy();
    core->Publish();
}

void FrameBase::PublishKeepingFrame() noexcept {
    core_->SetFrame(nullptr);
    core_->Publish();
}

void FrameBase::StoreCurrentException() noexcept {
    try {
        // Rethrows the exception being handled to sort it by type, so this must run inside a
        // handler.
        throw;
    } catch (const CancelledError&) {
        core_->SetCancelledOutcome();
    } catch (...) {
        core_->SetFailure(std::current_exception());
    }
}

}  // namespace px::tasks::detail
