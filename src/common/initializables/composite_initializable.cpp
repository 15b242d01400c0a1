/*
 * Walks its entries in insertion order and keeps a flag up meanwhile, because an append or erase
 * could invalidate the iterators the loop in Initialize holds.
 */
#include "common/initializables/composite_initializable.h"

#include <algorithm>
#include <stdexcept>

namespace px::initializables {

void CompositeInitializable::Initialize() {
    walking_ = true;
    try {
        for (const auto& entry : entries_) entry->Initialize();
    } catch (...) {
        // Lowered on failure too, otherwise each later Add or Clear would throw although no walk
        // is running.
        walking_ = false;
        throw;
    }
    walking_ = false;
}

void CompositeInitializable::Add(std::shared_ptr<IInitializable> initializable) {
    ThrowIfWalking();
    entries_.push_back(std::move(initializable));
}

bool CompositeInitializable::Remove(const std::shared_ptr<IInitializable>& initializable) {
    auto found = std::ranges::find(entries_, initializable);
    if (found == entries_.end()) return false;
    // Tested only once the entry is found, so removing an absent one during a walk returns false
    // instead of throwing.
    ThrowIfWalking();
    entries_.erase(found);
    return true;
}

void CompositeInitializable::Clear() {
    ThrowIfWalking();
    entries_.clear();
}

bool CompositeInitializable::Contains(const std::shared_ptr<IInitializable>& initializable) const {
    return std::ranges::find(entries_, initializable) != entries_.end();
}

void CompositeInitializable::ThrowIfWalking() const {
    if (walking_) throw std::logic_error("Collection was modified; enumeration operation may not execute.");
}

}  // namespace px::initializables
