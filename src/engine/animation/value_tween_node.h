/*
 * Supplies the nodes that write values, and the MakeNode overloads that build them from settings.
 * The base class keeps time and calls Begin once, when the delay has passed, to fix the start
 * value; after that Render computes the value from the cycle and the time in it alone, and passes
 * it to the setter. Since nothing accumulates from frame to frame, the same position gives the
 * same value whatever the frame rate.
 */
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/animation/tween_node.h"
#include "engine/animation/tween_settings.h"

namespace px::animation::detail {

// Moves a value between two ends through an ease. The ends are fixed in Begin, so later outside
// changes to the property are overwritten, not followed.
template <Tweenable T>
class ValueTweenNode final : public TweenNode {
public:
    explicit ValueTweenNode(TweenSettings<T> s)
        : TweenNode(s.duration, s.delay, s.cycles, s.loop, std::move(s.callbacks), std::move(s.lifetime)),
          get_(std::move(s.get)),
          set_(std::move(s.set)),
          to_(s.to),
          from_(s.from),
          relative_(s.relative),
          ease_(std::move(s.ease)) {
        if (!set_) throw std::invalid_argument("A tween needs a setter");
        // Thrown at construction, so Begin can call the getter without a check.
        if (!get_ && !from_) throw std::invalid_argument("A tween with no start value needs a getter");
    }

private:
    void Begin() override {
        start_ = from_ ? *from_ : get_();
        end_ = relative_ ? Plus(start_, to_) : to_;
    }

    void Render(int64_t cycle, double timeInCycle) override {
        const double duration = CycleDuration();
        // A tween of no length counts as finished and writes its end value.
        const float t = duration > 0 ? static_cast<float>(timeInCycle / duration) : 1.0f;
        if (Loop() == LoopKind::Incremental) {
            // From 10 to 15 the step is 5, so cycle 2 runs from 20 to 25.
            const T step = Minus(end_, start_);
            const T base = Plus(start_, Times(step, static_cast<float>(cycle)));
            set_(Mix(base, Plus(base, step), ease_(t)));
            return;
        }
        // Odd cycles run the same ease from its far end: a quarter into cycle 1, progress is
        // ease(0.75), the value that cycle 0 had at three quarters.
        const bool backward = Loop() == LoopKind::Yoyo && cycle % 2 == 1;
        set_(Mix(start_, end_, ease_(backward ? 1 - t : t)));
    }

    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T to_;
    std::optional<T> from_;
    bool relative_;
    TweenEase ease_;
    // Set by Begin; MoveTo calls it before the first Render.
    T start_{};
    T end_{};
};

// Punches and shakes: an offset that dies out, about the value found at the start, which the end restores.
template <Shakeable T>
class SwingNode final : public TweenNode {
public:
    explicit SwingNode(PunchSettings<T> s)
        : TweenNode(s.duration, s.delay, 1, LoopKind::Restart, std::move(s.callbacks), std::move(s.lifetime)),
          get_(std::move(s.get)),
          set_(std::move(s.set)),
          strength_(s.strength),
          frequency_(s.frequency),
          decay_(s.decay) {
        Check();
    }

    explicit SwingNode(ShakeSettings<T> s)
        : TweenNode(s.duration, s.delay, 1, LoopKind::Restart, std::move(s.callbacks), std::move(s.lifetime)),
          get_(std::move(s.get)),
          set_(std::move(s.set)),
          strength_(s.strength),
          frequency_(static_cast<float>(std::max(1, s.frequency))),
          decay_(s.decay),
          shake_(true),
          seed_(s.seed) {
        Check();
    }

private:
    void Check() const {
        if (!set_ || !get_) throw std::invalid_argument("A punch or shake needs a getter and a setter");
    }

    void Begin() override {
        start_ = get_();
        if (!shake_) return;
        // A fresh generator from the seed each time makes the offsets repeatable. They are drawn
        // once here, so Render can be called for any time in any order.
        std::mt19937 random(seed_);
        std::uniform_real_distribution<float> unit(-1, 1);
        std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
        offsets_.assign(static_cast<size_t>(frequency_), T{});
        for (T& offset : offsets_) {
            if constexpr (std::same_as<T, float>) {
                offset = unit(random);
            } else {
                // Points get a random direction of length 1, which keeps each axis within the
                // strength.
                const float a = angle(random);
                offset = Vec2{std::cos(a), std::sin(a)};
            }
        }
    }

    void Render(int64_t, double timeInCycle) override {
        const double duration = CycleDuration();
        const float t = duration > 0 ? static_cast<float>(timeInCycle / duration) : 1.0f;
        // Writes the stored start itself: a decay of 0 would leave the size at 1, and the sine at
        // its end need not be exactly 0.
        if (t >= 1) {
            set_(start_);
            return;
        }
        // For a punch of frequency 10 and decay 1, t = 0.025 is a quarter swing: the sine is 1 and
        // the size 0.975, so the offset is 0.975 × strength.
        const float size = std::pow(1 - t, decay_);
        const T swing = shake_ ? ShakeAt(t) : T(std::sin(2 * std::numbers::pi_v<float> * frequency_ * t));
        set_(start_ + strength_ * swing * size);
    }

    // Straight lines from the start through each random offset and back to the start.
    T ShakeAt(float t) const {
        // Ten offsets make eleven segments. At t = 0.5, at is 5.5: index 5, halfway from
        // offsets_[4] to offsets_[5]. The first segment starts from zero and the last returns to
        // it.
        const float segments = static_cast<float>(offsets_.size() + 1);
        const float at = t * segments;
        const auto index = static_cast<size_t>(at);
        const float within = at - static_cast<float>(index);
        const T a = index == 0 ? T{} : offsets_[index - 1];
        const T b = index < offsets_.size() ? offsets_[index] : T{};
        return a + (b - a) * within;
    }

    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T strength_;
    float frequency_;
    float decay_;
    bool shake_ = false;
    uint32_t seed_ = 0;
    T start_{};
    std::vector<T> offsets_;
};

// A sequence's callback: runs once each time the sequence passes its time going forward.
class CallbackNode final : public TweenNode {
public:
    // Uses onStart because MoveTo fires it once, and again only after Rewind; a move backward just
    // renders, which here does nothing. With no lifetime given, the node never counts its target
    // as gone.
    explicit CallbackNode(std::function<void()> callback)
        : TweenNode(0, 0, 1, LoopKind::Restart, {.onStart = std::move(callback)}, {}) {}

private:
    void Render(int64_t, double) override {}
};

// The settings type picks the node. Its constructor throws here on missing accessors, before the
// pool has taken a slot.
template <Tweenable T>
std::unique_ptr<TweenNode> MakeNode(TweenSettings<T> settings) {
    return std::make_unique<ValueTweenNode<T>>(std::move(settings));
}
template <Shakeable T>
std::unique_ptr<TweenNode> MakeNode(PunchSettings<T> settings) {
    return std::make_unique<SwingNode<T>>(std::move(settings));
}
template <Shakeable T>
std::unique_ptr<TweenNode> MakeNode(ShakeSettings<T> settings) {
    return std::make_unique<SwingNode<T>>(std::move(settings));
}

}  // namespace px::animation::detail
