#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween_node.h"
#include "engine/animation/tween_settings.h"
#include "engine/animation/value_tween_node.h"

namespace px::animation {

class Sequence;

namespace detail {
std::unique_ptr<TweenNode> MakeNode(Sequence sequence);
}

// What a sequence is made of: tween, punch and shake settings, and other sequences.
template <typename T>
concept SequenceItem = requires(T item) { detail::MakeNode(std::move(item)); };

// A timeline of tweens, callbacks and other sequences, built here and then handed to a TweenRunner to play.
// Each tween of a sequence takes its start value when the sequence reaches it, and keeps its own delay, cycles and
// lifetime; an endless one makes the sequence endless. Parts run on the sequence's clock (their unscaledTime is
// not read). Played backwards (the odd cycles of a yoyo sequence) parts are only written and no callback runs; the
// next forward cycle runs them again.
class Sequence {
public:
    explicit Sequence(SequenceSettings settings = {}) : settings_(std::move(settings)) {}
    Sequence(Sequence&&) noexcept = default;
    Sequence& operator=(Sequence&&) noexcept = default;

    // After everything so far (chained).
    template <SequenceItem T>
    Sequence& Append(T item) {
        return AppendNode(detail::MakeNode(std::move(item)));
    }
    // Together with the item appended last (grouped), or at the start when none was.
    template <SequenceItem T>
    Sequence& Join(T item) {
        return InsertNode(lastAppendStart_, detail::MakeNode(std::move(item)));
    }
    // At a time of the sequence; it may lengthen the sequence.
    template <SequenceItem T>
    Sequence& Insert(float time, T item) {
        return InsertNode(time, detail::MakeNode(std::move(item)));
    }
    // A pause after everything so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // One cycle, without the sequence's own delay; infinite when it holds an endless tween.
    double Duration() const { return end_; }
    bool UnscaledTime() const { return settings_.unscaledTime; }

private:
    friend std::unique_ptr<detail::TweenNode> detail::MakeNode(Sequence sequence);

    struct Item {
        double start;
        std::unique_ptr<detail::TweenNode> node;
    };

    Sequence& AppendNode(std::unique_ptr<detail::TweenNode> node);
    Sequence& InsertNode(double time, std::unique_ptr<detail::TweenNode> node);

    SequenceSettings settings_;
    std::vector<Item> items_;
    double end_ = 0;
    double lastAppendStart_ = 0;
};

}  // namespace px::animation
