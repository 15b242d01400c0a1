#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "common/initializables/initializable.h"

namespace px::initializables {

// Several initializables behind one: Initialize calls each entry in turn, once per entry.
class CompositeInitializable final : public IInitializable {
public:
    // The first error ends the walk and passes on; later entries are not called. Entries may not change meanwhile:
    // that throws std::logic_error.
    void Initialize() override;

    // Appends, duplicates included.
    void Add(std::shared_ptr<IInitializable> initializable);
    // Removes the first occurrence; false when absent.
    bool Remove(const std::shared_ptr<IInitializable>& initializable);
    void Clear();
    bool Contains(const std::shared_ptr<IInitializable>& initializable) const;
    size_t Count() const { return entries_.size(); }
    std::span<const std::shared_ptr<IInitializable>> Entries() const { return entries_; }

private:
    void ThrowIfWalking() const;

    std::vector<std::shared_ptr<IInitializable>> entries_;
    bool walking_ = false;
};

}  // namespace px::initializables
