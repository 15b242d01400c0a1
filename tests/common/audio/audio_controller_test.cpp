/*
 * Checks the audio controller and its source factory on a silent device, with time moved by hand.
 * Volumes are followed from the setter to the mixer, the stored preferences and the listeners.
 * Sounds are followed from PlaySoundFX, which borrows a source from the factory, to the moment
 * that source returns to the pool. Two clocks matter: playback length counts in the ticks a test
 * sends, while a fade-out runs on engine frames.
 */
#include "common/audio/audio_controller.h"

#include <gtest/gtest.h>

#include "common/audio/audio_fixture.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"

namespace px::audio {
namespace {

class AudioControllerTest : public ::testing::Test {
protected:
    AudioGroup& Sfx() const { return *fixture.device->Mixer().Find("SFX"); }

    testing::AudioFixture fixture;
};

TEST_F(AudioControllerTest, VolumesGoToTheMixerInDecibelsAndPersist) {
    struct Case {
        float volume;
        float decibels;
    };
    // Decibels are 20 * log10(volume), so 0.5 gives -6.0206. The logarithm has no finite value at
    // 0, where -144 is used instead. Neighbouring volumes differ, so every step of the loop is a
    // real change.
    const Case cases[] = {{0.0f, -144.0f}, {1.0f, 0.0f}, {0.5f, -6.0206f}};
    auto audio = fixture.MakeController();
    float storedWhenAnnounced = -1;
    // Reads the preference inside the notification, which shows whether it was already written
    // when listeners heard of the change.
    rx::Subscription watch = audio->GameSFXVolume().Subscribe(
        [&](float) { storedWhenAnnounced = fixture.preferences->GetFloat("SFXVolume", -1); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        audio->SetGameSFXVolume(c.volume);
        EXPECT_EQ(storedWhenAnnounced, c.volume) << "stored before it is announced";
        audio->SetMusicSFXVolume(c.volume);
        EXPECT_NEAR(fixture.device->Mixer().Parameter("SFXVolume"), c.decibels, 1e-3);
        EXPECT_NEAR(fixture.device->Mixer().Parameter("MusicVolume"), c.decibels, 1e-3);
        EXPECT_EQ(audio->GameSFXVolume().Value(), c.volume);
        EXPECT_EQ(audio->MusicSFXVolume().Value(), c.volume);
        // A second Preferences object on the same file system sees only what was written to the
        // file.
        Preferences reloaded(fixture.files, "prefs.json");
        EXPECT_EQ(reloaded.GetFloat("SFXVolume", -1), c.volume) << "saved, not only kept in memory";
        EXPECT_EQ(reloaded.GetFloat("MusicVolume", -1), c.volume);
    }
}

TEST_F(AudioControllerTest, InitializeAppliesTheStoredVolumesAndReappliesThemWhenTheOutputChanges) {
    rx::Subject<rx::Unit> outputChanged;
    auto settings = AudioController::Settings{.preferences = fixture.preferences,
                                              .device = fixture.device,
                                              .audioSourceFactory = fixture.factory,
                                              .tickables = fixture.ticks,
                                              .frameTime = &fixture.engine.Time(),
                                              .audioConfigurationChanged = outputChanged.AsObservable()};
    {
        auto fresh = std::make_shared<AudioController>(settings);
        fresh->Initialize();
        EXPECT_EQ(fresh->GameSFXVolume().Value(), 1.0f);
        EXPECT_EQ(fresh->MusicSFXVolume().Value(), 1.0f);
        fresh->Dispose();
    }

    fixture.preferences->SetFloat("MusicVolume", 0.0f);
    auto audio = std::make_shared<AudioController>(settings);
    audio->Initialize();
    EXPECT_EQ(audio->MusicSFXVolume().Value(), 0.0f);
    EXPECT_EQ(fixture.device->Mixer().Parameter("MusicVolume"), -144.0f);

    // Overwrites the mixer value behind the controller's back, so that only a reapplication of the
    // stored volume can bring -144 back.
    fixture.device->Mixer().SetParameter("MusicVolume", 0.0f);
    outputChanged.OnNext({});
    EXPECT_EQ(fixture.device->Mixer().Parameter("MusicVolume"), -144.0f);

    audio->Dispose();
    fixture.device->Mixer().SetParameter("MusicVolume", 0.0f);
    outputChanged.OnNext({});
    EXPECT_EQ(fixture.device->Mixer().Parameter("MusicVolume"), 0.0f) << "no longer listening";
}

TEST_F(AudioControllerTest, APlaybackCountsDownOnTickTimeAndGivesItsSourceBack) {
    auto audio = fixture.MakeController();
    // With an empty pool the factory has to create a source, which the device records as its
    // first.
    PlaybackHandle handle = audio->PlaySoundFX({.clip = fixture.Clip(2.0), .volume = 0.5f, .channel = &Sfx()});
    ASSERT_TRUE(handle.IsPlaying());
    AudioSource& source = *fixture.device->created.at(0);
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_EQ(source.Group(), &Sfx());
    EXPECT_FALSE(fixture.factory->HasPooledInstances());

    // At a game speed of 2, 0.125 s frames are 0.25 s ticks: one second of frames plays the whole clip.
    for (int frame = 0; frame < 7; ++frame) fixture.ticks->Tick(0.25f);
    EXPECT_TRUE(handle.IsPlaying());
    fixture.ticks->Tick(0.25f);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(fixture.factory->HasPooledInstances());
    // The finished playback has to leave the tick list as well, or it would go on being ticked.
    EXPECT_EQ(fixture.ticks->Count(), 0u);

    EXPECT_FALSE(source.IsPlaying()) << "stopped before it went back";
    // The pool hands out the same source again. The temporary pointer owns it and destroys it at
    // the end of this statement, so the reference must not be used afterwards.
    EXPECT_EQ(fixture.factory->Create().get(), &source);
}

TEST_F(AudioControllerTest, AStandingTickTimePausesAndTheNextStepResumes) {
    auto audio = fixture.MakeController();
    auto modifier = std::make_shared<ticks::CompositeTickable>();
    // A playback with a time modifier is registered with both the modifier and the controller's
    // own ticks, and either can advance it.
    PlaybackHandle handle = audio->PlaySoundFX({.clip = fixture.Clip(1.0), .isLoop = true, .timeModifier = modifier});
    EXPECT_EQ(modifier->Count(), 1u);
    AudioSource& source = *fixture.device->created.at(0);
    EXPECT_EQ(source.Loop(), true);

    fixture.ticks->Tick(0.1f);
    EXPECT_FALSE(source.IsPaused());
    // A step of zero length is how a stopped clock shows itself; the second one checks that the
    // source stays paused.
    fixture.ticks->Tick(0.0f);
    EXPECT_TRUE(source.IsPaused());
    fixture.ticks->Tick(0.0f);
    EXPECT_TRUE(source.IsPaused());
    modifier->Tick(0.1f);
    EXPECT_TRUE(source.IsPlaying()) << "resumed by the next positive step of either clock";
    // Ten seconds of ticks on a 1 s clip would have ended a sound that doesn't loop.
    for (int i = 0; i < 100; ++i) fixture.ticks->Tick(0.1f);
    EXPECT_TRUE(handle.IsPlaying()) << "a loop plays until its handle is disposed";

    handle.Dispose();
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_EQ(modifier->Count(), 0u);
    EXPECT_EQ(fixture.ticks->Count(), 0u);
}

TEST_F(AudioControllerTest, AFadeOutReachesSilenceAtItsEndAndASecondDisposalIsHarmless) {
    auto audio = fixture.MakeController();
    PlaybackHandle first = audio->PlaySoundFX({.clip = fixture.Clip(0.05), .fadeOutDuration = 0.5f});
    // A copy of the handle refers to the same playback, so the test can dispose it twice.
    PlaybackHandle stale = first;
    first.Dispose();
    EXPECT_FALSE(fixture.factory->HasPooledInstances()) << "fading, not yet back";
    // Three things now compete to return the source: the fade, the end of the clip and the second
    // disposal. Only one may do so, or the pool would hold the same source twice.
    fixture.ticks->Tick(1.0f);  // the clip's own end, while it fades
    stale.Dispose();

    // Forty frames are about 0.67 s, enough for the 0.5 s fade. No ticks are sent here, so the
    // fade must take its time from the engine.
    for (int frame = 0; frame < 40; ++frame) fixture.Frame();
    ASSERT_TRUE(fixture.factory->HasPooledInstances());
    std::unique_ptr<AudioSource> source = fixture.factory->Create();
    EXPECT_EQ(source->Volume(), 0.0f);
    EXPECT_FALSE(fixture.factory->HasPooledInstances()) << "returned once, not twice";
    fixture.factory->ReturnAudioSourceToPool(std::move(source));

    // The record is reused by the next sound; the stale handle must not stop it.
    PlaybackHandle next = audio->PlaySoundFX({.clip = fixture.Clip(5.0)});
    stale.Dispose();
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(AudioControllerTest, AboveTheSourceLimitSoundsAreDroppedWithOneWarning) {
    auto audio = fixture.MakeController();
    std::vector<PlaybackHandle> playing;
    // The bound is inclusive, so MaxAudioSources + 1 looping sounds are requested before the two
    // calls that must be refused. A refused call returns a handle that tests as false.
    for (int i = 0; i <= AudioController::MaxAudioSources; ++i) {
        playing.push_back(audio->PlaySoundFX({.clip = fixture.Clip(0.01), .isLoop = true}));
    }
    EXPECT_FALSE(audio->PlaySoundFX({.clip = fixture.Clip(0.01)}));
    EXPECT_FALSE(audio->PlaySoundFX({.clip = fixture.Clip(0.01)}));
    EXPECT_EQ(fixture.log->messages.size(), 1u);

    // Without a fade-out the disposal gives the source back at once, so the next sound needs no
    // new one.
    playing.front().Dispose();
    EXPECT_TRUE(audio->PlaySoundFX({.clip = fixture.Clip(0.01)})) << "an idle source plays again";
}

}  // namespace
}  // namespace px::audio

namespace px::audio {
namespace {

TEST(AudioSourceFactoryTest, WarmsUpOverFiveFramesAndLendsSparesFirst) {
    testing::AudioFixture fixture;
    // Uses the default warm-up amount, unlike the fixture's own factory, which is built with 0.
    AudioSourceFactory factory(fixture.device);
    factory.Initialize();
    std::vector<int32_t> amounts{factory.Amount()};
    for (int frame = 0; frame < 6; ++frame) {
        fixture.Frame();
        amounts.push_back(factory.Amount());
    }
    // Four sources exist right after Initialize and each frame adds four more, up to 20 after the
    // fourth frame. The two frames after that add nothing.
    EXPECT_EQ(amounts, (std::vector<int32_t>{4, 8, 12, 16, 20, 20, 20}));
    std::unique_ptr<AudioSource> lent = factory.Create();
    // Amount includes sources that are lent out, so it stays at 20 here and would be 21 had a new
    // one been made.
    EXPECT_EQ(factory.Amount(), 20) << "a spare, not a new one";
    factory.Dispose();
    EXPECT_FALSE(factory.HasPooledInstances());
}

}  // namespace
}  // namespace px::audio
