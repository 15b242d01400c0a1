/*
 * Builds the game's sound slots from one table and hands them out by id or as a whole. The
 * constructor walks the table once, picks a mixer group for each row, loads the row's clips
 * through the audio device and appends a shared slot to sounds_. Get and All only read that
 * vector, so the slots keep the table's order for the life of the object. A new sound therefore
 * needs an id, a table row and clip files in the audio folder.
 */
#include "game/presentation/sounds/game_sounds.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace px::presentation {

namespace {

// One row of the table. The defaults describe a sound at fixed pitch 1, full volume and no minimum
// gap, so a row names only what differs. Rows use designated initializers, which must follow the
// order of declaration here: moving a field breaks the rows that set it.
struct SoundEntry {
    std::string id;
    std::vector<std::string> files;
    // Each play draws its pitch from this range, so repeats do not sound mechanical.
    float minPitch = 1;
    float maxPitch = 1;
    float volume = 1;
    // Plays closer together than this are dropped, so that a burst of hits does not turn into noise.
    float minTimeBetweenPlays = 0;
    // Picks the mixer group and, with it, looping and the fade-out in the constructor.
    bool music = false;
};

// Returns a fresh table on each call, so the constructor may move strings out of the rows without
// spoiling a later use.
std::vector<SoundEntry> SoundTable() {
    using S = SoundIds;
    std::vector<SoundEntry> entries = {
        {.id = std::string(S::ButtonPress), .files = {"ui-button"}, .minPitch = 0.97f, .maxPitch = 1.03f},
        {.id = std::string(S::Toggle), .files = {"ui-toggle"}},
        {.id = std::string(S::PageOpen), .files = {"ui-page-open"}, .volume = 0.8f},
        {.id = std::string(S::PageClose), .files = {"ui-page-close"}, .volume = 0.8f},
        {.id = std::string(S::PopUpOpen), .files = {"ui-popup-open"}, .volume = 0.8f},
        {.id = std::string(S::Refusal), .files = {"ui-refusal"}},
        {.id = std::string(S::Purchase), .files = {"ui-purchase"}, .minTimeBetweenPlays = 0.05f},
        {.id = std::string(S::Reward), .files = {"ui-reward"}},
        {.id = std::string(S::Claim), .files = {"ui-claim"}},
        {.id = std::string(S::HeroReveal), .files = {"ui-hero-reveal"}},
        {.id = std::string(S::CraftSuccess), .files = {"ui-craft-success"}},
        {.id = std::string(S::Hit),
         .files = {"hit-1", "hit-2", "hit-3"},
         .minPitch = 0.94f,
         .maxPitch = 1.06f,
         .volume = 0.55f,
         .minTimeBetweenPlays = 0.06f},
        {.id = std::string(S::LevelComplete), .files = {"level-complete"}},
        {.id = std::string(S::Anomaly), .files = {"anomaly"}, .minTimeBetweenPlays = 0.1f},
        {.id = std::string(S::Arrive),
         .files = {"arrive-1", "arrive-2", "arrive-3", "arrive-4"},
         .volume = 0.6f,
         .minTimeBetweenPlays = 0.04f},
        {.id = std::string(S::WeaponStriker), .files = {"weapon-striker"}, .volume = 0.7f, .minTimeBetweenPlays = 0.1f},
        {.id = std::string(S::WeaponDrill), .files = {"weapon-drill"}, .volume = 0.6f, .minTimeBetweenPlays = 0.1f},
        {.id = std::string(S::WeaponSolarMirror),
         .files = {"weapon-solar-mirror"},
         .volume = 0.6f,
         .minTimeBetweenPlays = 0.1f},
        {.id = std::string(S::WeaponReactor), .files = {"weapon-reactor"}, .volume = 0.7f, .minTimeBetweenPlays = 0.1f},
        {.id = std::string(S::WeaponLaser), .files = {"weapon-laser"}, .volume = 0.6f, .minTimeBetweenPlays = 0.1f},
        {.id = std::string(S::WeaponRocketLaunch),
         .files = {"weapon-rocket-launch"},
         .volume = 0.6f,
         .minTimeBetweenPlays = 0.1f},
        {.id = std::string(S::WeaponRocketExplosion),
         .files = {"weapon-rocket-explosion"},
         .volume = 0.7f,
         .minTimeBetweenPlays = 0.08f},
        {.id = std::string(S::WeaponPebble),
         .files = {"weapon-pebble"},
         .minPitch = 0.9f,
         .maxPitch = 1.1f,
         .volume = 0.4f,
         .minTimeBetweenPlays = 0.05f},
        {.id = std::string(S::WeaponDroneShot),
         .files = {"weapon-drone-shot"},
         .minPitch = 0.95f,
         .maxPitch = 1.05f,
         .volume = 0.45f,
         .minTimeBetweenPlays = 0.05f},
        {.id = std::string(S::Music), .files = {"music-loop"}, .volume = 0.7f, .music = true},
    };
    // Both ends are included: with the prefix "Tap" and 8 steps this adds "Tap1" with file "tap-1"
    // up to "Tap8" with "tap-8". Raising TapSteps to 9 also calls for a clip "tap-9.wav", because
    // the constructor loads the file of each row.
    for (int step = 1; step <= S::TapSteps; ++step) {
        entries.push_back({.id = fmt::format("{}{}", S::TapPrefix, step),
                           .files = {fmt::format("tap-{}", step)},
                           .volume = 0.8f,
                           .minTimeBetweenPlays = 0.03f});
    }
    return entries;
}

}  // namespace

GameSounds::GameSounds(audio::AudioDevice& device, const std::filesystem::path& audioFolder) {
    // Groups are found by name, so these strings have to match the names used in the mixer. One
    // lookup before the loop serves all rows.
    audio::AudioGroup* sfx = device.Mixer().Find("SFX");
    audio::AudioGroup* music = device.Mixer().Find("Music");
    // The loop variable is a non-const reference so that the id can be moved out below; the
    // temporary table lives until the loop ends.
    for (SoundEntry& entry : SoundTable()) {
        // Minimum and maximum volume get the same number, so only the pitch can vary between
        // plays: a hit ranges from 0.94 to 1.06 in pitch while its volume stays 0.55.
        audio::SoundFXConfig config{.channel = entry.music ? music : sfx,
                                    .maxPitch = entry.maxPitch,
                                    .minPitch = entry.minPitch,
                                    .maxVolume = entry.volume,
                                    .minVolume = entry.volume,
                                    // Music fades when it stops; effects are short enough to end on their own.
                                    .fadeOutDuration = entry.music ? 1.0f : 0.0f,
                                    .isLoop = entry.music,
                                    .minTimeBetweenPlays = entry.minTimeBetweenPlays};
        // The table leaves out the extension: "hit-1" is read from "hit-1.wav" in the audio
        // folder.
        for (const std::string& file : entry.files) {
            config.clips.push_back(device.LoadClip(audioFolder / (file + ".wav")));
        }
        // Moving the id and the config has to stay the last step of the iteration, since neither
        // may be read afterwards.
        sounds_.push_back(std::make_shared<audio::SoundFXReactiveAsset>(
            audio::SoundFXReactiveAsset::Settings{.id = std::move(entry.id), .configs = {std::move(config)}}));
    }
}

// Searches the slots one by one and returns a reference into sounds_. It is valid only while this
// object lives; copy the shared pointer to keep a slot longer.
const std::shared_ptr<audio::SoundFXReactiveAsset>& GameSounds::Get(std::string_view id) const {
    const auto found = std::ranges::find_if(sounds_, [id](const auto& sound) { return sound->Id() == id; });
    // Throwing instead of returning an empty pointer spares callers a null check. Get("Tap9"), for
    // example, ends here, because the table stops at "Tap8".
    if (found == sounds_.end()) throw std::out_of_range(fmt::format("No sound \"{}\"", id));
    return *found;
}

// Copies the shared pointers as pointers to their observer base, so the caller shares ownership of
// the slots but can change the returned list without touching sounds_.
std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> GameSounds::All() const {
    return {sounds_.begin(), sounds_.end()};
}

}  // namespace px::presentation
