/*
 * Turns a position in seconds into writes and callbacks. MoveTo does the main work: past the delay
 * it starts the node, plays the cycle ends it crosses, then writes where it stands. Finish moves
 * to the end where there is one, and RenderAt serves moves backward, which fire nothing. A
 * callback may halt the node, so further steps run only if Fire returned true.
 */
#include "engine/animation/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace px::animation::detail {

namespace {

// A weak pointer that never pointed anywhere, as opposed to one whose target has died.
bool PointsNowhere(const std::weak_ptr<const void>& token) {
    // Expired() is true for both kinds, so ownership is compared instead: only a pointer without a
    // control block is equivalent to an empty one.
    const std::weak_ptr<const void> none;
    return !token.owner_before(none) && !none.owner_before(token);
}

}  // namespace

// A count of 0, or a negative one other than Endless, plays one cycle. tracksLifetime_ reads the
// lifetime_ member, so that must stay declared before it.
TweenNode::TweenNode(double cycleDuration, float delay, int cycles, LoopKind loop, TweenCallbacks callbacks,
                     std::weak_ptr<const void> lifetime)
    : cycleDuration_(std::max(0.0, cycleDuration)),
      delay_(std::max(0.0f, delay)),
      cycles_(cycles == Endless || cycles > 0 ? cycles : 1),
      loop_(loop),
      callbacks_(std::move(callbacks)),
      lifetime_(std::move(lifetime)),
      tracksLifetime_(!PointsNowhere(lifetime_)) {
    // Endless cycles of no length would never let time pass.
    if (cycles_ == Endless && cycleDuration_ == 0) cycles_ = 1;
}

double TweenNode::FullDuration() const {
    if (cycles_ == Endless) return std::numeric_limits<double>::infinity();
    return delay_ + cycleDuration_ * cycles_;
}

// With cycles of 2 s and a count of 3, elapsed 5 gives cycle 2; elapsed 6 would give 3 and is held
// at 2, the last.
int64_t TweenNode::CycleAt(double elapsed) const {
    if (cycleDuration_ == 0 || std::isinf(cycleDuration_) || elapsed <= 0) return 0;
    const auto cycle = static_cast<int64_t>(std::floor(elapsed / cycleDuration_));
    return cycles_ == Endless ? cycle : std::min<int64_t>(cycle, cycles_ - 1);
}

double TweenNode::TimeInCycle(double elapsed, int64_t cycle) const {
    // Cycle 0 skips the product, since 0 times an infinite cycle length is NaN.
    const double time = cycle == 0 ? elapsed : elapsed - static_cast<double>(cycle) * cycleDuration_;
    return std::clamp(time, 0.0, cycleDuration_);
}

bool TweenNode::CheckTarget() {
    if (TargetGone()) dead_ = true;
    return !dead_;
}

bool TweenNode::Fire(const std::function<void()>& callback) {
    if (callback) callback();
    return !Halted() && CheckTarget();
}

void TweenNode::RenderAt(double position) {
    if (position >= FullDuration()) {
        Render(cycles_ - 1, cycleDuration_);
        return;
    }
    // Moving back into the delay counts as elapsed 0, so the start state is written.
    const double elapsed = std::max(0.0, position - delay_);
    const int64_t cycle = CycleAt(elapsed);
    Render(cycle, TimeInCycle(elapsed, cycle));
}

void TweenNode::MoveTo(double position) {
    if (Halted()) return;
    const double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    if (position < position_) {
        position_ = position;
        completed_ = false;
        if (started_ && CheckTarget()) RenderAt(position);
        return;
    }
    // Position 0 on a node not yet started must pass, or one without delay or length would never
    // begin.
    if (completed_ || (position == position_ && started_)) return;
    const double previous = position_;
    position_ = position;
    if (position < delay_) return;
    if (!CheckTarget()) return;
    if (!started_) {
        started_ = true;
        if (!began_) {
            began_ = true;
            Begin();
        }
        if (!Fire(callbacks_.onStart)) return;
    }
    const bool ending = position >= full;
    const int64_t fromCycle = CycleAt(previous - delay_);
    const int64_t toCycle = ending ? cycles_ - 1 : CycleAt(position - delay_);
    // A long step skips no cycle end: with cycles of 1 s, moving from 0.5 to 3.2 writes the ends
    // of cycles 0, 1 and 2 with their callbacks, then cycle 3 at 0.2.
    for (int64_t cycle = fromCycle; cycle < toCycle; ++cycle) {
        Render(cycle, cycleDuration_);
        if (Halted() || !Fire(callbacks_.onUpdate) || !Fire(callbacks_.onStepComplete)) return;
    }
    if (ending) {
        Render(toCycle, cycleDuration_);
        if (Halted() || !Fire(callbacks_.onUpdate) || !Fire(callbacks_.onStepComplete)) return;
        completed_ = true;
        Fire(callbacks_.onComplete);
        return;
    }
    const double elapsed = position - delay_;
    Render(toCycle, TimeInCycle(elapsed, toCycle));
    if (!Halted()) Fire(callbacks_.onUpdate);
}

void TweenNode::Finish() {
    if (Halted() || completed_) return;
    if (std::isinf(FullDuration())) {
        if (std::isinf(cycleDuration_)) {
            // Starts the node if it is still in its delay, so that there is a cycle to end.
            MoveTo(std::max(position_, delay_));
            if (Halted()) return;
            FinishEndlessCycle();
            if (Halted() || !Fire(callbacks_.onUpdate) || !Fire(callbacks_.onStepComplete)) return;
            completed_ = true;
            Fire(callbacks_.onComplete);
            return;
        }
        // The cycle it is in becomes its last.
        cycles_ = static_cast<int>(CycleAt(std::max(0.0, position_ - delay_)) + 1);
    }
    MoveTo(FullDuration());
}

// began_ stays set, so the next pass fires onStart again without calling Begin.
void TweenNode::Rewind() {
    position_ = 0;
    started_ = false;
    completed_ = false;
}

void TweenNode::RunKillCallbacks() {
    // Tests dead_ and not Halted(), because the pool halts a node before calling this.
    if (!dead_ && callbacks_.onKill) callbacks_.onKill();
}

}  // namespace px::animation::detail
