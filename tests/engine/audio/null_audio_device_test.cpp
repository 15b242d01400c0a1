/*
 * Checks how an audio device keeps its clips and sources: lengths worked out from sample counts,
 * refused formats, loading through a given decoder, and a source's play state and gain. The clips
 * are built in memory at 8,000 frames a second, so no sound file is read.
 */
#include "engine/audio/null_audio_device.h"

#include <gtest/gtest.h>

namespace px::audio {
namespace {

PcmData Silence(int channels, size_t frames) {
    // One zero sample per channel in each frame: 16,000 stereo frames take 32,000 samples and last
    // 2 seconds.
    return {.sampleRate = 8'000, .channels = channels, .samples = std::vector<int16_t>(frames * channels)};
}

TEST(NullAudioDeviceTest, ClipsKnowTheirLength) {
    NullAudioDevice device;
    EXPECT_DOUBLE_EQ(device.CreateClip(Silence(1, 4'000))->Length(), 0.5);
    const auto stereo = device.CreateClip(Silence(2, 16'000));
    EXPECT_DOUBLE_EQ(stereo->Length(), 2.0);
    EXPECT_EQ(stereo->Frames(), 16'000u);
}

TEST(NullAudioDeviceTest, RefusesSamplesThatDoNotFitTheirFormat) {
    NullAudioDevice device;
    // A rate of zero, a channel count that is not accepted, and three samples, which do not divide
    // into stereo frames.
    for (PcmData pcm : {PcmData{.sampleRate = 0}, PcmData{.channels = 3},
                        PcmData{.channels = 2, .samples = std::vector<int16_t>(3)}}) {
        EXPECT_THROW(device.CreateClip(pcm), AudioError);
    }
    // This device was given no decoder, so it has no way to turn a file into samples.
    EXPECT_THROW(device.LoadClip("any.wav"), AudioError);
}

TEST(NullAudioDeviceTest, LoadsClipsThroughItsDecoder) {
    NullAudioDevice device(
        [](const std::filesystem::path& file) { return Silence(1, file == "long.wav" ? 16'000 : 800); });
    EXPECT_DOUBLE_EQ(device.LoadClip("long.wav")->Length(), 2.0);
}

TEST(NullAudioDeviceTest, SourcesKeepTheirStateAndSettings) {
    NullAudioDevice device;
    auto source = device.CreateSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play without a clip";

    source->SetClip(device.CreateClip(Silence(1, 800)));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    EXPECT_FALSE(source->IsPlaying()) << "only a paused source resumes";

    // Playing again first, so that the change of clip is what stops it.
    source->Play();
    source->SetClip(nullptr);
    EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the source";

    source->SetVolume(0.5f);
    source->SetPitch(-2.0f);
    source->SetLoop(true);
    source->SetGroup(device.Mixer().Find("SFX"));
    device.Mixer().SetParameter("SFXVolume", -6.0206f);
    // A negative pitch is raised to 0.
    EXPECT_EQ(source->Pitch(), 0.0f);
    EXPECT_TRUE(source->Loop());
    // The source's 0.5 times about 0.5 from SFX. The group's volume changed after the source
    // joined it, so the gain follows the mixer.
    EXPECT_NEAR(source->Gain(), 0.25f, 1e-4f);
    device.Mixer().SetParameter("MasterVolume", -80.0f);
    EXPECT_EQ(source->Gain(), 0.0f);
}

}  // namespace
}  // namespace px::audio
