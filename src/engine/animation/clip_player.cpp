/*
 * Holds clips under distinct names and moves a time through the one playing, writing each new
 * position to the bindings. Setters run inside the sampling calls and may call back into the
 * player, so the order of state changes around each sample matters.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "core/log/log.h"

namespace px::animation {

void ClipPlayer::Add(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& existing : clips_) {
        if (existing->Name() == clip->Name()) {
            // The playing clip has its own reference, so a replaced clip plays on until the next
            // Play.
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const AnimationClip* ClipPlayer::Find(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip->Name() == name) return clip.get();
    }
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name, ClipWrap wrap) {
    for (const auto& clip : clips_) {
        if (clip->Name() != name) continue;
        // Set before sampling, so that a setter asking for the clip or its time sees the new
        // state.
        playing_ = clip;
        wrap_ = wrap;
        time_ = 0;
        playing_->Sample(0, bindings_);
        return true;
    }
    log::Warning("No animation clip named \"{}\" to play", name);
    return false;
}

void ClipPlayer::SetTime(float time) {
    if (!playing_) return;
    const auto clip = playing_;
    // A NaN would stay in the time and poison every later sample.
    time_ = std::isnan(time) ? 0 : std::clamp(time, 0.0f, clip->Length());
    clip->Sample(time_, bindings_);
}

void ClipPlayer::Update(float deltaTime) {
    if (!playing_) return;
    // Sampling may start another clip through a setter; keep this one alive until it has been written.
    const auto clip = playing_;
    const float length = clip->Length();
    // A negative delta counts as zero, and so does NaN, because std::max returns its first
    // argument when the comparison fails.
    time_ += std::max(0.0f, deltaTime);
    if (wrap_ == ClipWrap::Loop) {
        // Keeps the excess past the end: at length 2, a time of 2.25 becomes 0.25. A zero length
        // would make fmod return NaN.
        time_ = length > 0 ? std::fmod(time_, length) : 0;
        clip->Sample(time_, bindings_);
        return;
    }
    const bool ended = time_ >= length;
    if (ended) time_ = length;
    clip->Sample(time_, bindings_);
    // A setter may have started another clip during the sample, and that one must keep playing.
    if (ended && playing_ == clip) playing_ = nullptr;
}

}  // namespace px::animation
