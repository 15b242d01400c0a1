/*
 * Turns a set of sound configurations into single plays. SoundFX::Play picks a configuration and a
 * clip at random, fills soundFxData_ and passes it to the audio controller; SoundFXReactiveAsset
 * holds the configurations, builds a SoundFX from them and forwards plays to whichever effect is
 * bound to it.
 */
#include "common/audio/sound_fx.h"

#include <stdexcept>
#include <utility>

namespace px::audio {

SoundFX::SoundFX(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.audioController || settings_.frameTime == nullptr || settings_.random == nullptr) {
        throw std::invalid_argument("A sound effect needs the audio controller, a clock and a random source");
    }
}

PlaybackHandle SoundFX::Play(Vec2 position) {
    if (settings_.configs.empty()) return {};
    Random& random = *settings_.random;
    const SoundFXConfig& config =
        settings_.configs[static_cast<size_t>(random.Range(0, static_cast<int32_t>(settings_.configs.size())))];
    const double now = settings_.frameTime->time;
    // One last play time serves all configurations, measured against the interval of the one just
    // picked. With an interval of 0.5 and a last play at 10.0, a call at 10.3 is refused and one
    // at 10.5 plays.
    if (lastPlayTime_ && config.minTimeBetweenPlays > now - *lastPlayTime_) return {};
    if (config.clips.empty()) return {};
    // Set only once a clip is certain, so a refused or empty pick does not restart the wait.
    lastPlayTime_ = now;

    soundFxData_.clip = config.clips[static_cast<size_t>(random.Range(0, static_cast<int32_t>(config.clips.size())))];
    soundFxData_.volume = random.Range(config.minVolume, config.maxVolume);
    soundFxData_.pitch = random.Range(config.minPitch, config.maxPitch);
    soundFxData_.channel = config.channel;
    soundFxData_.position = position;
    soundFxData_.fadeOutDuration = config.fadeOutDuration;
    // Read at each play, so a modifier bound later applies from the next sound on.
    soundFxData_.timeModifier = config.timeModifier ? config.timeModifier->Value() : nullptr;
    soundFxData_.isLoop = config.isLoop;
    return settings_.audioController->PlaySoundFX(soundFxData_);
}

SoundFXReactiveAsset::SoundFXReactiveAsset(Settings settings)
    : ReadOnlyReactiveAsset(std::move(settings.id)), configs_(std::move(settings.configs)) {
    // Fills value_, which OnBound dereferences without a check.
    ResetValue();
}

std::shared_ptr<SoundFX> SoundFXReactiveAsset::ToSoundFX(std::shared_ptr<IAudioController> audioController,
                                                         const app::FrameTime& frameTime, Random& random) const {
    // The effect keeps plain pointers to the clock and the random source, so both must outlive it.
    return std::make_shared<SoundFX>(SoundFX::Settings{.configs = configs_,
                                                       .audioController = std::move(audioController),
                                                       .frameTime = &frameTime,
                                                       .random = &random});
}

void SoundFXReactiveAsset::Play(Vec2 position) const {
    // Does nothing while no effect is bound.
    if (const std::shared_ptr<ISoundFX>& soundFx = Value()) (void)soundFx->Play(position);
}

void SoundFXReactiveAsset::ResetValue() {
    // The replaced value ends after the new one is in place, as with every asset.
    std::optional<rx::Property<std::shared_ptr<ISoundFX>>> replaced = std::move(value_);
    value_.emplace(nullptr);
}

void SoundFXReactiveAsset::OnBound(const dependency_injection::BoundValue& value) {
    value_->Set(value.As<ISoundFX>());
}

}  // namespace px::audio
