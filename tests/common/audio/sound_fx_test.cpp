/*
 * Checks how a sound effect turns its configurations into play requests: the values it fills in,
 * the random draws, the minimum time between plays, and the asset that forwards to a bound effect.
 * A recording controller takes the place of the real one, so each accepted play shows up as one
 * entry in its list and a refused play leaves no trace. The tests move time by writing to the
 * fixture's frame time directly.
 */
#include "common/audio/sound_fx.h"

#include <gtest/gtest.h>

#include "common/audio/audio_fixture.h"

namespace px::audio {
namespace {

// Records what each play asks for, and plays nothing.
class RecordingAudio final : public IAudioController {
public:
    const rx::ReadOnlyProperty<float>& GameSFXVolume() const override { return volume_; }
    const rx::ReadOnlyProperty<float>& MusicSFXVolume() const override { return volume_; }
    void SetGameSFXVolume(float) override {}
    void SetMusicSFXVolume(float) override {}
    PlaybackHandle PlaySoundFX(const OnPlaySFXData& data) override {
        played.push_back(data);
        return {};
    }
    std::vector<OnPlaySFXData> played;

private:
    // One property serves both volumes and stays at 1, since the setters above do nothing.
    rx::Property<float> volume_{1.0f};
};

class SoundFXTest : public ::testing::Test {
protected:
    // The effect gets pointers to time and random, not copies. A test can therefore change
    // time.time after this call and the effect will see it, but the effect must not outlive the
    // fixture.
    SoundFX Make(std::vector<SoundFXConfig> configs) {
        return SoundFX(
            {.configs = std::move(configs), .audioController = audio, .frameTime = &time, .random = &random});
    }

    testing::AudioFixture fixture;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    app::FrameTime time;
    Random random{7};
    // Two separate clip objects: the tests tell which one was drawn by comparing pointers. They
    // are made from the fixture, so it has to be declared first.
    std::shared_ptr<const AudioClip> low = fixture.Clip(0.1);
    std::shared_ptr<const AudioClip> high = fixture.Clip(0.2);
};

TEST_F(SoundFXTest, FillsThePlayFromTheConfigurationAndDrawsWithinItsBounds) {
    AudioGroup* music = fixture.device->Mixer().Find("Music");
    auto modifier = std::make_shared<ticks::CompositeTickable>();
    auto modifierAsset = std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<ticks::CompositeTickable>>>();
    modifierAsset->SetValue(modifier);
    // Sets nothing but the clip, so the volume and pitch of 1 and the null modifier expected below
    // come from the configuration's defaults.
    SoundFX plain = Make({{.clips = {low}}});
    SoundFX ranged = Make({{.channel = music,
                            .maxPitch = 1.5f,
                            .minPitch = 0.5f,
                            .maxVolume = 0.8f,
                            .minVolume = 0.2f,
                            .fadeOutDuration = 2,
                            .isLoop = true,
                            .clips = {low, high},
                            .timeModifier = modifierAsset}});

    (void)plain.Play({3, 4});
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].volume, 1.0f);
    EXPECT_EQ(audio->played[0].pitch, 1.0f);
    EXPECT_EQ(audio->played[0].position, Vec2(3, 4));
    EXPECT_EQ(audio->played[0].timeModifier, nullptr);

    // Were both clips equally likely, 40 draws would miss one of them with a chance of about 2 in
    // 2^40, and the fixed seed keeps the draws the same from run to run.
    int lows = 0;
    for (int i = 0; i < 40; ++i) {
        (void)ranged.Play();
        // This reference is good only until the next play, as push_back may move the vector's
        // contents.
        const OnPlaySFXData& data = audio->played.back();
        EXPECT_GE(data.volume, 0.2f);
        EXPECT_LE(data.volume, 0.8f);
        EXPECT_GE(data.pitch, 0.5f);
        EXPECT_LE(data.pitch, 1.5f);
        EXPECT_EQ(data.channel, music);
        EXPECT_TRUE(data.isLoop);
        EXPECT_EQ(data.fadeOutDuration, 2.0f);
        EXPECT_EQ(data.timeModifier, modifier);
        lows += data.clip == low ? 1 : 0;
    }
    EXPECT_GT(lows, 0);
    EXPECT_LT(lows, 40) << "both clips are drawn";
}

TEST_F(SoundFXTest, APlayTooSoonAfterTheLastIsDroppedWithoutMovingTheLastPlayTime) {
    SoundFX sound = Make({{.clips = {low}, .minTimeBetweenPlays = 0.5f}});
    // Had the refused play at 0.3 counted, the one at 0.65 would be refused too.
    const double times[] = {0.1, 0.3, 0.55, 0.65, 0.9, 1.2};
    // Traced with the 0.5 s limit: 0.1 plays, although it is less than 0.5 s from zero. 0.3 and
    // 0.55 come 0.2 and 0.45 s after it and are refused. 0.65 comes 0.55 s after it and plays, 0.9
    // is only 0.25 s after that, and 1.2 is 0.55 s after it and plays.
    const size_t playedAfter[] = {1, 1, 1, 2, 2, 3};
    for (size_t i = 0; i < std::size(times); ++i) {
        SCOPED_TRACE(times[i]);
        time.time = times[i];
        (void)sound.Play();
        EXPECT_EQ(audio->played.size(), playedAfter[i]);
    }
}

TEST_F(SoundFXTest, TheWaitTestUsesTheDrawnConfiguration) {
    SoundFX sound = Make({{.clips = {low}}, {.clips = {high}, .minTimeBetweenPlays = 100}});
    // The plays fall at 1 to 40 s, so no gap ever reaches 100 s. The high clip can be heard only
    // if it is drawn for the very first play, hence at most one and not none.
    time.time = 1;
    int lows = 0;
    int highs = 0;
    for (int i = 0; i < 40; ++i) {
        (void)sound.Play();
        time.time += 1;
    }
    for (const OnPlaySFXData& data : audio->played) (data.clip == low ? lows : highs)++;
    // The effect keeps one last play time: the patient configuration never gets its 100 s, the other always plays.
    EXPECT_LE(highs, 1);
    EXPECT_GT(lows, 10);
}

TEST_F(SoundFXTest, TheAssetPlaysThroughTheEffectBoundToIt) {
    SoundFXReactiveAsset asset({.id = "Tap", .configs = {{.clips = {low}}}});
    asset.Play();
    EXPECT_TRUE(audio->played.empty()) << "nothing bound yet";
    // Building the effect does not bind it: the asset plays through it only once OnBound has
    // handed it over. It is bound as ISoundFX, the type that ValueType reports.
    std::shared_ptr<SoundFX> sound = asset.ToSoundFX(audio, time, random);
    asset.OnBound(dependency_injection::BoundValue::From<ISoundFX>(sound));
    asset.Play({1, 2});
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].position, Vec2(1, 2));
    EXPECT_EQ(asset.ValueType(), dependency_injection::TypeId::Of<ISoundFX>());
}

}  // namespace
}  // namespace px::audio
