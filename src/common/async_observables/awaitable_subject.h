#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/async_observables/async_observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/tasks/when.h"

namespace px::async_observables {

// An awaitable stream its owner pushes values into, one at a time (OnNext) or collected into a buffer released
// together (Buffer, FlushBuffer). A value's processing runs in the subject's own scope: destroying the subject
// cancels it.
template <typename T>
class AwaitableSubject final : public IAsyncObservable<T> {
public:
    AwaitableSubject() = default;
    AwaitableSubject(const AwaitableSubject&) = delete;
    AwaitableSubject& operator=(const AwaitableSubject&) = delete;

    const rx::ReadOnlyProperty<bool>& IsExecuting() const override { return isExecuting_; }

    void Block(BlockingTask blockingTask, int order) override {
        if (!isExecuting_.Value()) throw std::logic_error("Cannot block while not executing");
        blockingTasks_[order].push_back(std::move(blockingTask));
    }

    rx::Subscription SubscribeAfter(std::function<void(const T&)> onNext) const override {
        return onAfter_.Subscribe(std::move(onNext));
    }
    rx::Subscription SubscribeObserver(rx::Observer<T> observer) const override {
        return subject_.SubscribeObserver(std::move(observer));
    }

    // The during listeners hear the value inside the call; the after listeners once its blocking work has
    // completed, when the task ends. Fails, and the after listeners miss the value, when a value or buffer is
    // already being processed ("Cannot execute Invoke while it is already executing") or blocking work fails; the
    // subject then takes new values again.
    tasks::Task<> OnNext(T value) { return scope_.Start(&AwaitableSubject::Process, this, std::move(value)); }

    // Collects the value: the during listeners hear it at once, the after listeners at the flush. With a timing, the
    // first value of a buffer flushes it at the next pass of that frame point. Errors go to the log, not to the
    // caller: a value while one is processed outside a buffer ("Cannot buffer while executing") or a failed flush.
    void Buffer(T value, std::optional<tasks::FramePoint> autoFlushTiming = std::nullopt) {
        scope_.Start(&AwaitableSubject::Collect, this, std::move(value), autoFlushTiming).Forget();
    }

    // Runs the blocking work of the buffered values, then releases them to the after listeners in order. Fails
    // with "Cannot flush buffer while it is empty"; after a failed blocking task the values are dropped.
    tasks::Task<> FlushBuffer() { return scope_.Start(&AwaitableSubject::Flush, this); }

private:
    tasks::Task<> Process(T value) {
        if (isExecuting_.Value()) throw std::logic_error("Cannot execute Invoke while it is already executing");
        isExecuting_.Set(true);
        try {
            subject_.OnNext(value);
            co_await RunBlockingTasks();
        } catch (...) {
            Abandon();
            throw;
        }
        isExecuting_.Set(false);
        onAfter_.OnNext(value);
    }

    tasks::Task<> Collect(T value, std::optional<tasks::FramePoint> autoFlushTiming) {
        if (buffer_.empty() && isExecuting_.Value()) throw std::logic_error("Cannot buffer while executing");
        isExecuting_.Set(true);
        buffer_.push_back(value);
        subject_.OnNext(value);
        if (buffer_.size() == 1 && autoFlushTiming) {
            co_await tasks::Yield(*autoFlushTiming);
            co_await Flush();
        }
    }

    tasks::Task<> Flush() {
        if (buffer_.empty()) throw std::logic_error("Cannot flush buffer while it is empty");
        try {
            co_await RunBlockingTasks();
        } catch (...) {
            Abandon();
            throw;
        }
        isExecuting_.Set(false);
        // Taken out first, so that an after listener may start a new buffer.
        const std::vector<T> values = std::exchange(buffer_, {});
        for (const T& value : values) onAfter_.OnNext(value);
    }

    // Lowest order first; work blocked meanwhile joins in its order.
    tasks::Task<> RunBlockingTasks() {
        while (!blockingTasks_.empty()) {
            std::vector<BlockingTask> group = std::move(blockingTasks_.begin()->second);
            blockingTasks_.erase(blockingTasks_.begin());
            std::vector<tasks::Task<>> running;
            running.reserve(group.size());
            for (const BlockingTask& task : group) running.push_back(task());
            co_await tasks::WhenAll(running);
        }
    }

    void Abandon() {
        blockingTasks_.clear();
        buffer_.clear();
        isExecuting_.Set(false);
    }

    rx::Property<bool> isExecuting_{false};
    std::map<int, std::vector<BlockingTask>> blockingTasks_;
    rx::Subject<T> subject_;
    rx::Subject<T> onAfter_;
    std::vector<T> buffer_;
    // Last, so that a value's processing ends before the state it uses.
    tasks::Scope scope_;
};

}  // namespace px::async_observables
