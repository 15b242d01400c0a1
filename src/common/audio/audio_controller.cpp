/*
 * Plays sounds on borrowed sources and applies the volume settings. PlaySoundFX takes a source and
 * an idle playback, registers the playback for ticks and returns a handle. The sound ends through
 * DisposablePlayback::Dispose, called by the handle or by Tick when its time is up, which leads to
 * Stop, then FadeOut if a fade is set, then Finish, which gives the source and the playback back.
 * The state and the generation of a playback keep one sound from being stopped twice or through an
 * old handle.
 */
#include "common/audio/audio_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/audio/audio_source_factory.h"
#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::audio {

void PlaybackHandle::Dispose() {
    if (auto playback = playback_.lock()) playback->Dispose(generation_);
    // Letting go makes the handle test false, even while the sound is still fading out.
    playback_.reset();
}

bool PlaybackHandle::IsPlaying() const {
    auto playback = playback_.lock();
    return playback && playback->Generation() == generation_ && playback->IsPlaying();
}

void DisposablePlayback::Tick(float deltaTimeInSeconds) {
    if (state_ != State::Playing) return;
    // Acts on the change alone: deltas of 0.02, 0, 0, 0.02 give one Pause at the first 0 and one
    // Resume at the last value.
    if (deltaTimeInSeconds == 0 && previousDeltaTime_ > 0) {
        audioSource_->Pause();
    } else if (deltaTimeInSeconds > 0 && previousDeltaTime_ == 0) {
        audioSource_->Resume();
    }
    previousDeltaTime_ = deltaTimeInSeconds;
    timeUntilDisposal_ -= deltaTimeInSeconds;
    // A loop's countdown goes on below 0 and is ignored.
    if (timeUntilDisposal_ <= 0 && !data_.isLoop) Dispose(generation_);
}

void DisposablePlayback::Dispose(uint64_t generation) {
    if (generation != generation_ || state_ != State::Playing) return;
    if (auto owner = owner_.lock()) owner->Stop(shared_from_this());
}

AudioController::AudioController(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.preferences || !settings_.device || !settings_.audioSourceFactory || !settings_.tickables ||
        settings_.frameTime == nullptr) {
        throw std::invalid_argument(
            "The audio controller needs preferences, a device, a source pool, ticks and a clock");
    }
}

AudioController::~AudioController() = default;

float AudioController::VolumeToDecibels(float volume) {
    // Full volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. The logarithm has no finite
    // value at 0 or below, hence the fixed floor.
    return volume <= 0 ? MutedDecibels : 20.0f * std::log10(volume);
}

void AudioController::SetGameSFXVolume(float volume) {
    ApplyVolume(preference_keys::SfxVolume, volume, gameSFXVolume_, true);
}

void AudioController::SetMusicSFXVolume(float volume) {
    ApplyVolume(preference_keys::MusicVolume, volume, musicSFXVolume_, true);
}

void AudioController::ApplyVolume(std::string_view key, float volume, rx::Property<float>& property, bool store) {
    // The mixer parameters carry the preference keys' names.
    settings_.device->Mixer().SetParameter(key, VolumeToDecibels(volume));
    // Stored before it is announced, so that a listener reading the preference sees the new volume.
    if (store) SaveVolume(key, volume);
    property.Set(volume);
}

void AudioController::SaveVolume(std::string_view key, float volume) {
    settings_.preferences->SetFloat(key, volume);
    // Written now, so that the choice outlives a closed game; a failure is logged by the store.
    (void)settings_.preferences->Save();
}

void AudioController::Initialize() {
    // What is stored is applied as it stands: nothing to write back.
    auto apply = [this] {
        ApplyVolume(preference_keys::SfxVolume, settings_.preferences->GetFloat(preference_keys::SfxVolume, 1.0f),
                    gameSFXVolume_, false);
        ApplyVolume(preference_keys::MusicVolume, settings_.preferences->GetFloat(preference_keys::MusicVolume, 1.0f),
                    musicSFXVolume_, false);
    };
    apply();
    // The callback holds a bare `this` through apply, so the subscription must end before the
    // controller does.
    configurationSubscription_ = settings_.audioConfigurationChanged.Subscribe([apply] { apply(); });
}

void AudioController::Dispose() {
    configurationSubscription_.Dispose();
    scope_.Cancel();
}

PlaybackHandle AudioController::PlaySoundFX(const OnPlaySFXData& data) {
    AudioSourceFactory& factory = *settings_.audioSourceFactory;
    // Even above the limit a sound may play if a spare source is waiting, since that makes no new
    // one.
    if (factory.Amount() > MaxAudioSources && !factory.HasPooledInstances()) {
        if (!hasShownTooManyAudioSourcesWarning_) {
            hasShownTooManyAudioSourcesWarning_ = true;
            log::Warning(
                "Too many audio sources in pool. Stopped playing every sound as going above this size may severly "
                "affect performance. Consider spawning less SFX.");
        }
        return {};
    }

    std::shared_ptr<DisposablePlayback> playback;
    if (disposablePlaybacks_.empty()) {
        // weak_from_this finds an owner only if a shared_ptr holds the controller; without one,
        // the playback's Dispose would do nothing.
        playback = std::make_shared<DisposablePlayback>(weak_from_this());
    } else {
        playback = std::move(disposablePlaybacks_.back());
        disposablePlaybacks_.pop_back();
    }
    // A handle from the first use holds 1; once the playback is reused its generation is 2, and
    // Dispose(1) returns at once.
    ++playback->generation_;
    playback->state_ = DisposablePlayback::State::Playing;
    playback->data_ = data;
    playback->previousDeltaTime_ = 0;
    playback->audioSource_ = factory.Create();
    active_.push_back(playback);

    settings_.tickables->Add(playback);
    AudioSource& source = *playback->audioSource_;
    // A pooled source may come back from a fade with volume 0 and the last sound's clip and pitch,
    // so each of these is set before Play.
    source.SetClip(data.clip);
    source.SetVolume(data.volume);
    source.SetPitch(data.pitch);
    source.SetLoop(data.isLoop);
    source.SetGroup(data.channel);
    source.Play();
    if (data.timeModifier) data.timeModifier->Add(playback);
    // Without a clip the time is 0, so the next tick ends the sound unless it loops.
    playback->timeUntilDisposal_ = data.clip ? static_cast<float>(data.clip->Length()) : 0.0f;
    return PlaybackHandle(playback, playback->generation_);
}

void AudioController::Stop(const std::shared_ptr<DisposablePlayback>& playback) {
    // Off the game's ticks at once, while a time modifier keeps the playback until Finish; its
    // ticks during a fade return early because the state is no longer Playing.
    settings_.tickables->Remove(playback);
    if (playback->data_.fadeOutDuration > 0) {
        playback->state_ = DisposablePlayback::State::FadingOut;
        scope_.Start(&AudioController::FadeOut, this, playback).Forget();
    } else {
        Finish(playback);
    }
}

// Takes the pointer by value so that the coroutine keeps the playback alive between frames. With
// volume 0.8, a fade of 2 seconds and frames of 0.5, each frame takes off 0.2: 0.6, 0.4, 0.2, 0,
// then Finish.
tasks::Task<> AudioController::FadeOut(std::shared_ptr<DisposablePlayback> playback) {
    AudioSource& source = *playback->audioSource_;
    const float duration = playback->data_.fadeOutDuration;
    const float startVolume = source.Volume();
    float remaining = duration;
    while (remaining > 0) {
        const float delta = settings_.frameTime->delta;
        remaining -= delta;
        // Falls by the starting volume over the fade's duration, so that it reaches silence as the fade ends.
        source.SetVolume(std::max(source.Volume() - startVolume / duration * delta, 0.0f));
        co_await tasks::NextFrame();
    }
    Finish(playback);
}

void AudioController::Finish(const std::shared_ptr<DisposablePlayback>& playback) {
    // Must come before data_ is cleared below, which drops the pointer to the modifier along with
    // the clip.
    if (playback->data_.timeModifier) playback->data_.timeModifier->Remove(playback);
    playback->audioSource_->Stop();
    settings_.audioSourceFactory->ReturnAudioSourceToPool(std::move(playback->audioSource_));
    playback->state_ = DisposablePlayback::State::Idle;
    playback->data_ = {};
    std::erase(active_, playback);
    disposablePlaybacks_.push_back(playback);
}

}  // namespace px::audio
