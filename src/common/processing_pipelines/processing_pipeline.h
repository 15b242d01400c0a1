#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/processing_pipelines/modifier_handle.h"
#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"

namespace px::processing_pipelines {

// The named priorities; lower ones run first.
inline constexpr int DefaultPriority = 0;
inline constexpr int PreAdditiveMultiplyPriority = 100;
inline constexpr int AdditivePriority = 200;
inline constexpr int PostAdditiveMultiplyPriority = 300;

// Whatever can announce that its output for a given input may have changed: pipelines and stats.
class IReadOnlyProcessingPipelineStat {
public:
    virtual ~IReadOnlyProcessingPipelineStat() = default;
    // Fires whenever the output may have changed, also on changes that leave it equal; never completes.
    virtual rx::Observable<rx::Unit> OnUpdated() const = 0;
};

// A transformation of a T that readers may run but not change.
template <typename T>
class IReadOnlyProcessingPipeline : public virtual IReadOnlyProcessingPipelineStat {
public:
    virtual void ProcessInPlace(T& value) = 0;
    T Process(T input) {
        ProcessInPlace(input);
        return input;
    }
};

template <typename T>
using Processor = std::function<void(T&)>;

template <typename T>
class IProcessingPipeline : public IReadOnlyProcessingPipeline<T> {
public:
    // Registers f, either a processor that changes the value in place (void(T&)) or a function whose result
    // replaces the value (T(const T&)). It runs from the next Process on, after every processor of a lower
    // priority and of the same priority registered before it. Each event of updates, which means that f's result
    // has changed, fires OnUpdated; a processor that never changes passes none.
    template <typename F>
        requires std::invocable<F&, T&>
    ModifierHandle AddProcessor(F f, rx::Observable<rx::Unit> updates = {}, int priority = DefaultPriority) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, T&>>) {
            return Register(Processor<T>(std::move(f)), std::move(updates), priority);
        } else {
            return Register(Processor<T>([f = std::move(f)](T& value) mutable { value = std::invoke(f, value); }),
                            std::move(updates), priority);
        }
    }

protected:
    virtual ModifierHandle Register(Processor<T> processor, rx::Observable<rx::Unit> updates, int priority) = 0;
};

// An ordered chain of processors that transform one value in place. Registrations and removals are recorded at
// once, announced on OnUpdated at once, and take effect at the start of the next Process, which applies them in
// one batch and then runs every live processor in ascending priority, each on the previous one's result.
// Processors must not change the pipeline they run in; what they register waits for the next Process.
// Main thread only.
template <typename T>
class ProcessingPipeline final : public IProcessingPipeline<T> {
public:
    ProcessingPipeline() : core_(std::make_shared<Core>()) {}
    ProcessingPipeline(const ProcessingPipeline&) = delete;
    ProcessingPipeline& operator=(const ProcessingPipeline&) = delete;

    // A processor's exception passes on; the pending changes have been applied by then.
    void ProcessInPlace(T& value) override { core_->Process(value); }
    rx::Observable<rx::Unit> OnUpdated() const override { return core_->onUpdated.AsObservable(); }

protected:
    ModifierHandle Register(Processor<T> processor, rx::Observable<rx::Unit> updates, int priority) override {
        return core_->Register(std::move(processor), updates, priority);
    }

private:
    struct Entry {
        int priority;
        uint64_t id;
        Processor<T> processor;
    };

    // Shared with nothing but weakly with the handles, so that disposing one after the pipeline died is safe.
    class Core final : public detail::ProcessorOwner, public std::enable_shared_from_this<Core> {
    public:
        ModifierHandle Register(Processor<T> processor, const rx::Observable<rx::Unit>& updates, int priority) {
            const uint64_t id = ++lastId_;
            pending_.push_back({priority, id, std::move(processor)});
            // A stream that emits while being subscribed fires OnUpdated at once; the processor is recorded.
            rx::Subscription subscription = updates.Subscribe([this] { onUpdated.OnNext(); });
            live_.emplace_back(id, std::move(subscription));
            onUpdated.OnNext();
            return ModifierHandle(this->weak_from_this(), id);
        }

        void RemoveProcessor(uint64_t id) override {
            auto found = std::ranges::find(live_, id, &LiveEntry::first);
            if (found == live_.end()) return;
            rx::Subscription subscription = std::move(found->second);
            live_.erase(found);
            subscription.Dispose();
            removed_.push_back(id);
            onUpdated.OnNext();
        }

        void Process(T& value) {
            // A listener that processes again while processors run sees the list as it is.
            if (running_ == 0) ApplyPending();
            struct Running {
                int& depth;
                explicit Running(int& depth) : depth(++depth) {}
                ~Running() { --depth; }
            } running(running_);
            for (const Entry& entry : active_) entry.processor(value);
        }

        rx::Subject<> onUpdated;

    private:
        using LiveEntry = std::pair<uint64_t, rx::Subscription>;

        void ApplyPending() {
            if (!removed_.empty()) {
                auto isRemoved = [this](const Entry& entry) {
                    return std::ranges::find(removed_, entry.id) != removed_.end();
                };
                std::erase_if(active_, isRemoved);
                std::erase_if(pending_, isRemoved);
                removed_.clear();
            }
            // Every pending entry is newer than every active one, so it goes after the active ones of its
            // priority.
            for (Entry& entry : pending_) {
                auto position = std::ranges::upper_bound(active_, entry.priority, {}, &Entry::priority);
                active_.insert(position, std::move(entry));
            }
            pending_.clear();
        }

        std::vector<Entry> active_;
        std::vector<Entry> pending_;
        std::vector<uint64_t> removed_;
        // The processors registered and not yet removed, with their update subscriptions.
        std::vector<LiveEntry> live_;
        uint64_t lastId_ = 0;
        int running_ = 0;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace px::processing_pipelines
