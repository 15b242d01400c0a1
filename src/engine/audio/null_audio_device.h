#pragma once

#include <functional>

#include "engine/audio/audio_device.h"

namespace px::audio {

// Turns a WAV file into samples; throws AudioError when it cannot.
using WavDecoder = std::function<PcmData(const std::filesystem::path&)>;

// A device that keeps every setting and state and plays nothing: for a machine without sound, and for the tests of
// code that plays sound. Its clock stands still, so a played source stays playing at time 0 until it is stopped.
class NullAudioDevice final : public AudioDevice {
public:
    // Without a decoder LoadClip throws AudioError.
    explicit NullAudioDevice(WavDecoder decoder = {});

    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& wavFile) override;
    std::shared_ptr<const AudioClip> CreateClip(const PcmData& pcm) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    AudioMixer& Mixer() override { return *mixer_; }
    void Update() override {}

private:
    WavDecoder decoder_;
    // Shared with the sources, whose groups point into it.
    std::shared_ptr<AudioMixer> mixer_;
};

}  // namespace px::audio
