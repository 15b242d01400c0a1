/*
 * Builds timelines and plays them as a single tween node. The builder gives each part an absolute
 * start and tracks the furthest end; MakeNode then sorts the parts by start and moves them into a
 * SequenceNode. That node turns its own time into a local time for each child. Forward it stops at
 * every start and end on the way, backward it jumps once through the children in reverse, and
 * either way it leaves off as soon as it is halted.
 */
#include "engine/animation/sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace px::animation {

namespace detail {

namespace {

class SequenceNode final : public TweenNode {
public:
    struct Child {
        double start;
        std::unique_ptr<TweenNode> node;
    };

    SequenceNode(SequenceSettings settings, double duration, std::vector<Child> children)
        : TweenNode(duration, settings.delay, settings.cycles,
                    settings.loop == LoopKind::Yoyo ? LoopKind::Yoyo : LoopKind::Restart, std::move(settings.callbacks),
                    std::move(settings.lifetime)),
          children_(std::move(children)) {}

    void SetRoot(TweenNode* root) override {
        TweenNode::SetRoot(root);
        for (auto& child : children_) child.node->SetRoot(root);
    }

    void Rewind() override {
        TweenNode::Rewind();
        RewindChildren();
    }

    void RunKillCallbacks() override {
        for (auto& child : children_) child.node->RunKillCallbacks();
        TweenNode::RunKillCallbacks();
    }

private:
    void RewindChildren() {
        // Last child first, so that the earliest one has the final say. Resetting local_ makes the
        // next render run forward from the start.
        for (auto& child : std::views::reverse(children_)) child.node->Rewind();
        local_ = 0;
        cycle_ = 0;
    }

    void Render(int64_t cycle, double timeInCycle) override {
        const bool backward = Loop() == LoopKind::Yoyo && cycle % 2 == 1;
        // In a backward cycle of 3 seconds, 1 second in means local time 2.
        const double local = backward ? CycleDuration() - timeInCycle : timeInCycle;
        if (cycle != cycle_) {
            // A restarted cycle plays its children afresh from 0. A yoyo cycle begins where the
            // last one ended and needs their state. cycle_ is set afterwards because the rewind
            // clears it.
            if (Loop() != LoopKind::Yoyo) RewindChildren();
            cycle_ = cycle;
        }
        // Equal times take this branch too, and the loop body runs at least once, so children
        // starting at 0 are reached by a first render at time 0.
        if (local >= local_) {
            // Through every start and end on the way, so that callbacks run in time order however long the frame.
            do {
                // With parts at 0..1 and 1..3, a frame from 0.5 to 2.5 stops at 1 and then at 2.5.
                const double next = std::min(local, NextBoundaryAfter(local_));
                local_ = next;
                for (auto& child : children_) {
                    // Children are sorted by start, so none after this one has begun either.
                    if (child.start > next) break;
                    child.node->MoveTo(next - child.start);
                    if (Halted()) return;
                }
            } while (local_ < local);
        } else {
            local_ = local;
            // Earlier children write last, so that they win on a shared property.
            // A part played back to its start plays afresh, callbacks and all, in the next forward cycle.
            for (auto& child : std::views::reverse(children_)) {
                // A child that never started has nothing to play back.
                if (!child.node->Started()) continue;
                child.node->MoveTo(std::max(0.0, local - child.start));
                if (Halted()) return;
                if (local <= child.start) child.node->Rewind();
            }
        }
    }

    double NextBoundaryAfter(double time) const {
        double next = std::numeric_limits<double>::infinity();
        for (const auto& child : children_) {
            // No later child can start or end before this start, so the search may stop here; only
            // the ends of earlier children can come sooner.
            if (child.start > time) return std::min(next, child.start);
            const double end = child.start + child.node->FullDuration();
            if (end > time) next = std::min(next, end);
        }
        return next;
    }

    void FinishEndlessCycle() override {
        for (auto& child : children_) {
            // A part appended after an endless one starts at infinity and is never reached, so
            // neither it nor those behind it are finished.
            if (std::isinf(child.start)) break;
            child.node->Finish();
            if (Halted()) return;
        }
    }

    // Sorted by start; rendering and the boundary search rely on it.
    std::vector<Child> children_;
    // The local time last rendered, which decides the direction of the next render.
    double local_ = 0;
    int64_t cycle_ = 0;
};

}  // namespace

std::unique_ptr<TweenNode> MakeNode(Sequence sequence) {
    std::vector<SequenceNode::Child> children;
    children.reserve(sequence.items_.size());
    // By start time, equal starts in the order they were added.
    for (auto& item : sequence.items_) {
        const auto at = std::ranges::upper_bound(children, item.start, {}, &SequenceNode::Child::start);
        children.insert(at, {item.start, std::move(item.node)});
    }
    return std::make_unique<SequenceNode>(std::move(sequence.settings_), sequence.end_, std::move(children));
}

}  // namespace detail

Sequence& Sequence::AppendNode(std::unique_ptr<detail::TweenNode> node) {
    // Taken before InsertNode moves the end, so that Join starts alongside this item: with an end
    // of 2, both start at 2.
    lastAppendStart_ = end_;
    return InsertNode(end_, std::move(node));
}

Sequence& Sequence::InsertNode(double time, std::unique_ptr<detail::TweenNode> node) {
    const double start = std::max(0.0, time);
    // A part inside the timeline leaves the end as it is. The duration has to be read before the
    // node is moved into the list.
    end_ = std::max(end_, start + node->FullDuration());
    items_.push_back({start, std::move(node)});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Moves only the end, so a Join after an interval still starts with the last appended item.
    end_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return AppendNode(std::make_unique<detail::CallbackNode>(std::move(callback)));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    return InsertNode(time, std::make_unique<detail::CallbackNode>(std::move(callback)));
}

}  // namespace px::animation
