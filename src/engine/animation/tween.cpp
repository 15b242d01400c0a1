/*
 * Forwards each handle call to the pool with the slot's index and generation, and does nothing if
 * the pool is gone. The locked pointer keeps the pool alive until the call returns, even if a
 * callback destroys the runner.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_pool.h"

namespace px::animation {

bool Tween::IsPlaying() const {
    const auto pool = pool_.lock();
    return pool && pool->IsPlaying(index_, generation_);
}

void Tween::Stop() const {
    if (const auto pool = pool_.lock()) pool->Stop(index_, generation_);
}

void Tween::Complete() const {
    if (const auto pool = pool_.lock()) pool->Complete(index_, generation_);
}

void Tween::Kill() const {
    if (const auto pool = pool_.lock()) pool->Kill(index_, generation_);
}

rx::Subscription Tween::OnEnded(std::function<void(TweenEnd)> listener) const {
    const auto pool = pool_.lock();
    if (!pool) return {};
    return pool->OnEnded(index_, generation_, std::move(listener));
}

}  // namespace px::animation
