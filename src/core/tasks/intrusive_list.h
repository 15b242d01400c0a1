#pragma once

#include <cstddef>

namespace px::tasks::detail {

// A link of an intrusive circular list. A node leaves its list when it is destroyed, so whatever holds one (most
// often a suspended coroutine's frame) may die while it waits. A copy starts unlinked.
class ListNode {
public:
    ListNode() noexcept = default;
    ListNode(const ListNode&) noexcept {}
    // Keeps this node's own links, so assigning a node to itself changes nothing either.
    ListNode& operator=(const ListNode&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~ListNode() { Unlink(); }

    bool IsLinked() const noexcept { return next_ != this; }
    void Unlink() noexcept {
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = this;
    }

private:
    template <typename T>
    friend class List;
    ListNode* prev_ = this;
    ListNode* next_ = this;
};

// A list of nodes it does not own. T derives from ListNode.
template <typename T>
class List {
public:
    List() noexcept = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() {
        while (PopFront() != nullptr) {
        }
    }

    bool Empty() const noexcept { return head_.next_ == &head_; }
    size_t Size() const noexcept {
        size_t count = 0;
        for (const ListNode* node = head_.next_; node != &head_; node = node->next_) ++count;
        return count;
    }
    T* Front() noexcept { return Empty() ? nullptr : static_cast<T*>(head_.next_); }
    T* PopFront() noexcept {
        T* front = Front();
        if (front != nullptr) static_cast<ListNode*>(front)->Unlink();
        return front;
    }
    void PushBack(T& item) noexcept {
        ListNode& node = item;
        node.Unlink();
        node.prev_ = head_.prev_;
        node.next_ = &head_;
        head_.prev_->next_ = &node;
        head_.prev_ = &node;
    }
    // Moves every node of other to the end of this list, in their order.
    void Splice(List& other) noexcept {
        if (other.Empty()) return;
        ListNode* first = other.head_.next_;
        ListNode* last = other.head_.prev_;
        other.head_.next_ = other.head_.prev_ = &other.head_;
        first->prev_ = head_.prev_;
        head_.prev_->next_ = first;
        last->next_ = &head_;
        head_.prev_ = last;
    }

private:
    ListNode head_;
};

// Something waiting in a list: a suspended coroutine, or a combinator that waits for several things.
class Waiter : public ListNode {
public:
    using WakeFn = void (*)(Waiter&) noexcept;
    explicit Waiter(WakeFn wake) noexcept : wake_(wake) {}

    // Called once its wait is over, after it has left its list. May destroy the waiter.
    void Wake() noexcept { wake_(*this); }

private:
    WakeFn wake_;
};

}  // namespace px::tasks::detail
