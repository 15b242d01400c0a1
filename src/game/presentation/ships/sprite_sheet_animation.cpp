/*
 * Advances a progress value once a frame and turns it into a sprite. Play drives the virtual
 * Sample, and the sprite sheet's Sample asks IndexAt which sprite to show.
 */
#include "game/presentation/ships/sprite_sheet_animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/tasks/scheduler.h"

namespace px::presentation::ships {

tasks::Task<> ShipAnimation::Play(float t, tasks::CancellationToken cancellation) {
    // Written as a negation so that NaN is rejected along with zero and negative speeds.
    if (!(playbackSpeed > 0)) throw std::invalid_argument("playbackSpeed: Playback speed must be greater than 0");
    Sample(t);
    while (t < 1) {
        co_await tasks::NextFrame(cancellation);
        t += tasks::CurrentScheduler().DeltaTime() * playbackSpeed;
        // Keeps the overshoot, so 1.02 becomes 0.02 and t stays below 1. The flag is read each
        // frame: clearing it during play lets the current pass finish.
        if (isLoop) t = std::fmod(t, 1.0f);
        Sample(t);
    }
}

size_t SpriteSheetAnimation::IndexAt(float t, size_t count) {
    // Without this, count - 1 would wrap around to a huge size_t. With 4 sprites, t = 0.5 gives
    // 1.5 and index 2; with 6 it gives 2.5 and also index 2.
    if (count == 0) return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<size_t>(std::nearbyint(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count - 1)));
}

void SpriteSheetAnimation::Sample(float t) {
    if (sprites.empty()) return;
    if (world::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->SetSprite(sprites[IndexAt(t, sprites.size())]);
}

}  // namespace px::presentation::ships
