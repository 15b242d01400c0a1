/*
 * Supplies the surroundings in which audio tests run: a log that keeps warnings, a device that
 * makes no sound but remembers its sources, and a fixture that joins them to an engine on a
 * simulated clock. A test makes a controller and clips through the fixture and moves time in two
 * separate ways: Frame advances the engine, and ticking the composite advances playback.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/audio/audio_controller.h"
#include "common/audio/audio_source_factory.h"
#include "common/ticks/composite_tickable.h"
#include "core/log/log.h"
#include "core/time/time_span.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/preferences/preferences.h"

namespace px::audio::testing {

class WarningLog final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        // The text is copied into a string, because the view need not stay valid after the call.
        // Lower levels are dropped, so a test can count the warnings and errors alone.
        if (level >= LogLevel::Warning) messages.emplace_back(message);
    }
    std::vector<std::string> messages;
};

// A silent device that remembers the sources it made, so that a test can watch the one a sound plays on.
class RecordingDevice final : public AudioDevice {
public:
    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& wavFile) override {
        return inner_.LoadClip(wavFile);
    }
    std::shared_ptr<const AudioClip> CreateClip(const PcmData& pcm) override { return inner_.CreateClip(pcm); }
    std::unique_ptr<AudioSource> CreateSource() override {
        std::unique_ptr<AudioSource> source = inner_.CreateSource();
        created.push_back(source.get());
        return source;
    }
    AudioMixer& Mixer() override { return inner_.Mixer(); }
    void Update() override {}

    // Holds sources in order of creation without owning them. An entry dangles once the owner
    // destroys its source, and a pooled source that is used again is not added a second time.
    std::vector<AudioSource*> created;

private:
    NullAudioDevice inner_;
};

// An engine on a simulated clock, a silent device, preferences in memory and a tick composite the test drives.
struct AudioFixture {
    // Members are built from top to bottom and the later ones use the earlier: the engine needs
    // clock and log, the preferences need files, and the factory needs the device. Keep this
    // order.
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::shared_ptr<WarningLog> log = std::make_shared<WarningLog>();
    app::Engine engine{{.clock = clock, .logger = log}};
    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>(files, "prefs.json");
    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
    // With 0 the pool starts empty, so created.at(0) is the source of the first sound a test
    // plays.
    std::shared_ptr<AudioSourceFactory> factory = std::make_shared<AudioSourceFactory>(device, 0);
    std::shared_ptr<ticks::CompositeTickable> ticks = std::make_shared<ticks::CompositeTickable>();

    // Initialize is left to the caller. The controller holds a plain pointer to the engine's time
    // and must not outlive the fixture.
    std::shared_ptr<AudioController> MakeController() {
        return std::make_shared<AudioController>(AudioController::Settings{.preferences = preferences,
                                                                           .device = device,
                                                                           .audioSourceFactory = factory,
                                                                           .tickables = ticks,
                                                                           .frameTime = &engine.Time()});
    }
    // A clip of the given length at 1000 frames a second.
    std::shared_ptr<const AudioClip> Clip(double seconds) {
        // One channel means one sample per frame, so 2.0 s becomes 2000 zero samples. A fraction
        // of a sample is cut off.
        return device->CreateClip({.sampleRate = 1000,
                                   .channels = 1,
                                   .samples = std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0)});
    }
    void Frame() {
        // The clock moves first so that the step sees 1/60 s of elapsed time. The tick composite
        // is left alone.
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine.Step({});
    }
};

}  // namespace px::audio::testing
