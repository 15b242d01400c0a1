#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace px::dependency_injection {

// A sequence that is read afresh each time a walk begins, so that it shows what its source holds at that moment.
template <typename T>
class LiveSequence {
public:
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
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.position_ == b.position_; }

    private:
        friend class LiveSequence;
        Iterator(std::shared_ptr<const std::vector<T>> items, size_t position)
            : items_(std::move(items)), position_(position) {}
        std::shared_ptr<const std::vector<T>> items_;
        size_t position_ = 0;
    };

    explicit LiveSequence(std::function<std::vector<T>()> read) : read_(std::move(read)) {}

    // Each walk holds its own reading, so nested walks and changes of the source during a walk are safe.
    Iterator begin() const {
        last_ = std::make_shared<const std::vector<T>>(read_());
        return Iterator(last_, 0);
    }
    Iterator end() const { return Iterator(last_, last_ ? last_->size() : 0); }

    std::vector<T> ToVector() const { return read_(); }

private:
    std::function<std::vector<T>()> read_;
    mutable std::shared_ptr<const std::vector<T>> last_;
};

}  // namespace px::dependency_injection
