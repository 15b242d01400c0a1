/*
 * Tests audio playback by letting a loopback device render into a buffer and measuring the
 * samples. Sound moves forward only as samples are rendered, so Peak is both the measuring tool
 * and the clock by which sources play, fade and finish. Where no loopback device can be opened,
 * the tests are skipped.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/audio/openal_device.h"

namespace px::audio {
namespace {

constexpr int Rate = 44'100;
constexpr size_t ChunkFrames = Rate / 100;  // 10 ms

PcmData Tone(double seconds) {
    PcmData pcm{.sampleRate = Rate, .channels = 1};
    pcm.samples.resize(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<int16_t>(12'000 * std::sin(2 * std::numbers::pi * 440 * i / Rate));
    }
    return pcm;
}

// Renders through the device itself, so these tests hear what a player would.
class OpenAlLoopbackTest : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, so the bodies use device_ without a null
    // check.
    void SetUp() override {
        device_ = OpenAlDevice::OpenLoopback(Rate);
        if (device_ == nullptr) GTEST_SKIP() << "OpenAL offers no loopback device here";
    }

    // The loudest sample of the next `frames` frames.
    float Peak(size_t frames = 4 * ChunkFrames) {
        std::vector<float> samples(frames * 2);
        device_->Render(samples);
        float peak = 0.0f;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // 10 ms chunks rendered until the source stops.
    int ChunksUntilStopped(AudioSource& source) {
        int chunks = 0;
        // The cap ends the loop after 1000 chunks, 10 s of sound, should the source never stop.
        while (source.IsPlaying() && chunks < 1'000) {
            Peak(ChunkFrames);
            ++chunks;
        }
        return chunks;
    }

    std::unique_ptr<AudioSource> Source(double seconds) {
        auto source = device_->CreateSource();
        source->SetClip(device_->CreateClip(Tone(seconds)));
        return source;
    }

    std::unique_ptr<OpenAlDevice> device_;
};

TEST_F(OpenAlLoopbackTest, APlayingSourceIsHeardAndAPausedOneIsSilent) {
    EXPECT_LT(Peak(), 1e-4f) << "silence before anything plays";
    auto source = Source(1.0);
    source->Play();
    EXPECT_GT(Peak(), 0.1f);
    const double playedTo = source->Time();
    EXPECT_GT(playedTo, 0.0);

    source->Pause();
    Peak(ChunkFrames);  // lets a click-free fade end
    EXPECT_LT(Peak(), 1e-4f);
    EXPECT_TRUE(source->IsPaused());

    source->Resume();
    EXPECT_GT(Peak(), 0.1f);
    EXPECT_GT(source->Time(), playedTo);
    source->Stop();
    Peak(ChunkFrames);
    EXPECT_LT(Peak(), 1e-4f);
}

TEST_F(OpenAlLoopbackTest, PitchChangesHowLongAClipPlays) {
    auto normal = Source(0.4);
    normal->Play();
    const int normalChunks = ChunksUntilStopped(*normal);

    auto doubled = Source(0.4);
    doubled->SetPitch(2.0f);
    doubled->Play();
    const int doubledChunks = ChunksUntilStopped(*doubled);

    // 0.4 s is 40 chunks of 10 ms, and double pitch plays the same clip in 20.
    EXPECT_NEAR(normalChunks, 40, 3);
    EXPECT_NEAR(doubledChunks, 20, 3);
}

TEST_F(OpenAlLoopbackTest, ASilentGroupSilencesItsSourcesWhilePlaying) {
    auto source = Source(2.0);
    source->SetGroup(device_->Mixer().Find("SFX"));
    source->Play();
    EXPECT_GT(Peak(), 0.1f);

    device_->Mixer().SetParameter("SFXVolume", -80.0f);
    // Rendered and thrown away, so that sound still fading out is not measured.
    Peak(ChunkFrames);
    EXPECT_LT(Peak(), 1e-4f);

    // The group is back at 0 before the master is lowered, so the silence that follows can only
    // come from the master.
    device_->Mixer().SetParameter("SFXVolume", 0.0f);
    device_->Mixer().Master().SetVolume(-80.0f);
    Peak(ChunkFrames);
    EXPECT_LT(Peak(), 1e-4f) << "the parent silences its children";

    device_->Mixer().Master().SetVolume(0.0f);
    EXPECT_GT(Peak(), 0.1f);
}

TEST_F(OpenAlLoopbackTest, FinishedOneShotsGiveTheirVoicesBack) {
    auto first = Source(0.05);
    auto second = Source(0.05);
    first->Play();
    second->Play();
    EXPECT_EQ(device_->VoicesMade(), 2u);
    // Renders 200 ms, past the end of both 50 ms clips, and Update then frees their voices for the
    // next two sources.
    Peak(Rate / 5);
    device_->Update();

    auto looping = Source(0.05);
    looping->SetLoop(true);
    looping->Play();
    auto another = Source(0.05);
    another->Play();
    EXPECT_EQ(device_->VoicesMade(), 2u) << "both reuse the finished voices";

    Peak(Rate / 5);
    device_->Update();
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_FALSE(another->IsPlaying());
    EXPECT_EQ(another->Time(), 0.0);
}

TEST_F(OpenAlLoopbackTest, SourcesAndClipsMayOutliveTheDevice) {
    auto source = Source(0.5);
    source->Play();
    device_.reset();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
}

TEST_F(OpenAlLoopbackTest, RefusesAClipOfAnotherDevice) {
    auto other = OpenAlDevice::OpenLoopback(Rate);
    ASSERT_NE(other, nullptr);
    auto source = device_->CreateSource();
    // A clip belongs to the device that made it. Setting a foreign one does not throw; the source
    // just does not play.
    source->SetClip(other->CreateClip(Tone(0.5)));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace px::audio
