#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace px::rx {

// Ends a subscription when disposed or destroyed, whichever comes first; safe after the source has died.
// Move-only: the subscriber keeps it, for as long as it wants the values.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    Subscription(Subscription&& other) noexcept : dispose_(std::exchange(other.dispose_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::exchange(other.dispose_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    // Idempotent.
    void Dispose() {
        if (auto dispose = std::exchange(dispose_, nullptr)) dispose();
    }
    bool IsActive() const { return static_cast<bool>(dispose_); }

private:
    std::function<void()> dispose_;
};

// A bag of subscriptions released together; stays usable after Clear. Members are disposed newest first.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept {
        if (this != &other) {
            Clear();
            members_ = std::move(other.members_);
        }
        return *this;
    }
    ~SubscriptionBag() { Clear(); }

    void Add(Subscription subscription) { members_.push_back(std::move(subscription)); }
    SubscriptionBag& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    // A member's disposal may add to the bag; those are released too.
    void Clear() {
        while (!members_.empty()) {
            Subscription last = std::move(members_.back());
            members_.pop_back();
            last.Dispose();
        }
    }
    size_t Count() const { return members_.size(); }
    bool Empty() const { return members_.empty(); }

private:
    std::vector<Subscription> members_;
};

}  // namespace px::rx
