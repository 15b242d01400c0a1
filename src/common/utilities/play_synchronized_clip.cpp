/*
 * Derives the clip position from engine time each frame, keeping no playback state.
 */
#include "common/utilities/play_synchronized_clip.h"

#include <cmath>

#include "engine/app/frame_time.h"

namespace px::utilities {

void PlaySynchronizedClip::Update() {
    const auto& clip = settings_.clip;
    if (!clip || !(clip->Length() > 0)) return;
    // At 7.5 seconds, a 2-second clip is sampled at 1.5.
    const double phase = std::fmod(Time().time, static_cast<double>(clip->Length()));
    clip->Sample(static_cast<float>(phase), settings_.bindings);
}

}  // namespace px::utilities
