/*
 * Checks raw samples before they become a clip and stores a source's settings. A setter saves its
 * value first and then calls SettingsChanged, so a device's override reads the new value through
 * the getters.
 */
#include "engine/audio/audio_device.h"

#include <cmath>

#include <fmt/format.h>

namespace px::audio {
namespace {

// Also turns NaN and infinities into 0.
float NonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

}  // namespace

void AudioClip::Validate(const PcmData& pcm) {
    if (pcm.sampleRate <= 0) throw AudioError(fmt::format("Audio sample rate {} is not positive", pcm.sampleRate));
    if (pcm.channels != 1 && pcm.channels != 2) {
        throw AudioError(fmt::format("Audio clips have one or two channels, not {}", pcm.channels));
    }
    // The channel check above keeps this divisor from being 0. Five samples in two channels leave
    // one over and throw; no samples at all pass.
    if (pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) {
        throw AudioError(
            fmt::format("{} samples do not make whole frames of {} channels", pcm.samples.size(), pcm.channels));
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Playback ends while clip_ still holds the old clip.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = NonNegative(volume);
    SettingsChanged();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = NonNegative(pitch);
    SettingsChanged();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    SettingsChanged();
}

void AudioSource::SetGroup(AudioGroup* group) {
    group_ = group;
    SettingsChanged();
}

}  // namespace px::audio
