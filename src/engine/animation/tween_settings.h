#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/ease.h"
#include "engine/animation/tweenable.h"

namespace px::animation {

// How a tween of several cycles begins each new one: from its start again, back the way it came (the ease
// mirrored), or from where the last one ended (each cycle adds the distance once more).
enum class LoopKind : uint8_t { Restart, Yoyo, Incremental };

// For `cycles`: play until stopped or completed.
inline constexpr int Endless = -1;

// Run by the runner on the frame loop; any may start, stop or complete tweens, this one included. A tween whose
// target dies, or that is killed, ends without any of them.
struct TweenCallbacks {
    std::function<void()> onStart;         // when its delay has passed (again each time a sequence replays it)
    std::function<void()> onUpdate;        // after every write
    std::function<void()> onStepComplete;  // at the end of every cycle
    std::function<void()> onComplete;      // at its end, by time or by Complete
    std::function<void()> onKill;          // last, whenever it ends by time, Complete or Stop
};

// A tween of a property through its getter and setter. The start value is `from` when given, else the getter's
// value when the delay has passed; with `relative`, `to` is an offset from the start value.
template <Tweenable T>
struct TweenSettings {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T to{};
    std::optional<T> from;
    bool relative = false;
    float duration = 1;
    TweenEase ease = Ease::OutQuad;
    float delay = 0;
    int cycles = 1;  // Endless for no end
    LoopKind loop = LoopKind::Restart;
    bool unscaledTime = false;  // run on the frame time that the global time scale does not touch
    // The target's liveness token (a node's Lifetime()); once it expires the tween ends without writing.
    std::weak_ptr<const void> lifetime;
    TweenCallbacks callbacks;
};

// A swing about the value the property has when it starts, back to exactly that value at the end: offset =
// strength × sin(2π × frequency × t) × (1 − t)^decay over normalised time t.
template <Shakeable T>
struct PunchSettings {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T strength{};
    float duration = 0.5f;
    float frequency = 10;  // full swings over the duration
    float decay = 1;       // 0 keeps the swing's size to the end; higher dies out sooner
    float delay = 0;
    bool unscaledTime = false;
    std::weak_ptr<const void> lifetime;
    TweenCallbacks callbacks;
};

// A jitter about the value the property has when it starts, through `frequency` random offsets of up to
// `strength` (per axis for points) that shrink by (1 − t)^decay, back to exactly that value at the end. The
// offsets come from `seed`: the same seed shakes the same way.
template <Shakeable T>
struct ShakeSettings {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T strength{};
    float duration = 0.5f;
    int frequency = 10;
    float decay = 1;
    uint32_t seed = 0;
    float delay = 0;
    bool unscaledTime = false;
    std::weak_ptr<const void> lifetime;
    TweenCallbacks callbacks;
};

// A sequence's own timing; an incremental loop replays like a restart.
struct SequenceSettings {
    float delay = 0;
    int cycles = 1;
    LoopKind loop = LoopKind::Restart;
    bool unscaledTime = false;
    std::weak_ptr<const void> lifetime;
    TweenCallbacks callbacks;
};

}  // namespace px::animation
