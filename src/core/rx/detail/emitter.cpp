#include "core/rx/detail/emitter.h"

#include <algorithm>
#include <utility>

namespace px::rx::detail {

bool EmitterBase::HasObservers() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return entry->live; });
}

Subscription EmitterBase::Add(std::unique_ptr<Entry> entry, const void* first, std::shared_ptr<const void> keepAlive) {
    if (terminated_) {
        entry->OnEnd(terminalError_);
        return {};
    }
    auto self = shared_from_this();
    entry->id = ++lastId_;
    const uint64_t id = lastId_;
    Entry& added = *entry;
    entries_.push_back(std::move(entry));
    bool live = false;
    {
        EmissionScope scope(*this);
        try {
            if (first != nullptr) added.OnNext(first);
        } catch (...) {
            Remove(id);
            throw;
        }
        // Read before the scope ends: an entry that died meanwhile is destroyed then.
        live = added.live;
    }
    if (!live) return {};
    // By id, not by pointer: the entry may be gone, and its memory reused, by the time this runs.
    return Subscription([weak = weak_from_this(), id, keepAlive = std::move(keepAlive)] {
        if (auto self = weak.lock()) self->Remove(id);
    });
}

void EmitterBase::Terminate(std::exception_ptr error) {
    if (terminated_) return;
    terminated_ = true;
    terminalError_ = std::move(error);
    auto keepAlive = shared_from_this();
    EmissionScope scope(*this);
    // An observer without an error handler rethrows; the rest are dropped unheard, as after any throw.
    struct DropAll {
        EmitterBase& emitter;
        ~DropAll() {
            for (auto& entry : emitter.entries_) entry->live = false;
        }
    } dropAll{*this};
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.live) continue;
        entry.live = false;
        entry.OnEnd(terminalError_);
    }
}

void EmitterBase::Remove(uint64_t id) {
    auto found = std::ranges::find_if(entries_, [id](const auto& entry) { return entry->id == id; });
    if (found == entries_.end()) return;
    (*found)->live = false;
    if (depth_ == 0) DropDead();
}

void EmitterBase::DropDead() {
    for (;;) {
        auto dead = std::ranges::find_if(entries_, [](const auto& entry) { return !entry->live; });
        if (dead == entries_.end()) return;
        std::unique_ptr<Entry> owned = std::move(*dead);
        entries_.erase(dead);
    }
}

}  // namespace px::rx::detail
