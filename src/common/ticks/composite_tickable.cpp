/*
 * Keeps weakly held tickables in slots and walks those slots three times per tick. An index maps
 * each address to its slot position, and freed positions are reused, so slots are blanked rather
 * than erased. While a tick runs, Add and Remove only edit two pending lists, which Tick applies
 * after its last pass.
 */
#include "common/ticks/composite_tickable.h"

#include <algorithm>
#include <utility>

namespace px::ticks {

namespace {

template <typename Entries>
auto FindIdentity(Entries& entries, const ITickable* identity) {
    return std::ranges::find_if(entries, [identity](const auto& entry) { return entry.identity == identity; });
}

}  // namespace

void CompositeTickable::Add(const std::shared_ptr<ITickable>& tickable) {
    const ITickable* identity = tickable.get();
    if (!isTicking_) {
        AddMember(identity, tickable);
        return;
    }
    // Cancelling the removal leaves the member in its slot, so it keeps its place and the
    // remaining passes call it again.
    if (auto pending = FindIdentity(toRemove_, identity); pending != toRemove_.end()) {
        toRemove_.erase(pending);
        return;
    }
    if (!Contains(tickable) && FindIdentity(toAdd_, identity) == toAdd_.end()) toAdd_.push_back({identity, tickable});
}

bool CompositeTickable::Remove(const std::shared_ptr<ITickable>& tickable) {
    const ITickable* identity = tickable.get();
    if (!isTicking_) {
        RemoveMember(identity);
        return true;
    }
    if (auto pending = FindIdentity(toAdd_, identity); pending != toAdd_.end()) {
        toAdd_.erase(pending);
    } else if (FindIdentity(toRemove_, identity) == toRemove_.end()) {
        // Non-members may be queued too; RemoveMember ignores an address it does not know.
        toRemove_.push_back({identity, tickable});
    }
    return true;
}

void CompositeTickable::Clear() {
    slots_.clear();
    freeSlots_.clear();
    index_.clear();
}

bool CompositeTickable::Contains(const std::shared_ptr<ITickable>& tickable) const {
    auto found = index_.find(tickable.get());
    // A dead member counts as absent here, though Count includes it until a tick sweeps it out.
    // Add can therefore queue a new object that reuses the address.
    return found != index_.end() && !slots_[found->second].tickable.expired();
}

std::vector<std::shared_ptr<ITickable>> CompositeTickable::Members() const {
    std::vector<std::shared_ptr<ITickable>> members;
    for (const Slot& slot : slots_) {
        // Freed slots hold an empty weak pointer, so this check passes over them as well as dead
        // members.
        if (auto member = slot.tickable.lock()) members.push_back(std::move(member));
    }
    return members;
}

void CompositeTickable::AddMember(const ITickable* identity, std::weak_ptr<ITickable> tickable) {
    if (auto found = index_.find(identity); found != index_.end()) {
        // A dead member at the same address is replaced where it stands.
        Slot& slot = slots_[found->second];
        if (slot.tickable.expired()) slot.tickable = std::move(tickable);
        return;
    }
    size_t position = slots_.size();
    if (!freeSlots_.empty()) {
        // With A, B, C in slots 0 to 2, removing A and then B makes the next newcomer take slot 1
        // and the one after it slot 0.
        position = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[position] = {identity, std::move(tickable)};
    } else {
        slots_.push_back({identity, std::move(tickable)});
    }
    index_.emplace(identity, position);
}

void CompositeTickable::RemoveMember(const ITickable* identity) {
    auto found = index_.find(identity);
    if (found == index_.end()) return;
    // Blanked in place, because erasing would shift the later slots and break the positions held
    // in the index.
    slots_[found->second] = {};
    freeSlots_.push_back(found->second);
    index_.erase(found);
}

bool CompositeTickable::IsPendingRemoval(const ITickable* identity) const {
    return FindIdentity(toRemove_, identity) != toRemove_.end();
}

template <typename Call>
void CompositeTickable::Walk(Call call) {
    // The members do not change while ticking, so the walk needs no copy of them.
    for (const Slot& slot : slots_) {
        // Checked anew for each slot, so a member removed by an earlier one in the same pass is
        // already skipped.
        if (slot.identity == nullptr || IsPendingRemoval(slot.identity)) continue;
        // The lock keeps the member alive during its own call, even if its owner lets go of it
        // meanwhile.
        if (auto member = slot.tickable.lock()) call(*member);
    }
}

void CompositeTickable::Tick(float deltaTimeInSeconds) {
    isTicking_ = true;
    Walk([deltaTimeInSeconds](ITickable& member) {
        if (auto* pre = dynamic_cast<IPreTickable*>(&member)) pre->PreTick(deltaTimeInSeconds);
    });
    Walk([deltaTimeInSeconds](ITickable& member) { member.Tick(deltaTimeInSeconds); });
    Walk([deltaTimeInSeconds](ITickable& member) {
        if (auto* post = dynamic_cast<IPostTickable*>(&member)) post->PostTick(deltaTimeInSeconds);
    });
    // Additions go first, so a newcomer cannot take a slot freed in the same tick: if A leaves and
    // C joins A and B, the order becomes B, C. AddMember is called directly since Add would still
    // defer.
    for (Pending& pending : std::exchange(toAdd_, {})) AddMember(pending.identity, std::move(pending.tickable));
    for (const Pending& pending : std::exchange(toRemove_, {})) RemoveMember(pending.identity);
    // Runs after the additions, so a dead member whose address a live newcomer took over is kept,
    // while a newcomer that died before joining is dropped at once.
    for (const Slot& slot : slots_) {
        if (slot.identity != nullptr && slot.tickable.expired()) toRemove_.push_back({slot.identity, {}});
    }
    for (const Pending& pending : std::exchange(toRemove_, {})) RemoveMember(pending.identity);
    isTicking_ = false;
}

}  // namespace px::ticks
