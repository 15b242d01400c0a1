/*
 * Hands a sequence to the pool as a node.
 */
#include "engine/animation/tween_runner.h"

namespace px::animation {

Tween TweenRunner::Play(Sequence sequence) {
    // Read before the move below.
    const bool unscaled = sequence.UnscaledTime();
    return pool_->Add(detail::MakeNode(std::move(sequence)), unscaled);
}

}  // namespace px::animation
