#pragma once

#include <memory>

#include "engine/animation/sequence.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_pool.h"
#include "engine/animation/tween_settings.h"
#include "engine/animation/value_tween_node.h"

namespace px::animation {

// Plays tweens and sequences. The engine owns one and updates it once a frame; a tween plays from the update
// after it was started. Callbacks run inside Update (or inside Stop and Complete) and may start, stop or complete
// any tween. When the runner is destroyed its tweens end as cancelled, without callbacks.
class TweenRunner {
public:
    struct Settings {
        // Room made up front; more tweens still play, after a warning.
        int capacity = 800;
    };

    explicit TweenRunner(Settings settings) : pool_(std::make_shared<detail::TweenPool>(settings.capacity)) {}
    TweenRunner() : TweenRunner(Settings{}) {}
    ~TweenRunner() { pool_->CancelAll(); }
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Throws std::invalid_argument for a tween without a setter, or without a getter where it needs one.
    template <Tweenable T>
    Tween Play(TweenSettings<T> settings) {
        const bool unscaled = settings.unscaledTime;
        return pool_->Add(detail::MakeNode(std::move(settings)), unscaled);
    }
    template <Shakeable T>
    Tween Play(PunchSettings<T> settings) {
        const bool unscaled = settings.unscaledTime;
        return pool_->Add(detail::MakeNode(std::move(settings)), unscaled);
    }
    template <Shakeable T>
    Tween Play(ShakeSettings<T> settings) {
        const bool unscaled = settings.unscaledTime;
        return pool_->Add(detail::MakeNode(std::move(settings)), unscaled);
    }
    Tween Play(Sequence sequence);

    // The frame's time, and the same unscaled by the global time scale; a negative or non-finite delta counts as 0.
    void Update(float scaledDelta, float unscaledDelta) { pool_->Update(scaledDelta, unscaledDelta); }

    int PlayingCount() const { return pool_->PlayingCount(); }
    int Capacity() const { return pool_->Capacity(); }

private:
    std::shared_ptr<detail::TweenPool> pool_;
};

}  // namespace px::animation
