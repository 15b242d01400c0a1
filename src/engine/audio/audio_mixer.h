#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace px::audio {

struct AudioGroupSettings {
    std::string name;
    // Empty only for the root; otherwise the name of a group already in the mixer.
    std::string parent;
    // The name under which the mixer exposes this group's volume; empty for none.
    std::string parameter;
    float volume = 0.0f;  // dB
};

// A mixer group: the sources routed to it are scaled by its volume and by those of all its ancestors.
class AudioGroup {
public:
    // Only the mixer makes groups.
    class Key {
        friend class AudioMixer;
        Key() = default;
    };
    AudioGroup(Key, AudioGroupSettings settings, AudioGroup* parent, const std::function<void()>* changed);
    AudioGroup(const AudioGroup&) = delete;
    AudioGroup& operator=(const AudioGroup&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Parameter() const { return parameter_; }
    // Null for the root.
    AudioGroup* Parent() const { return parent_; }

    // In dB; at or below SilentDecibels the group is silent.
    float Volume() const { return volume_; }
    void SetVolume(float decibels);
    // The product of the linear gains of this group and its ancestors.
    float Gain() const;

private:
    std::string name_;
    std::string parameter_;
    AudioGroup* parent_;
    float volume_;
    const std::function<void()>* changed_;
};

// The tree of mixer groups. It starts with "Master" and its children "Music" and "SFX", whose volumes are exposed
// as "MasterVolume", "MusicVolume" and "SFXVolume". Groups live as long as the mixer.
class AudioMixer {
public:
    // `volumeChanged` runs after any group's volume changes; the device uses it to update what is playing.
    explicit AudioMixer(std::function<void()> volumeChanged = {});
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioGroup& Master() const { return *groups_.front(); }
    // Null when there is no group of that name.
    AudioGroup* Find(std::string_view name) const;
    // Throws std::invalid_argument for a taken name or parameter, or an unknown parent.
    AudioGroup& Add(AudioGroupSettings settings);

    // False, changing nothing, when no group exposes that parameter.
    bool SetParameter(std::string_view parameter, float decibels);
    // NaN when no group exposes that parameter.
    float Parameter(std::string_view parameter) const;

private:
    AudioGroup* FindParameter(std::string_view parameter) const;

    std::function<void()> volumeChanged_;
    std::vector<std::unique_ptr<AudioGroup>> groups_;
};

}  // namespace px::audio
