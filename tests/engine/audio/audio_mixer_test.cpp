/*
 * Checks the mixer's tree of groups: a group's gain is its own volume, turned from decibels into a
 * factor, times the gains of the groups above it. Groups are found by name, and their volumes can
 * also be set through the parameters they expose.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

namespace px::audio {
namespace {

// 10 to the power of -6.0206 / 20 is 0.5.
constexpr float Half = -6.0206f;  // dB

TEST(AudioMixerTest, StartsWithMasterOverMusicAndSfxAtFullVolume) {
    AudioMixer mixer;
    ASSERT_NE(mixer.Find("Music"), nullptr);
    ASSERT_NE(mixer.Find("SFX"), nullptr);
    EXPECT_EQ(mixer.Find("Music")->Parent(), &mixer.Master());
    EXPECT_EQ(mixer.Find("SFX")->Parent(), &mixer.Master());
    EXPECT_EQ(mixer.Find("SFX")->Gain(), 1.0f);
    EXPECT_EQ(mixer.Find("Nothing"), nullptr);
}

TEST(AudioMixerTest, GroupGainIsTheProductOfItsAncestorsGains) {
    int changes = 0;
    AudioMixer mixer([&changes] { ++changes; });
    // Taken before the Add below and read after it, so adding a group must not move the others.
    AudioGroup& sfx = *mixer.Find("SFX");
    AudioGroup& ui = mixer.Add({.name = "UI", .parent = "SFX", .volume = Half});
    mixer.Master().SetVolume(Half);
    EXPECT_TRUE(mixer.SetParameter("SFXVolume", Half));

    // UI, SFX and Master each stand at half: 0.5 * 0.5 * 0.5.
    EXPECT_NEAR(ui.Gain(), 0.125f, 1e-4f);
    EXPECT_NEAR(sfx.Gain(), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer.Find("Music")->Gain(), 0.5f, 1e-4f);
    // One call for each volume set, however many groups it affects, and none for adding UI.
    EXPECT_EQ(changes, 2);

    mixer.Master().SetVolume(-80.0f);
    EXPECT_EQ(ui.Gain(), 0.0f);
}

TEST(AudioMixerTest, ParametersAddressTheGroupsThatExposeThem) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.SetParameter("MusicVolume", -144.0f));
    // The volume is kept as given, even below the -80 that already counts as silence.
    EXPECT_EQ(mixer.Find("Music")->Volume(), -144.0f);
    EXPECT_EQ(mixer.Parameter("MusicVolume"), -144.0f);
    EXPECT_FALSE(mixer.SetParameter("Music", 0.0f));
    EXPECT_TRUE(std::isnan(mixer.Parameter("Nothing")));
}

TEST(AudioMixerTest, RefusesDuplicateNamesAndUnknownParents) {
    AudioMixer mixer;
    EXPECT_THROW(mixer.Add({.name = "SFX", .parent = "Master"}), std::invalid_argument);
    EXPECT_THROW(mixer.Add({.name = "Voices", .parent = "Nowhere"}), std::invalid_argument);
    // The name is free and the parent exists, but SFX already exposes this parameter.
    EXPECT_THROW(mixer.Add({.name = "Voices", .parent = "Master", .parameter = "SFXVolume"}), std::invalid_argument);
    EXPECT_THROW(mixer.Add({.name = "Voices"}), std::invalid_argument);
}

}  // namespace
}  // namespace px::audio
