#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/rx/subscription.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_node.h"

namespace px::animation::detail {

// The runner's tweens, in slots that handles name by index and generation. A tween ends at once (its handle
// goes stale) but its node is freed only when no tween code is running, so callbacks may end anything.
class TweenPool : public std::enable_shared_from_this<TweenPool> {
public:
    explicit TweenPool(int capacity);

    Tween Add(std::unique_ptr<TweenNode> node, bool unscaledTime);
    void Update(double scaledDelta, double unscaledDelta);
    // Ends everything as cancelled, without callbacks but the end listeners.
    void CancelAll();
    int PlayingCount() const { return playing_; }
    int Capacity() const { return capacity_; }

    bool IsPlaying(uint32_t index, uint32_t generation) const;
    void Stop(uint32_t index, uint32_t generation);
    void Complete(uint32_t index, uint32_t generation);
    void Kill(uint32_t index, uint32_t generation);
    rx::Subscription OnEnded(uint32_t index, uint32_t generation, std::function<void(TweenEnd)> listener);

private:
    struct Listener {
        uint64_t id;
        std::function<void(TweenEnd)> call;
    };
    struct Slot {
        std::unique_ptr<TweenNode> node;
        uint32_t generation = 0;
        bool live = false;
        bool unscaled = false;
        bool busy = false;
        bool completeRequested = false;
        std::vector<Listener> listeners;
    };
    struct Entry {
        uint32_t index;
        uint32_t generation;
    };
    // Counts the tween code on the stack; the last one out frees what ended meanwhile.
    class Running;

    bool Live(uint32_t index, uint32_t generation) const;
    void Advance(uint32_t index, double delta);
    void CompleteNow(uint32_t index);
    void End(uint32_t index, TweenEnd end, bool runKillCallbacks);
    void FreeEnded();

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Entry> active_;
    std::vector<uint32_t> ended_;
    int capacity_;
    int playing_ = 0;
    int running_ = 0;
    uint64_t nextListenerId_ = 1;
};

}  // namespace px::animation::detail
