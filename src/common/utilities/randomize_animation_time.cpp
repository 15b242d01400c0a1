/*
 * Seeks the clip playing at start to a random time, using that clip's length as the bound.
 */
#include "common/utilities/randomize_animation_time.h"

#include "core/random/random.h"
#include "engine/app/engine.h"

namespace px::utilities {

void RandomizeAnimationTime::Start() {
    const animation::AnimationClip* clip = player_->Playing();
    if (!clip) return;
    player_->SetTime(GetEngine().GetRandom().Range(0.0f, clip->Length()));
}

}  // namespace px::utilities
