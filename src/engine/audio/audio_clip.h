#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace px::audio {

// A clip that cannot be made: a missing or malformed file, or samples that do not fit their format.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Signed 16-bit samples, interleaved when there are two channels.
struct PcmData {
    int sampleRate = 44'100;
    int channels = 1;  // 1 or 2
    std::vector<int16_t> samples;
};

// Sound data a device has taken in. Shared by the sources that play it; it lives as long as the last of them.
class AudioClip {
public:
    AudioClip(int sampleRate, int channels, size_t frames)
        : sampleRate_(sampleRate), channels_(channels), frames_(frames) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    size_t Frames() const { return frames_; }
    // In seconds, at a pitch of 1.
    double Length() const { return static_cast<double>(frames_) / sampleRate_; }

    // Throws AudioError unless the rate is positive, there are one or two channels and every frame is whole.
    static void Validate(const PcmData& pcm);

private:
    int sampleRate_;
    int channels_;
    size_t frames_;
};

}  // namespace px::audio
