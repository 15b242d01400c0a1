/*
 * Plays a short tone through the real audio controller on an OpenAL loopback device and measures
 * the rendered samples, so the settings switches are judged by what would be heard. AudioRun
 * builds the whole chain, from device and controller to two sounds and two toggles in a scene, and
 * its Hear method plays one sound and returns its peak. The test flips the switches, ends the run,
 * then builds a second run over the same in-memory files to show that the choice was stored.
 * Without a loopback device the test is skipped.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "common/audio/audio_controller.h"
#include "common/audio/audio_source_factory.h"
#include "common/audio/audio_toggles.h"
#include "common/audio/sound_fx.h"
#include "common/ticks/composite_tickable.h"
#include "core/random/random.h"
#include "core/time/time_span.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/files/memory_file_system.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "platform/audio/openal_device.h"

namespace px::audio {
namespace {

constexpr int Rate = 44'100;

// A mono 440 Hz sine. Its length is seconds × Rate, so 0.5 s gives 22,050 samples. The amplitude
// of 12,000 is about 0.37 of the int16 range, well above Audible and short of clipping.
PcmData Tone(double seconds) {
    PcmData pcm{.sampleRate = Rate, .channels = 1};
    pcm.samples.resize(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<int16_t>(12'000 * std::sin(2 * std::numbers::pi * 440 * i / Rate));
    }
    return pcm;
}

// One run of the game's audio on a loopback device: the controller, an effect on the effects group, the music on
// the music group, and the settings pop-up's two switches. The preferences outlive it, as they outlive a run.
struct AudioRun {
    explicit AudioRun(std::shared_ptr<Preferences> preferences) {
        std::unique_ptr<OpenAlDevice> opened = OpenAlDevice::OpenLoopback(Rate);
        // An early return leaves device, controller, sounds and toggles null, so a caller must
        // check device before it uses anything else.
        if (!opened) return;
        device = std::move(opened);
        // device holds the base type, so the cast gets back to the type that has Render. The raw
        // pointer captured below stays valid because device shares ownership for the life of the
        // run.
        auto* loopback = static_cast<OpenAlDevice*>(device.get());
        render = [loopback](std::span<float> samples) { loopback->Render(samples); };
        controller = std::make_shared<AudioController>(
            AudioController::Settings{.preferences = std::move(preferences),
                                      .device = device,
                                      .audioSourceFactory = std::make_shared<AudioSourceFactory>(device, 4),
                                      .tickables = ticks,
                                      .frameTime = &engine.Time()});
        controller->Initialize();
        const std::shared_ptr<const AudioClip> clip = device->CreateClip(Tone(0.5));
        effect = Sound(clip, "SFX", false);
        music = Sound(clip, "Music", true);

        scene::Node& root = engine.Scenes().Kept().CreateRoot("Settings");
        scene::Node& sfxNode = root.AddChild("Sfx");
        sfxToggle = &sfxNode.Add<ui::Toggle>();
        sfxNode.Add<AudioSFXToggle>().Model().Set(controller);
        scene::Node& musicNode = root.AddChild("Music");
        musicToggle = &musicNode.Add<ui::Toggle>();
        musicNode.Add<AudioMusicToggle>().Model().Set(controller);
        engine.Step({});
    }
    ~AudioRun() {
        // The controller is null when no device opened. Disposing it here, in the destructor's
        // body, happens while the device, the engine and the tickables still exist.
        if (controller) controller->Dispose();
    }

    std::shared_ptr<SoundFX> Sound(std::shared_ptr<const AudioClip> clip, std::string_view group, bool loop) {
        return std::make_shared<SoundFX>(SoundFX::Settings{
            .configs = {{.channel = device->Mixer().Find(group), .isLoop = loop, .clips = {std::move(clip)}}},
            .audioController = controller,
            .frameTime = &engine.Time(),
            .random = &random});
    }

    // The loudest sample of the next 40 ms of output.
    float Peak() {
        // Two interleaved channels: 2 × 44,100 / 25 = 3,528 floats, or 1,764 frames, which last 40
        // ms.
        std::vector<float> samples(2 * Rate / 25);
        render(samples);
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    // Plays one sound alone and listens to it.
    float Hear(SoundFX& sound) {
        // The order matters: the peak is taken while the handle is still playing, and only then is
        // the sound stopped and time moved on. The second Peak throws its result away; without it,
        // the tail of an audible sound could be counted in the next call and make a muted group
        // seem to play.
        PlaybackHandle handle = sound.Play();
        const float peak = Peak();
        handle.Dispose();
        ticks->Tick(1.0f);
        engine.Step({});
        Peak();  // what is left of the stopped sound
        return peak;
    }

    // Members are built in this order and destroyed in reverse. The clock must precede the engine
    // that takes it, and the engine and random must precede the sounds, which keep pointers into
    // both.
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    app::Engine engine{{.clock = clock}};
    Random random{7};
    std::shared_ptr<ticks::CompositeTickable> ticks = std::make_shared<ticks::CompositeTickable>();
    std::shared_ptr<AudioDevice> device;
    std::function<void(std::span<float>)> render;
    std::shared_ptr<AudioController> controller;
    std::shared_ptr<SoundFX> effect;
    std::shared_ptr<SoundFX> music;
    // Owned by their scene nodes inside engine, so these pointers are good only as long as the run
    // is.
    ui::Toggle* sfxToggle = nullptr;
    ui::Toggle* musicToggle = nullptr;
};

// The two limits lie far apart, so a group that is merely quieter, say with a peak of 0.01, fails
// either check.
constexpr float Audible = 0.05f;
constexpr float Silent = 1e-4f;

TEST(AudioSwitchesLoopbackTest, EachSwitchSilencesItsOwnGroupAndStaysSoAfterARestart) {
    auto files = std::make_shared<files::MemoryFileSystem>();
    auto preferences = std::make_shared<Preferences>(files, "preferences.json");
    {
        AudioRun run(preferences);
        if (!run.device) GTEST_SKIP() << "OpenAL offers no loopback device here";
        EXPECT_GT(run.Hear(*run.effect), Audible);
        EXPECT_GT(run.Hear(*run.music), Audible);

        run.sfxToggle->SetIsOn(false);
        EXPECT_LT(run.Hear(*run.effect), Silent);
        EXPECT_GT(run.Hear(*run.music), Audible) << "the music is another group";

        run.musicToggle->SetIsOn(false);
        EXPECT_LT(run.Hear(*run.music), Silent);
    }

    // A new run reads the switches back from what the last one stored.
    auto reopened = std::make_shared<Preferences>(files, "preferences.json");
    // Only `files` is shared with the first run's preferences, so the switches can be off here
    // only if their state had already reached the file system.
    AudioRun run(reopened);
    EXPECT_FALSE(run.sfxToggle->IsOn().Value());
    EXPECT_FALSE(run.musicToggle->IsOn().Value());
    EXPECT_LT(run.Hear(*run.effect), Silent);
    EXPECT_LT(run.Hear(*run.music), Silent);

    run.sfxToggle->SetIsOn(true);
    EXPECT_GT(run.Hear(*run.effect), Audible);
    EXPECT_LT(run.Hear(*run.music), Silent);
}

}  // namespace
}  // namespace px::audio
