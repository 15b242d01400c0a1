/*
 * Tracks playback as a three-state machine and produces no sound. A clip loaded from a file goes
 * through the decoder and then the same validation as one made from samples, and is built from its
 * rate, channel count and length alone. Each source shares ownership of the device's mixer, so it
 * may outlive the device.
 */
#include "engine/audio/null_audio_device.h"

#include <fmt/format.h>

namespace px::audio {
namespace {

class NullAudioSource final : public AudioSource {
public:
    explicit NullAudioSource(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

    // With no clip set this stops the source, even a paused one, so Playing is entered only with a
    // clip.
    void Play() override { state_ = Clip() != nullptr ? State::Playing : State::Stopped; }
    void Stop() override { state_ = State::Stopped; }
    void Pause() override {
        if (state_ == State::Playing) state_ = State::Paused;
    }
    void Resume() override {
        if (state_ == State::Paused) state_ = State::Playing;
    }
    bool IsPlaying() const override { return state_ == State::Playing; }
    bool IsPaused() const override { return state_ == State::Paused; }
    double Time() const override { return 0.0; }

private:
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<AudioMixer> mixer_;
    State state_ = State::Stopped;
};

}  // namespace

NullAudioDevice::NullAudioDevice(WavDecoder decoder)
    : decoder_(std::move(decoder)), mixer_(std::make_shared<AudioMixer>()) {}

std::shared_ptr<const AudioClip> NullAudioDevice::LoadClip(const std::filesystem::path& wavFile) {
    if (!decoder_)
        throw AudioError(fmt::format("Cannot load the sound {}: no decoder for WAV files", wavFile.string()));
    return CreateClip(decoder_(wavFile));
}

std::shared_ptr<const AudioClip> NullAudioDevice::CreateClip(const PcmData& pcm) {
    AudioClip::Validate(pcm);
    // The length is per channel: 88200 samples in 2 channels make 44100.
    return std::make_shared<AudioClip>(pcm.sampleRate, pcm.channels, pcm.samples.size() / pcm.channels);
}

std::unique_ptr<AudioSource> NullAudioDevice::CreateSource() {
    return std::make_unique<NullAudioSource>(mixer_);
}

}  // namespace px::audio
