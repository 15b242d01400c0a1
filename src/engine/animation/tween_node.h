#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/tween_settings.h"

namespace px::animation::detail {

// The timeline every tween shares: a delay, then cycles of one length. A node is moved to a position (seconds
// from its start, delay included); moving forward runs the callbacks passed, moving back (a yoyo sequence
// playing its children in reverse) only writes. Nodes belong to the runner or to the sequence that holds them.
class TweenNode {
public:
    TweenNode(double cycleDuration, float delay, int cycles, LoopKind loop, TweenCallbacks callbacks,
              std::weak_ptr<const void> lifetime);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Infinite when endless.
    double FullDuration() const;
    double Position() const { return position_; }
    bool Started() const { return started_; }
    bool Completed() const { return completed_; }
    // Its target died: it writes nothing more and runs no callback.
    bool Dead() const { return dead_; }
    bool TargetGone() const { return tracksLifetime_ && lifetime_.expired(); }

    void MoveTo(double position);
    // Jumps to the end, running the callbacks that remain in order; an endless one ends with its current cycle.
    void Finish();
    // Back to before its start, for a sequence's next cycle; keeps the start values it took.
    virtual void Rewind();
    // Its ending as a whole (Stop or Complete): onKill of every part that still lives, innermost first.
    virtual void RunKillCallbacks();

    // The top-level node whose ending halts this one.
    virtual void SetRoot(TweenNode* root) { root_ = root; }
    void Halt() { halted_ = true; }
    bool Halted() const { return dead_ || root_->halted_; }

protected:
    // When its delay first passes: takes the start value.
    virtual void Begin() {}
    // Writes the state at a time within a cycle (0..cycle duration).
    virtual void Render(int64_t cycle, double timeInCycle) = 0;
    // Ends the current cycle of a node whose cycles have no end in time (a sequence holding an endless tween).
    virtual void FinishEndlessCycle() {}

    double CycleDuration() const { return cycleDuration_; }
    LoopKind Loop() const { return loop_; }
    // Runs a callback; false when it, or the target's death, has halted this node.
    bool Fire(const std::function<void()>& callback);
    bool CheckTarget();
    void MarkCompleted() { completed_ = true; }
    const TweenCallbacks& Callbacks() const { return callbacks_; }

private:
    int64_t CycleAt(double elapsed) const;
    double TimeInCycle(double elapsed, int64_t cycle) const;
    void RenderAt(double position);

    double cycleDuration_;
    double delay_;
    int cycles_;
    LoopKind loop_;
    TweenCallbacks callbacks_;
    std::weak_ptr<const void> lifetime_;
    bool tracksLifetime_;
    TweenNode* root_ = this;
    double position_ = 0;
    bool began_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool dead_ = false;
    bool halted_ = false;
};

}  // namespace px::animation::detail
