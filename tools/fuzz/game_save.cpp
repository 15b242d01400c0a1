// Feeds arbitrary bytes to the whole start-up as the save file, and plays a few seconds of the started game: hostile
// values (huge levels, amounts that are not numbers, unknown ids) must never crash it, and start-up must end,
// from the file, its backup or a new game, instead of being retried for ever. The only errors it may log are the
// loader's words for a file that does not decode, and the start-up's for a save set aside because it broke it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/files/memory_file_system.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"
#include "start_up_fuzzing.h"

namespace {

using namespace px;

constexpr int StartUpFrames = 600;  // start-up is retried after 30 seconds; this gives it 10
constexpr int PlayFrames = 180;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto files = std::make_shared<files::MemoryFileSystem>();
    (void)files->CreateFolders("/data");
    (void)files->WriteAndSync("/data/data.save", std::span(data, size));
    auto clock = std::make_shared<app::SimulatedClock>();
    auto errors = std::make_shared<fuzzing::StartUpLog>();
    app::Engine engine({.clock = clock, .logger = errors});
    game::GameContent content = game::MakeGameContent(fuzzing::ContentRecords("fuzz_game_save"));
    {
        game::HeadlessGame game({.engine = engine,
                                 .files = files,
                                 .content = std::move(content.assets),
                                 .craftingRarities = std::move(content.craftingRarities)});
        const auto frame = [&] {
            clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
            engine.Step(std::span<const input::InputEvent>());
        };
        game.Start();
        for (int i = 0; i < StartUpFrames && !game.IsBootstrapped(); ++i) frame();
        if (!game.IsBootstrapped()) fuzzing::Fail("fuzz_game_save", "start-up did not end", *errors);
        for (int i = 0; i < PlayFrames; ++i) {
            game.Tap();
            frame();
        }
        if (!errors->unexpected.empty()) fuzzing::Fail("fuzz_game_save", "the game logged an error", *errors);
    }
    return 0;
}
