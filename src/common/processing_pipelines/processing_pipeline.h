#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/processing_pipelines/modifier_handle.h"
#include "core/random/random.h"
#include "core/runtime.h"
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
// one batch and then runs every live processor in ascending key order, each on the previous one's result.
//
// A processor's key is its priority as a float, bumped past the keys already taken (active or pending): the first
// bump is 1e-6, and each further one grows by a factor drawn from the engine's random source in [1.05, 1.2], one
// draw per collision. So processors of one priority run in registration order while they all live, and a key freed
// by a Process can be taken again by a newcomer, which then runs before the older ones of its priority. Where
// 1e-6 is below the float's resolution the step grows until it moves the key (at priority 1000 after 20 to 72
// draws). A registration at an occupied priority throws std::logic_error when no random source is installed, and
// then changes nothing.
//
// Processors must not change the pipeline they run in; what they register waits for the next Process.
// Main thread only.
template <typename T>
class ProcessingPipeline final : public IProcessingPipeline<T> {
public:
    ProcessingPipeline() : core_(std::make_shared<Core>()) {}
    ProcessingPipeline(const ProcessingPipeline&) = delete;
    ProcessingPipeline& operator=(const ProcessingPipeline&) = delete;

    // A processor's exception passes on; the pending changes have been applied by then. std::logic_error
    // "Processor to remove not found" when a pending removal's key is neither active nor pending.
    void ProcessInPlace(T& value) override { core_->Process(value); }
    rx::Observable<rx::Unit> OnUpdated() const override { return core_->onUpdated.AsObservable(); }

protected:
    ModifierHandle Register(Processor<T> processor, rx::Observable<rx::Unit> updates, int priority) override {
        return core_->Register(std::move(processor), updates, priority);
    }

private:
    struct Entry {
        float key;
        Processor<T> processor;
    };
    // Kept sorted by key; keys are unique.
    using Entries = std::vector<Entry>;

    static typename Entries::iterator LowerBound(Entries& entries, float key) {
        return std::ranges::lower_bound(entries, key, {}, &Entry::key);
    }
    static bool Has(const Entries& entries, float key) {
        return std::ranges::binary_search(entries, key, {}, &Entry::key);
    }
    // False, changing nothing, when the key is absent.
    static bool Erase(Entries& entries, float key) {
        auto found = LowerBound(entries, key);
        if (found == entries.end() || found->key != key) return false;
        entries.erase(found);
        return true;
    }

    // Shared with nothing but weakly with the handles, so that disposing one after the pipeline died is safe.
    class Core final : public detail::ProcessorOwner, public std::enable_shared_from_this<Core> {
    public:
        ModifierHandle Register(Processor<T> processor, const rx::Observable<rx::Unit>& updates, int priority) {
            const float key = FreeKey(priority);
            pending_.insert(LowerBound(pending_, key), Entry{key, std::move(processor)});
            const uint64_t id = ++lastId_;
            // A stream that emits while being subscribed fires OnUpdated at once; the processor is recorded.
            rx::Subscription subscription = updates.Subscribe([this] { onUpdated.OnNext(); });
            live_.push_back({id, key, std::move(subscription)});
            onUpdated.OnNext();
            return ModifierHandle(this->weak_from_this(), id);
        }

        void RemoveProcessor(uint64_t id) override {
            auto found = std::ranges::find(live_, id, &Live::id);
            if (found == live_.end()) return;
            rx::Subscription subscription = std::move(found->updates);
            const float key = found->key;
            live_.erase(found);
            subscription.Dispose();
            removed_.insert(std::ranges::lower_bound(removed_, key), key);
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
        struct Live {
            uint64_t id;
            float key;
            rx::Subscription updates;
        };

        bool Taken(float key) const { return Has(active_, key) || Has(pending_, key); }

        float FreeKey(int priority) const {
            auto key = static_cast<float>(priority);
            float step = 1e-6f;
            while (Taken(key)) {
                key += step;
                step *= CurrentRandom().Range(1.05f, 1.2f);
            }
            return key;
        }

        void ApplyPending() {
            // By key alone: the key of a pending removal stays taken until here, so it names that one processor.
            for (const float key : removed_) {
                if (!Erase(active_, key) && !Erase(pending_, key))
                    throw std::logic_error("Processor to remove not found");
            }
            removed_.clear();
            for (Entry& entry : pending_) active_.insert(LowerBound(active_, entry.key), std::move(entry));
            pending_.clear();
        }

        Entries active_;
        Entries pending_;
        // Sorted keys.
        std::vector<float> removed_;
        // The processors registered and not yet removed, with their keys and update subscriptions.
        std::vector<Live> live_;
        uint64_t lastId_ = 0;
        int running_ = 0;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace px::processing_pipelines
