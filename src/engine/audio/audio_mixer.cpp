/*
 * Keeps a tree of volume groups, found by name or by exposed parameter, and works out the gain a
 * source gets from its group. Groups store decibels and convert them when the gain is asked for. A
 * changed volume runs the mixer's one callback, which the groups share by pointer.
 */
#include "engine/audio/audio_mixer.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/decibels.h"

namespace px::audio {

AudioGroup::AudioGroup(Key, AudioGroupSettings settings, AudioGroup* parent, const std::function<void()>* changed)
    : name_(std::move(settings.name)),
      parameter_(std::move(settings.parameter)),
      parent_(parent),
      volume_(settings.volume),
      changed_(changed) {}

void AudioGroup::SetVolume(float decibels) {
    // Setting the same volume again does not trigger the callback.
    if (decibels == volume_) return;
    volume_ = decibels;
    if (*changed_) (*changed_)();
}

float AudioGroup::Gain() const {
    float gain = 1.0f;
    // Factors multiply up to the root: 0.5 under a parent at 0.5 gives 0.25.
    for (const AudioGroup* group = this; group != nullptr; group = group->parent_) {
        gain *= DecibelsToLinear(group->volume_);
    }
    return gain;
}

AudioMixer::AudioMixer(std::function<void()> volumeChanged) : volumeChanged_(std::move(volumeChanged)) {
    // The root is built directly because Add demands an existing parent. Groups keep the address
    // of volumeChanged_, so it must stay in place as long as they are used.
    groups_.push_back(std::make_unique<AudioGroup>(AudioGroup::Key(),
                                                   AudioGroupSettings{.name = "Master", .parameter = "MasterVolume"},
                                                   nullptr, &volumeChanged_));
    Add({.name = "Music", .parent = "Master", .parameter = "MusicVolume"});
    Add({.name = "SFX", .parent = "Master", .parameter = "SFXVolume"});
}

AudioGroup* AudioMixer::Find(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

AudioGroup* AudioMixer::FindParameter(std::string_view parameter) const {
    // An empty parameter means not exposed, so several groups may have none without clashing in
    // Add.
    if (parameter.empty()) return nullptr;
    for (const auto& group : groups_) {
        if (group->Parameter() == parameter) return group.get();
    }
    return nullptr;
}

AudioGroup& AudioMixer::Add(AudioGroupSettings settings) {
    // All checks come before the insertion, so a rejected group leaves the mixer unchanged.
    if (settings.name.empty() || Find(settings.name) != nullptr) {
        throw std::invalid_argument(fmt::format("Audio group name \"{}\" is empty or taken", settings.name));
    }
    if (FindParameter(settings.parameter) != nullptr) {
        throw std::invalid_argument(fmt::format("Audio parameter \"{}\" is already exposed", settings.parameter));
    }
    // A parent must exist before its children, which rules out cycles and lets the walk in Gain
    // end.
    AudioGroup* parent = Find(settings.parent);
    if (parent == nullptr) {
        throw std::invalid_argument(
            fmt::format("Audio group \"{}\" has an unknown parent \"{}\"", settings.name, settings.parent));
    }
    // Groups live on the heap, so parent pointers and returned references survive the vector's
    // growth.
    groups_.push_back(std::make_unique<AudioGroup>(AudioGroup::Key(), std::move(settings), parent, &volumeChanged_));
    return *groups_.back();
}

bool AudioMixer::SetParameter(std::string_view parameter, float decibels) {
    AudioGroup* group = FindParameter(parameter);
    if (group == nullptr) return false;
    group->SetVolume(decibels);
    return true;
}

float AudioMixer::Parameter(std::string_view parameter) const {
    const AudioGroup* group = FindParameter(parameter);
    // NaN marks an unknown parameter, because 0 is a real volume in decibels; test it with
    // std::isnan, not ==.
    return group != nullptr ? group->Volume() : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace px::audio
