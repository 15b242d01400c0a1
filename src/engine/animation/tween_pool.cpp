/*
 * Stores the playing nodes in reusable slots and drives them. Update advances the entries of
 * active_, and Advance, CompleteNow and the handle calls all end a tween through End, which makes
 * its handle stale at once and queues the slot in ended_. Running counts the nested calls, and
 * when the outermost leaves, FreeEnded destroys the queued nodes and offers their slots again.
 * Callbacks can therefore re-enter the pool while a node's own code is still on the stack.
 */
#include "engine/animation/tween_pool.h"

#include <algorithm>
#include <cmath>

#include "core/log/log.h"

namespace px::animation::detail {

class TweenPool::Running {
public:
    explicit Running(TweenPool& pool) : pool_(pool) { ++pool_.running_; }
    ~Running() {
        if (--pool_.running_ == 0) pool_.FreeEnded();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    TweenPool& pool_;
};

TweenPool::TweenPool(int capacity) : capacity_(std::max(1, capacity)) {
    slots_.reserve(static_cast<size_t>(capacity_));
    active_.reserve(static_cast<size_t>(capacity_));
}

Tween TweenPool::Add(std::unique_ptr<TweenNode> node, bool unscaledTime) {
    // Compares live tweens, not slots: slots that ended during a running update are not free yet,
    // so slots_ can outgrow capacity_. With room for 800, the 801st live tween warns and makes it
    // 1600.
    if (playing_ >= capacity_) {
        const int grown = capacity_ * 2;
        log::Warning("More than {} tweens are playing; making room for {}", capacity_, grown);
        capacity_ = grown;
        slots_.reserve(static_cast<size_t>(capacity_));
        active_.reserve(static_cast<size_t>(capacity_));
    }
    uint32_t index = 0;
    if (free_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Slot& slot = slots_[index];
    node->SetRoot(node.get());
    slot.node = std::move(node);
    slot.live = true;
    slot.unscaled = unscaledTime;
    // A reused slot still holds the flags of its last tween, as End does not reset them.
    slot.busy = false;
    slot.completeRequested = false;
    ++playing_;
    active_.push_back({index, slot.generation});
    return Tween(weak_from_this(), index, slot.generation);
}

// The generation tells a slot's tenants apart: after the tween at slot 3, generation 0 ends, the
// slot goes on as generation 1, and old handles with 0 no longer match.
bool TweenPool::Live(uint32_t index, uint32_t generation) const {
    return index < slots_.size() && slots_[index].live && slots_[index].generation == generation;
}

bool TweenPool::IsPlaying(uint32_t index, uint32_t generation) const {
    return Live(index, generation);
}

void TweenPool::Update(double scaledDelta, double unscaledDelta) {
    const auto usable = [](double delta) { return std::isfinite(delta) ? std::max(0.0, delta) : 0.0; };
    scaledDelta = usable(scaledDelta);
    unscaledDelta = usable(unscaledDelta);
    // Held for the whole loop, so no node is freed and no slot reused until every entry has been
    // visited.
    const Running running(*this);
    // Tweens started by callbacks during this update play from the next one.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry entry = active_[i];
        if (!Live(entry.index, entry.generation)) continue;
        Advance(entry.index, slots_[entry.index].unscaled ? unscaledDelta : scaledDelta);
    }
    // A tween stopped between updates leaves its entry behind, perhaps beside a newer one for the
    // same slot; the generation tells which to drop.
    std::erase_if(active_, [this](const Entry& entry) { return !Live(entry.index, entry.generation); });
}

void TweenPool::Advance(uint32_t index, double delta) {
    const uint32_t generation = slots_[index].generation;
    TweenNode* node = slots_[index].node.get();
    // Checked here too because MoveTo returns before its own check while the delay lasts.
    if (node->TargetGone()) {
        End(index, TweenEnd::Cancelled, false);
        return;
    }
    // While busy, Complete only leaves a request, so Finish never runs inside this node's own
    // MoveTo.
    slots_[index].busy = true;
    try {
        node->MoveTo(node->Position() + delta);
    } catch (...) {
        log::CurrentException("Playing a tween");
        // The callback may have ended its tween before throwing; End must run once per tween.
        if (Live(index, generation)) End(index, TweenEnd::Cancelled, false);
        return;
    }
    // Stopped or killed by its own callback: End has already run. The node pointer is still valid,
    // since Update holds a Running.
    if (!Live(index, generation)) return;
    slots_[index].busy = false;
    if (node->Dead()) {
        End(index, TweenEnd::Cancelled, false);
    } else if (slots_[index].completeRequested) {
        // If the node had already completed, Finish returns at once and the tween simply ends as
        // completed.
        CompleteNow(index);
    } else if (node->Completed()) {
        End(index, TweenEnd::Completed, true);
    }
}

void TweenPool::CompleteNow(uint32_t index) {
    // Complete can come from outside Update, and without this the End below would free the node
    // its caller still uses.
    const Running running(*this);
    const uint32_t generation = slots_[index].generation;
    TweenNode* node = slots_[index].node.get();
    slots_[index].busy = true;
    try {
        node->Finish();
    } catch (...) {
        log::CurrentException("Completing a tween");
        if (Live(index, generation)) End(index, TweenEnd::Cancelled, false);
        return;
    }
    if (!Live(index, generation)) return;
    slots_[index].busy = false;
    if (node->Dead()) {
        End(index, TweenEnd::Cancelled, false);
    } else {
        End(index, TweenEnd::Completed, true);
    }
}

void TweenPool::Stop(uint32_t index, uint32_t generation) {
    if (!Live(index, generation)) return;
    const Running running(*this);
    End(index, TweenEnd::Cancelled, true);
}

void TweenPool::Complete(uint32_t index, uint32_t generation) {
    if (!Live(index, generation)) return;
    Slot& slot = slots_[index];
    if (slot.busy) {
        slot.completeRequested = true;
        return;
    }
    if (slot.node->TargetGone()) {
        End(index, TweenEnd::Cancelled, false);
        return;
    }
    CompleteNow(index);
}

void TweenPool::Kill(uint32_t index, uint32_t generation) {
    if (!Live(index, generation)) return;
    const Running running(*this);
    End(index, TweenEnd::Cancelled, false);
}

// The slot goes stale before any callback runs, so a Stop or Complete from onKill or a listener
// finds nothing live and cannot end it twice.
void TweenPool::End(uint32_t index, TweenEnd end, bool runKillCallbacks) {
    const Running running(*this);
    Slot& slot = slots_[index];
    slot.live = false;
    ++slot.generation;
    --playing_;
    ended_.push_back(index);
    // A MoveTo of this node further up the stack sees this when its callback returns, and writes
    // nothing more.
    slot.node->Halt();
    TweenNode* node = slot.node.get();
    auto listeners = std::move(slot.listeners);
    slot.listeners.clear();
    // The slot may move while callbacks start tweens: only locals from here on.
    if (runKillCallbacks) {
        try {
            node->RunKillCallbacks();
        } catch (...) {
            log::CurrentException("Ending a tween");
        }
    }
    for (auto& listener : listeners) {
        // Caught one by one, so a listener that throws does not keep the rest from hearing.
        try {
            listener.call(end);
        } catch (...) {
            log::CurrentException("Telling that a tween ended");
        }
    }
}

void TweenPool::FreeEnded() {
    // Freeing a node destroys its callbacks, whose captures may end other tweens.
    while (!ended_.empty()) {
        const uint32_t index = ended_.back();
        ended_.pop_back();
        // The node leaves its slot and the index leaves ended_ before the node is destroyed,
        // because that may re-enter this loop or add a tween that takes the slot.
        auto node = std::move(slots_[index].node);
        free_.push_back(index);
        node.reset();
    }
}

void TweenPool::CancelAll() {
    const Running running(*this);
    for (uint32_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].live) End(index, TweenEnd::Cancelled, false);
    }
    active_.clear();
}

rx::Subscription TweenPool::OnEnded(uint32_t index, uint32_t generation, std::function<void(TweenEnd)> listener) {
    if (!Live(index, generation) || !listener) return {};
    const uint64_t id = nextListenerId_++;
    slots_[index].listeners.push_back({id, std::move(listener)});
    // The weak pointer lets a subscription outlive the pool. Removal searches by id because
    // earlier removals shift positions, and does nothing once the tween has ended.
    return rx::Subscription([pool = weak_from_this(), index, generation, id] {
        const auto self = pool.lock();
        if (!self || !self->Live(index, generation)) return;
        std::erase_if(self->slots_[index].listeners, [id](const Listener& l) { return l.id == id; });
    });
}

}  // namespace px::animation::detail
