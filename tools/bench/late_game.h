#pragma once

// The real game started on a late save, headless on a device that draws nothing, for the benchmarks that time
// whole frames of it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/saving/record_codec.h"
#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/preferences/preferences.h"
#include "engine/render/draw_list_coverage.h"
#include "engine/render/null_render_device.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/game_save_loader.h"
#include "game/domain/ids/item_ids.h"
#include "platform/audio/wav_decoder.h"
#include "platform/device/headless_device.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::bench {

inline constexpr int FramesPerSecond = 60;
inline constexpr const char* DataFolder = "/data";
inline const DateTimeOffset Start =
    DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));

// Every page of the navigation bar, and the pop-ups that open without a selection.
inline constexpr const char* EveryView[] = {"s_ShopPage",      "s_TalentPage",           "s_HeroCollectionPage",
                                            "s_HeroGachaPage", "s_SpaceExplorationPage", "s_EquipmentPage",
                                            "s_SettingsPopUp", "s_DamageStatPopUp",      "s_TimedAdBoostPopUp"};

struct Quiet final : Logger {
    void Write(LogLevel, std::string_view) override {}
};

// A player many hours in: a late level, every ship at its top tier (saved tiers are clamped to the highest),
// every onboarding flow behind them and a full swarm of extractors and drones.
inline game_save::GameSaveData LateGameSave() {
    game_save::GameSaveData root;
    root.CreateIfNull(Start);
    root.metaSaveData->sdkUserId = "5d2c8b1e-7f3a-4c1d-9e8b-2a6f4d3c1b0e";
    root.metaSaveData->sessionCount = 40;
    root.metaSaveData->firstSessionTimestamp = Start;
    root.metaSaveData->lastSaveTimestamp = Start;
    root.levelSaveData->level = 35;
    for (const char* ship :
         {"Mothership", "RocketHubBuilding", "KineticStrikerBuilding", "DroneHubBuilding", "AsteroidDrillBuilding",
          "Researchship", "SolarMirrorBuilding", "SanctuaryBuilding", "LaserBuilding", "AntiMatterReactorBuilding"}) {
        root.levelSaveData->buildingTiers[ship] = 99;
        root.levelSaveData->buildingPrestigeLevels[ship] = 3;
    }
    root.levelSaveData->morvantisHealth = SaveableBigDouble{.mantissa = 4.25, .exponent = 30};
    root.idleIncomeSaveData->lastStoredDps = BigDouble(3.5, 24);
    auto& items = root.inventorySaveData->intStackableItemAmounts;
    items[std::string(ids::ItemIds::Currencies::HardCurrency)] = 5000;
    items[std::string(ids::ItemIds::Match::Extractors)] = 100;
    items[std::string(ids::ItemIds::Match::AttackerDrones)] = 100;
    return root;
}

struct LateGame {
    render::NullRenderDevice device{glm::ivec2{1016, 2208}};
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    audio::NullAudioDevice audio{audio::DecodeWav};
    device::HeadlessClipboard clipboard;
    device::HeadlessLinkOpener links;
    device::HeadlessHaptics haptics;
    std::shared_ptr<files::FileSystem> files;
    std::shared_ptr<app::SimulatedClock> clock =
        std::make_shared<app::SimulatedClock>(Start.UtcDateTime(), Start.Offset());
    std::unique_ptr<app::Engine> engine;
    std::unique_ptr<game::GameApp> game;

    // Empty, with `error` set, when the content, the fonts or start-up fail. The save goes into `dataFolder` of
    // `files`, by default a folder in memory.
    static std::unique_ptr<LateGame> Create(std::string& error, std::shared_ptr<files::FileSystem> files = nullptr,
                                            const std::string& dataFolder = DataFolder) {
        return Launch(error, saving::Encode(LateGameSave()), {1016, 2208}, std::move(files), dataFolder);
    }

    // The game started on a screen of `size` pixels from the save's bytes, or as a new game without them, by a
    // player who has accepted the terms, after 20 s of play on the screen it opens on. The clock starts at `now`.
    static std::unique_ptr<LateGame> Launch(std::string& error, const std::optional<saving::Bytes>& save,
                                            glm::ivec2 size, std::shared_ptr<files::FileSystem> files = nullptr,
                                            const std::string& dataFolder = DataFolder,
                                            const DateTimeOffset& now = Start) {
        const std::optional<std::filesystem::path> content = game::FindContentFolder();
        if (!content) {
            error = "no content folder";
            return nullptr;
        }
        auto late = std::make_unique<LateGame>();
        late->device.SetPixelSize(size);
        late->clock = std::make_shared<app::SimulatedClock>(now.UtcDateTime(), now.Offset());
        late->rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
        if (!late->rasterizer) return nullptr;
        // A real disk is written off the frame, as the game does; the memory stand-in is for one thread only.
        const bool saveInBackground = files != nullptr;
        late->files = files ? std::move(files) : std::make_shared<files::MemoryFileSystem>();
        (void)late->files->CreateFolders(dataFolder);
        if (save) (void)late->files->WriteAndSync(game_save::GameSavePaths::In(dataFolder).save, *save);
        // A returning player has accepted the terms; start-up would otherwise wait for the tap.
        Preferences accepted(late->files, std::string(dataFolder) + "/preferences.json");
        accepted.SetInt(preference_keys::TermsOfServiceAccepted, 1);
        (void)accepted.Save();

        late->engine = std::make_unique<app::Engine>(app::EngineSettings{
            .clock = late->clock, .logger = std::make_shared<Quiet>(), .seed = 1, .width = size.x, .height = size.y});
        late->game = std::make_unique<game::GameApp>(*late->engine,
                                                     game::Devices{.renderDevice = late->device,
                                                                   .rasterizer = *late->rasterizer,
                                                                   .audio = late->audio,
                                                                   .files = late->files,
                                                                   .clipboard = late->clipboard,
                                                                   .links = late->links,
                                                                   .haptics = late->haptics,
                                                                   .dataFolder = dataFolder,
                                                                   .contentFolder = *content,
                                                                   .saveInBackground = saveInBackground},
                                                     game::GameOptions{});
        late->Step({input::Resize{.width = size.x, .height = size.y}});
        // Start-up, the way onto the game screen, and time for the swarm to spread, anomalies to open and every
        // damage row to fill.
        for (int frame = 0; frame < 40 * FramesPerSecond && !late->game->Runner().IsBootstrapped().Value(); ++frame) {
            late->Step();
        }
        if (!late->game->Runner().IsBootstrapped().Value()) {
            error = "start-up did not finish";
            return nullptr;
        }
        for (int frame = 0; frame < 20 * FramesPerSecond; ++frame) late->Step();
        return late;
    }

    // How many times the last frame covered the screen: what its list draws and what it drew offscreen, over the
    // screen's area (render::CoveredArea).
    double Overdraw() {
        render::Graphics& graphics = game->Graphics();
        const glm::vec2 size = device.PixelSize();
        return (render::CoveredArea(graphics.List(), {0, 0, size.x, size.y}) + graphics.OffscreenArea()) /
               (static_cast<double>(size.x) * size.y);
    }

    void Step(std::vector<input::InputEvent> events = {}) {
        clock->Advance(TimeSpan::FromSeconds(1.0 / FramesPerSecond));
        engine->Step(events);
    }
};

}  // namespace px::bench
