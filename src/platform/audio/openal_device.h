#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_device.h"

namespace px::audio {

struct OpenAlSystem;

// Plays through OpenAL. Output voices are pooled: a source takes one when it plays and gives it back when stopped
// or, on Update, when its one-shot clip has ended. Everything is freed when the device, its sources and its clips
// are gone.
class OpenAlDevice final : public AudioDevice {
public:
    // The default output, or a NullAudioDevice, with one warning, when no output opens.
    static std::unique_ptr<AudioDevice> OpenOutput();
    // A device that plays into Render instead of a speaker, in stereo at the given rate; null when OpenAL
    // offers no loopback device.
    static std::unique_ptr<OpenAlDevice> OpenLoopback(int sampleRate = 44'100);

    // Made by OpenOutput and OpenLoopback.
    explicit OpenAlDevice(std::shared_ptr<OpenAlSystem> system);
    ~OpenAlDevice() override;

    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& wavFile) override;
    std::shared_ptr<const AudioClip> CreateClip(const PcmData& pcm) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    AudioMixer& Mixer() override;
    void Update() override;

    // Mixes the next frames of a loopback device into interleaved stereo samples; its size must be even.
    // Throws std::logic_error on an output device.
    void Render(std::span<float> stereo);
    // How many output voices the pool has made so far.
    size_t VoicesMade() const;

private:
    std::shared_ptr<OpenAlSystem> system_;
};

}  // namespace px::audio
