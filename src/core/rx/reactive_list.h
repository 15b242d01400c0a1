#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace px::rx {

template <typename T>
struct ListAdd {
    size_t index;
    T value;
};
template <typename T>
struct ListRemove {
    size_t index;
    T value;
};
template <typename T>
struct ListReplace {
    size_t index;
    T oldValue;
    T newValue;
};
template <typename T>
struct ListMove {
    size_t oldIndex;
    size_t newIndex;
    T value;
};

// A list that reports its changes. Each change is made first and reported after, so a handler reads the list as
// it now is; the count stream follows the change's own stream. A bad index throws std::out_of_range and
// changes nothing. The streams are linked weakly and complete when the list is destroyed.
template <typename T>
class ReactiveList {
public:
    ReactiveList() = default;
    explicit ReactiveList(std::vector<T> items) : items_(std::move(items)), count_(items_.size()) {}

    size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& operator[](size_t index) const { return At(index); }
    const T& At(size_t index) const {
        CheckIndex(index, items_.size());
        return items_[index];
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::optional<size_t> IndexOf(const T& item) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == item) return i;
        }
        return std::nullopt;
    }
    bool Contains(const T& item) const { return IndexOf(item).has_value(); }

    void Add(T item) { Insert(items_.size(), std::move(item)); }
    void Insert(size_t index, T item) {
        CheckIndex(index, items_.size() + 1);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        add_.OnNext({index, std::move(item)});
        count_.Set(items_.size());
    }
    void RemoveAt(size_t index) {
        CheckIndex(index, items_.size());
        T item = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        remove_.OnNext({index, std::move(item)});
        count_.Set(items_.size());
    }
    // False when the item is absent; removes the first equal item otherwise.
    bool Remove(const T& item) {
        const auto index = IndexOf(item);
        if (!index) return false;
        RemoveAt(*index);
        return true;
    }
    // Replaces the item at index; reported even when the new item equals the old one.
    void Set(size_t index, T item) {
        CheckIndex(index, items_.size());
        T old = std::exchange(items_[index], item);
        replace_.OnNext({index, std::move(old), std::move(item)});
    }
    void Move(size_t oldIndex, size_t newIndex) {
        CheckIndex(oldIndex, items_.size());
        CheckIndex(newIndex, items_.size());
        T item = std::move(items_[oldIndex]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
        move_.OnNext({oldIndex, newIndex, std::move(item)});
    }
    // Empties the list and reports a reset (also when it was empty already).
    void Clear() {
        items_.clear();
        reset_.OnNext();
        count_.Set(0);
    }

    Observable<ListAdd<T>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<ListRemove<T>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<ListReplace<T>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<ListMove<T>> ObserveMove() const { return move_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    // The new count after each change of it; with notifyCurrentCount, the current count first, at subscription.
    Observable<size_t> ObserveCountChanged(bool notifyCurrentCount = false) const {
        auto counts = count_.AsObservable();
        return notifyCurrentCount ? counts : counts.Skip(1);
    }

private:
    static void CheckIndex(size_t index, size_t bound) {
        if (index >= bound) throw std::out_of_range("ReactiveList: index out of range");
    }

    std::vector<T> items_;
    Subject<ListAdd<T>> add_;
    Subject<ListRemove<T>> remove_;
    Subject<ListReplace<T>> replace_;
    Subject<ListMove<T>> move_;
    Subject<Unit> reset_;
    Property<size_t> count_{0};
};

}  // namespace px::rx
