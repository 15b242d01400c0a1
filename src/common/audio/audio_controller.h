#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/ticks/composite_tickable.h"
#include "common/ticks/tickable.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/app/frame_time.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/math/rect.h"
#include "engine/preferences/preferences.h"

namespace px::audio {

class AudioController;
class AudioSourceFactory;
class DisposablePlayback;

// What one play asks of the audio controller. The playback keeps its own copy.
struct OnPlaySFXData {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    // The mixer group it plays through; none plays it unscaled by the volume settings.
    AudioGroup* channel = nullptr;
    Vec2 position{0, 0};
    // Seconds over which a stopped or ended sound fades away; 0 stops it at once.
    float fadeOutDuration = 0;
    // A looping sound plays until its handle is disposed.
    bool isLoop = false;
    // Another tick source that drives the playback besides the game's ticks; none for only those.
    std::shared_ptr<ticks::CompositeTickable> timeModifier;
};

// Stops one playing sound. Not RAII: the sound plays on until Dispose or its own end. Disposing again, after the
// sound has ended, or an empty handle does nothing.
class PlaybackHandle {
public:
    PlaybackHandle() = default;

    void Dispose();
    // Whether the sound is still playing and not yet fading out.
    bool IsPlaying() const;
    // False for the handle of a sound that was not played at all.
    explicit operator bool() const { return !playback_.expired(); }

private:
    friend class AudioController;
    PlaybackHandle(std::weak_ptr<DisposablePlayback> playback, uint64_t generation)
        : playback_(std::move(playback)), generation_(generation) {}

    std::weak_ptr<DisposablePlayback> playback_;
    uint64_t generation_ = 0;
};

// The one service through which every sound plays, and the keeper of the two volume settings.
class IAudioController {
public:
    virtual ~IAudioController() = default;

    // Linear, 0..1.
    virtual const rx::ReadOnlyProperty<float>& GameSFXVolume() const = 0;
    virtual const rx::ReadOnlyProperty<float>& MusicSFXVolume() const = 0;
    virtual void SetGameSFXVolume(float volume) = 0;
    virtual void SetMusicSFXVolume(float volume) = 0;
    virtual PlaybackHandle PlaySoundFX(const OnPlaySFXData& data) = 0;
};

// Plays sounds on pooled sources, counts each down on the tick time it is given (so sounds pause while the game's
// time stands still) and fades them out before giving their source back. The volumes live in the preferences and
// in the mixer parameters of the same names.
class AudioController final : public IAudioController,
                              public initializables::IInitializable,
                              public dependency_injection::IDisposable,
                              public std::enable_shared_from_this<AudioController> {
public:
    static constexpr int32_t MaxAudioSources = 500;
    // What the mixer receives for a volume of exactly 0.
    static constexpr float MutedDecibels = -144.0f;

    struct Settings {
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<AudioDevice> device;
        std::shared_ptr<AudioSourceFactory> audioSourceFactory;
        // The game's tick composite, ticked with the game-speed-scaled delta.
        std::shared_ptr<ticks::CompositeTickable> tickables;
        // The engine's frame clock, which fade-outs run on; it must outlive the controller.
        const app::FrameTime* frameTime = nullptr;
        // Fires when the output changed (another device); the stored volumes are then applied again.
        rx::Observable<rx::Unit> audioConfigurationChanged;
    };

    // Throws std::invalid_argument when a member other than the notification is missing.
    explicit AudioController(Settings settings);
    ~AudioController() override;

    const rx::ReadOnlyProperty<float>& GameSFXVolume() const override { return gameSFXVolume_; }
    const rx::ReadOnlyProperty<float>& MusicSFXVolume() const override { return musicSFXVolume_; }
    // Each sets the mixer parameter, stores the value in the preferences and saves them.
    void SetGameSFXVolume(float volume) override;
    void SetMusicSFXVolume(float volume) override;
    // An empty handle, with a warning the first time, while more than MaxAudioSources sources exist and none is
    // idle.
    PlaybackHandle PlaySoundFX(const OnPlaySFXData& data) override;

    // Applies the stored volumes and follows the configuration notification.
    void Initialize() override;
    void Dispose() override;

    // 20·log10(volume), or MutedDecibels for 0 and below.
    static float VolumeToDecibels(float volume);

private:
    friend class DisposablePlayback;

    void ApplyVolume(std::string_view key, float volume, rx::Property<float>& property, bool store);
    void SaveVolume(std::string_view key, float volume);
    void Stop(const std::shared_ptr<DisposablePlayback>& playback);
    void Finish(const std::shared_ptr<DisposablePlayback>& playback);
    tasks::Task<> FadeOut(std::shared_ptr<DisposablePlayback> playback);

    Settings settings_;
    rx::Property<float> gameSFXVolume_{1.0f};
    rx::Property<float> musicSFXVolume_{1.0f};
    std::vector<std::shared_ptr<DisposablePlayback>> disposablePlaybacks_;
    std::vector<std::shared_ptr<DisposablePlayback>> active_;
    bool hasShownTooManyAudioSourcesWarning_ = false;
    rx::Subscription configurationSubscription_;
    tasks::Scope scope_;
};

// One playing sound, ticked by the game's tick composite (and by the data's time modifier). Pooled by the
// controller; each use has a new generation so that a stale handle cannot stop a later sound.
class DisposablePlayback final : public ticks::ITickable, public std::enable_shared_from_this<DisposablePlayback> {
public:
    explicit DisposablePlayback(std::weak_ptr<AudioController> owner) : owner_(std::move(owner)) {}

    void Tick(float deltaTimeInSeconds) override;
    // Stops this generation's sound; does nothing for another generation or a sound already stopping.
    void Dispose(uint64_t generation);

    uint64_t Generation() const { return generation_; }
    bool IsPlaying() const { return state_ == State::Playing; }

private:
    friend class AudioController;
    enum class State : uint8_t { Idle, Playing, FadingOut };

    std::weak_ptr<AudioController> owner_;
    std::unique_ptr<AudioSource> audioSource_;
    OnPlaySFXData data_;
    float timeUntilDisposal_ = 0;
    float previousDeltaTime_ = 0;
    uint64_t generation_ = 0;
    State state_ = State::Idle;
};

// The slot that hands the audio controller to scene components.
using AudioControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IAudioController>>;

}  // namespace px::audio
