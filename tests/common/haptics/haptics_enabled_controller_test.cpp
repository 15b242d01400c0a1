/*
 * Checks that the haptics switch is stored, reaches the device and stays in step with a UI toggle.
 * The controller reads its value from preferences kept in a memory file system, and Initialize
 * then applies it to the device. A restart is played by building new preferences, controller and
 * device over the same files.
 */
#include "common/haptics/haptics_enabled_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/haptics/haptic_pattern_reactive_asset.h"
#include "common/haptics/haptics_toggle.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::haptics {
namespace {

class RecordingHaptics final : public device::Haptics {
public:
    std::vector<std::string> played;

protected:
    // Reached only for patterns the base class lets through, so an empty list after Play means the
    // switch held the pattern back.
    void PlayPattern(std::string_view pattern) override { played.emplace_back(pattern); }
};

class HapticsTest : public ::testing::Test {
protected:
    // Returns a controller that has already applied its value to the device. A test that looks at
    // the state before Initialize has to build its own.
    std::shared_ptr<HapticsEnabledController> Make() {
        auto controller = std::make_shared<HapticsEnabledController>(
            HapticsEnabledController::Settings{.preferences = preferences, .haptics = device});
        controller->Initialize();
        return controller;
    }

    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    // Built from files, which therefore has to be declared first.
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>(files, "prefs.json");
    std::shared_ptr<RecordingHaptics> device = std::make_shared<RecordingHaptics>();
};

TEST_F(HapticsTest, OnWithoutAStoredValueAndOffAfterARestartOnceSwitchedOff) {
    auto controller = Make();
    EXPECT_TRUE(controller->HapticsEnabled().Value());
    EXPECT_TRUE(device->Enabled());

    controller->SetEnabled(false);
    EXPECT_FALSE(device->Enabled());

    auto restartedDevice = std::make_shared<RecordingHaptics>();
    // New preferences on the same file see the value only if SetEnabled has already written it
    // out.
    HapticsEnabledController restarted(
        {.preferences = std::make_shared<Preferences>(files, "prefs.json"), .haptics = restartedDevice});
    // The stored value is readable from construction on; only the device waits for Initialize.
    EXPECT_FALSE(restarted.HapticsEnabled().Value());
    EXPECT_TRUE(restartedDevice->Enabled()) << "untouched before Initialize";
    restarted.Initialize();
    EXPECT_FALSE(restartedDevice->Enabled());

    HapticPatternReactiveAsset success({.pattern = "Success", .haptics = restartedDevice});
    success.Play();
    EXPECT_TRUE(restartedDevice->played.empty());
    restarted.SetEnabled(true);
    success.Play();
    EXPECT_EQ(restartedDevice->played, std::vector<std::string>{"Success"});
}

TEST_F(HapticsTest, TheToggleShowsTheSwitchAndFlipsIt) {
    // Stored before Make, because the controller takes its starting value from the preferences
    // when it is built.
    preferences->SetInt("HapticsEnabled", 0);
    auto controller = Make();
    px::testing::EngineFixture fixture;
    scene::Node& node = fixture.Kept().CreateRoot("Haptics");
    // Starts on, so the false checked below can only have come from the controller.
    auto& toggle = node.Add<ui::Toggle>({.isOn = true});
    node.Add<HapticsToggle>().Model().Set(controller);
    EXPECT_FALSE(toggle.IsOn().Value());

    toggle.SetIsOn(true);
    EXPECT_TRUE(controller->HapticsEnabled().Value());
    // The fallback of -1 keeps a missing entry from passing as a stored 0 or 1.
    EXPECT_EQ(preferences->GetInt("HapticsEnabled", -1), 1);
    toggle.SetIsOn(false);
    EXPECT_EQ(preferences->GetInt("HapticsEnabled", -1), 0);
}

}  // namespace
}  // namespace px::haptics
