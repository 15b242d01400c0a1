#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "common/audio/sound_fx.h"
#include "common/dependency_injection/binding_observer.h"
#include "engine/audio/audio_device.h"

namespace px::presentation {

// The ids of the game's sounds: each is the key under which start-up binds the ISoundFX made from it.
struct SoundIds {
    static constexpr std::string_view ButtonPress = "ButtonPress";
    static constexpr std::string_view Toggle = "Toggle";
    static constexpr std::string_view PageOpen = "PageOpen";
    static constexpr std::string_view PageClose = "PageClose";
    static constexpr std::string_view PopUpOpen = "PopUpOpen";
    static constexpr std::string_view Refusal = "Refusal";
    static constexpr std::string_view Purchase = "Purchase";
    static constexpr std::string_view Reward = "Reward";
    static constexpr std::string_view Claim = "Claim";
    static constexpr std::string_view HeroReveal = "HeroReveal";
    static constexpr std::string_view CraftSuccess = "CraftSuccess";
    // A tap streak climbs "Tap1" to "Tap8", one step a tap.
    static constexpr std::string_view TapPrefix = "Tap";
    static constexpr int TapSteps = 8;
    static constexpr std::string_view Hit = "Hit";
    static constexpr std::string_view LevelComplete = "LevelComplete";
    static constexpr std::string_view Anomaly = "Anomaly";
    static constexpr std::string_view Arrive = "Arrive";
    static constexpr std::string_view WeaponStriker = "WeaponStriker";
    static constexpr std::string_view WeaponDrill = "WeaponDrill";
    static constexpr std::string_view WeaponSolarMirror = "WeaponSolarMirror";
    static constexpr std::string_view WeaponReactor = "WeaponReactor";
    static constexpr std::string_view WeaponLaser = "WeaponLaser";
    static constexpr std::string_view WeaponRocketLaunch = "WeaponRocketLaunch";
    static constexpr std::string_view WeaponRocketExplosion = "WeaponRocketExplosion";
    static constexpr std::string_view WeaponPebble = "WeaponPebble";
    static constexpr std::string_view WeaponDroneShot = "WeaponDroneShot";
    static constexpr std::string_view Music = "Music";
};

// Every sound of the game as an authored slot, its clips read from the audio folder. Hand All() to the start-up
// runner: start-up turns each into an ISoundFX, and the slot plays through it.
class GameSounds {
public:
    // Reads every clip; throws audio::AudioError naming the first file that cannot be read.
    GameSounds(audio::AudioDevice& device, const std::filesystem::path& audioFolder);

    // The slot of that id; std::out_of_range for an unknown one.
    const std::shared_ptr<audio::SoundFXReactiveAsset>& Get(std::string_view id) const;
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> All() const;

private:
    std::vector<std::shared_ptr<audio::SoundFXReactiveAsset>> sounds_;
};

}  // namespace px::presentation
