#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace px::audio {

// One voice the game controls. A source owned by the caller keeps its settings across plays; the device lends it
// an output voice only while it plays or is paused, so idle sources cost nothing. A source and its clips keep
// their device's resources alive, so they may outlive the device object.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Stops the source first. A null clip makes Play do nothing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // Linear, 1 by default; negative and non-finite values become 0.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // A playback speed factor, 1 by default; a pitch of 2 plays the clip an octave higher in half the time.
    // Negative and non-finite values become 0.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    // The mixer group the source plays through; null plays it unscaled. The group must belong to this source's
    // device.
    void SetGroup(AudioGroup* group);
    AudioGroup* Group() const { return group_; }
    // What reaches the output: the volume times the gains of the group and its ancestors.
    float Gain() const { return volume_ * (group_ != nullptr ? group_->Gain() : 1.0f); }

    // Plays the clip from its start, also when already playing or paused.
    virtual void Play() = 0;
    // Ends playback and gives the voice back; Play starts over.
    virtual void Stop() = 0;
    // Holds a playing source where it is; Resume continues from there. Neither does anything otherwise.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // False once paused, stopped, or past the end of a clip that does not loop.
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    // Seconds into the clip; 0 when stopped.
    virtual double Time() const = 0;

protected:
    AudioSource() = default;
    // Runs after the volume, pitch, loop flag or group changed.
    virtual void SettingsChanged() {}

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    AudioGroup* group_ = nullptr;
};

// What plays sound: clips, sources and the mixer they play through. Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Reads a WAV file; throws AudioError naming the file when it cannot.
    virtual std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& wavFile) = 0;
    // Throws AudioError when the samples do not fit their format.
    virtual std::shared_ptr<const AudioClip> CreateClip(const PcmData& pcm) = 0;
    // A stopped source with the default settings.
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
    virtual AudioMixer& Mixer() = 0;
    // Once a frame: gives back the voices of sources that reached the end of their clip.
    virtual void Update() = 0;
};

}  // namespace px::audio
