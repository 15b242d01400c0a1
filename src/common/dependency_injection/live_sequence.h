#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace px::dependency_injection {

// A sequence that is read afresh each time a walk begins, so that it shows what its source holds at that moment.
// Each walk keeps its own reading: nested walks, and changes of the source during a walk, are safe.
template <typename T>
class LiveSequence {
public:
    struct End {};

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        const T& operator*() const { return (*items_)[position_]; }
        const T* operator->() const { return &(*items_)[position_]; }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++position_;
            return before;
        }
        friend bool operator==(const Iterator& iterator, End) { return iterator.position_ == iterator.items_->size(); }

    private:
        friend class LiveSequence;
        explicit Iterator(std::shared_ptr<const std::vector<T>> items) : items_(std::move(items)) {}
        std::shared_ptr<const std::vector<T>> items_;
        size_t position_ = 0;
    };

    explicit LiveSequence(std::function<std::vector<T>()> read) : read_(std::move(read)) {}

    Iterator begin() const { return Iterator(std::make_shared<const std::vector<T>>(read_())); }
    End end() const { return {}; }

    std::vector<T> ToVector() const { return read_(); }

private:
    std::function<std::vector<T>()> read_;
};

}  // namespace px::dependency_injection
