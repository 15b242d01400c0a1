/*
 * Checks that each settings toggle takes its first state from the stored volume without changing
 * that volume, and that flipping it writes 1 or 0. The preferences are filled before the
 * controller is initialised, and the controller is then handed to both toggle presenters.
 */
#include "common/audio/audio_toggles.h"

#include <gtest/gtest.h>

#include "common/audio/audio_fixture.h"
#include "engine/scene/scene_manager.h"

namespace px::audio {
namespace {

TEST(AudioTogglesTest, ShowTheirVolumeAndSwitchItBetweenFullAndSilent) {
    testing::AudioFixture fixture;
    fixture.preferences->SetFloat("SFXVolume", 0.3f);
    fixture.preferences->SetFloat("MusicVolume", 0.0f);
    auto audio = fixture.MakeController();
    audio->Initialize();

    scene::Node& root = fixture.engine.Scenes().Kept().CreateRoot("Settings");
    scene::Node& sfxNode = root.AddChild("Sfx");
    auto& sfx = sfxNode.Add<ui::Toggle>();
    sfxNode.Add<AudioSFXToggle>().Model().Set(audio);
    scene::Node& musicNode = root.AddChild("Music");
    // Starts on although the stored volume is 0, so the check for off below passes only if the
    // presenter corrected it.
    auto& music = musicNode.Add<ui::Toggle>({.isOn = true});
    musicNode.Add<AudioMusicToggle>().Model().Set(audio);

    EXPECT_TRUE(sfx.IsOn().Value());
    EXPECT_FALSE(music.IsOn().Value());
    EXPECT_EQ(audio->GameSFXVolume().Value(), 0.3f) << "showing the volume does not change it";

    music.SetIsOn(true);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(fixture.preferences->GetFloat("MusicVolume", -1), 1.0f);
    music.SetIsOn(false);
    EXPECT_EQ(fixture.preferences->GetFloat("MusicVolume", -1), 0.0f);
    music.SetIsOn(true);
    EXPECT_EQ(fixture.preferences->GetFloat("MusicVolume", -1), 1.0f);
    sfx.SetIsOn(false);
    EXPECT_EQ(audio->GameSFXVolume().Value(), 0.0f);
    EXPECT_EQ(audio->MusicSFXVolume().Value(), 1.0f);
}

}  // namespace
}  // namespace px::audio
