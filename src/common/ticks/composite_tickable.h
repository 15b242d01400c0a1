#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/ticks/tickable.h"

namespace px::ticks {

// A set of tickables ticked together in three passes (pre-tick, tick, post-tick), each over all members before the
// next. Members may join and leave while it ticks: those changes wait until the tick has ended, except that a
// member that leaves is not called again in that tick.
//
// Members are held weakly, by identity: whoever adds a tickable keeps it alive, and a member that dies leaves at
// the end of the next tick. They are walked in the order they joined, except that a newcomer takes the place freed
// by the most recent removal first.
class CompositeTickable final : public ITickable {
public:
    // While ticking: cancels a pending removal of the tickable, or else defers its joining; a member stays one.
    void Add(const std::shared_ptr<ITickable>& tickable);
    // While ticking: cancels a pending addition of the tickable, or else defers its leaving. Always true.
    bool Remove(const std::shared_ptr<ITickable>& tickable);
    // Empties the members; pending changes of a running tick stay.
    void Clear();

    // These see the members only, never the pending changes.
    bool Contains(const std::shared_ptr<ITickable>& tickable) const;
    size_t Count() const { return index_.size(); }
    // The live members in walking order.
    std::vector<std::shared_ptr<ITickable>> Members() const;

    // An exception from a member ends the tick there and passes on; the pending changes then stay pending, and
    // Add and Remove keep deferring, until the end of the next tick that completes.
    void Tick(float deltaTimeInSeconds) override;

private:
    struct Slot {
        const ITickable* identity = nullptr;
        std::weak_ptr<ITickable> tickable;
    };
    struct Pending {
        const ITickable* identity;
        std::weak_ptr<ITickable> tickable;
    };

    void AddMember(const ITickable* identity, std::weak_ptr<ITickable> tickable);
    void RemoveMember(const ITickable* identity);
    bool IsPendingRemoval(const ITickable* identity) const;
    template <typename Call>
    void Walk(Call call);

    std::vector<Slot> slots_;
    // Freed slots, the most recent last.
    std::vector<size_t> freeSlots_;
    std::unordered_map<const ITickable*, size_t> index_;
    std::vector<Pending> toAdd_;
    std::vector<Pending> toRemove_;
    bool isTicking_ = false;
};

}  // namespace px::ticks
