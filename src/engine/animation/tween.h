#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/rx/subscription.h"

namespace px::animation {

namespace detail {
class TweenPool;
}

enum class TweenEnd : uint8_t {
    Completed,  // by time or by Complete
    Cancelled,  // stopped, killed, its target died or its runner went away
};

// A handle to a playing tween or sequence. Cheap to copy; once the tween has ended (or the runner is gone) every
// call is harmless and IsPlaying is false. An empty handle behaves like an ended one.
class Tween {
public:
    Tween() = default;

    // True from its creation, through its delay, until it ends.
    bool IsPlaying() const;
    // Ends it where it stands (values stay), running onKill.
    void Stop() const;
    // Writes its end values and runs the callbacks that remain, in order, then onKill. An endless tween ends with
    // its current cycle. Called from its own callback, it completes when that callback has returned.
    void Complete() const;
    // Ends it where it stands without any callback, as when its target dies.
    void Kill() const;

    // Called once when it ends, with how; for whoever waits on it. Nothing is called for a tween that has already
    // ended: check IsPlaying first.
    rx::Subscription OnEnded(std::function<void(TweenEnd)> listener) const;

private:
    friend class detail::TweenPool;
    Tween(std::weak_ptr<detail::TweenPool> pool, uint32_t index, uint32_t generation)
        : pool_(std::move(pool)), index_(index), generation_(generation) {}

    std::weak_ptr<detail::TweenPool> pool_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace px::animation
