#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/audio/audio_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/ticks/composite_tickable.h"
#include "core/random/random.h"
#include "core/rx/property.h"
#include "engine/app/frame_time.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/math/rect.h"

namespace px::audio {

// One way an effect may sound; each play draws a clip, a volume and a pitch from it.
struct SoundFXConfig {
    AudioGroup* channel = nullptr;
    float maxPitch = 1;
    float minPitch = 1;
    float maxVolume = 1;
    float minVolume = 1;
    float fadeOutDuration = 0;
    bool isLoop = false;
    std::vector<std::shared_ptr<const AudioClip>> clips;
    // An extra tick source for the playbacks; none for only the game's ticks.
    std::shared_ptr<reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<ticks::CompositeTickable>>> timeModifier;
    // Seconds of engine time that must pass between two plays of the effect.
    float minTimeBetweenPlays = 0;
};

// A named sound any presenter or controller plays with one call. The handle stops it, with its fade-out.
class ISoundFX {
public:
    virtual ~ISoundFX() = default;
    virtual PlaybackHandle Play(Vec2 position) = 0;
    PlaybackHandle Play() { return Play({0, 0}); }
};

class SoundFX final : public ISoundFX {
public:
    struct Settings {
        std::vector<SoundFXConfig> configs;
        std::shared_ptr<IAudioController> audioController;
        // The engine's frame clock for the least time between plays; it must outlive the effect.
        const app::FrameTime* frameTime = nullptr;
        // Where the draws come from; it must outlive the effect.
        Random* random = nullptr;
    };

    // Throws std::invalid_argument without a controller, a clock or a random source.
    explicit SoundFX(Settings settings);

    using ISoundFX::Play;
    // An empty handle, changing nothing, when the drawn configuration was played too recently or has no clip.
    PlaybackHandle Play(Vec2 position) override;

private:
    Settings settings_;
    OnPlaySFXData soundFxData_;
    // None until the first accepted play, so that an early play is never refused.
    std::optional<double> lastPlayTime_;
};

// The authored slot of one sound effect: its configurations, and as its value the effect made from them at
// start-up (see ToSoundFX), which the container binds under ISoundFX and the asset's id.
class SoundFXReactiveAsset final : public reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<ISoundFX>> {
public:
    struct Settings {
        std::string id;
        std::vector<SoundFXConfig> configs;
    };

    explicit SoundFXReactiveAsset(Settings settings);

    const std::vector<SoundFXConfig>& Configs() const { return configs_; }
    std::shared_ptr<SoundFX> ToSoundFX(std::shared_ptr<IAudioController> audioController,
                                       const app::FrameTime& frameTime, Random& random) const;

    // Play through the current value; nothing when there is none. The handle is dropped.
    void Play() const { Play({0, 0}); }
    void Play(Vec2 position) const;

    const std::shared_ptr<ISoundFX>& Value() const override { return value_->Value(); }
    bool HasValue() const override { return true; }
    rx::Subscription SubscribeObserver(rx::Observer<std::shared_ptr<ISoundFX>> observer) const override {
        return value_->SubscribeObserver(std::move(observer));
    }
    void ResetValue() override;
    bool HasDefaultValue() const override { return false; }
    void OnBound(const dependency_injection::BoundValue& value) override;

private:
    std::vector<SoundFXConfig> configs_;
    std::optional<rx::Property<std::shared_ptr<ISoundFX>>> value_;
};

}  // namespace px::audio
