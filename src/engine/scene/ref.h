#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace px::scene {

// A non-owning handle to a node or a component that reads as empty once its target is gone. Destruction is
// deferred to the end of the frame, so a Ref to something that was asked to go stays usable until then.
// T is Node, Component or anything derived from them (anything with a Lifetime()).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : lifetime_(target.Lifetime()), target_(&target) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target) {                                                    // NOLINT(google-explicit-constructor)
        if (target) *this = Ref(*target);
    }
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : lifetime_(other.lifetime_), target_(other.target_) {}  // NOLINT

    // Null once the target has been destroyed.
    T* Get() const { return lifetime_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }

    // Throws std::logic_error when the target is gone, rather than touching freed memory.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    void Reset() { *this = Ref(); }

    // Same target, whether or not it still lives.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return target_ == other.target_;
    }

private:
    template <typename U>
    friend class Ref;

    T& Checked() const {
        T* target = Get();
        if (!target) throw std::logic_error("Used a Ref whose node or component has been destroyed");
        return *target;
    }

    std::weak_ptr<const void> lifetime_;
    T* target_ = nullptr;
};

}  // namespace px::scene
