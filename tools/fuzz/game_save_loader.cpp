// Feeds arbitrary bytes to the save loader as the save file and its backup (the first byte says where the save
// ends): it must hand back a root record with every member present, which writes and reads back, keep every file
// that does not decode aside unchanged, and throw nothing. fuzz_game_save takes the same inputs on through a whole
// start-up; this one is thousands of times faster, so it reaches much further into the records.
#include "game/domain/game_save/game_save_loader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <utility>

#include "common/saving/record_codec.h"
#include "engine/files/memory_file_system.h"

namespace {

using namespace px;

const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_game_save_loader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> input(data + 1, size - 1);
    const size_t split = std::min<size_t>(input.size(), data[0] * input.size() / 255);
    const std::span<const uint8_t> save = input.first(split);
    const std::span<const uint8_t> backup = input.subspan(split);

    auto files = std::make_shared<files::MemoryFileSystem>();
    (void)files->CreateFolders("/data");
    const auto paths = game_save::GameSavePaths::In("/data");
    (void)files->WriteAndSync(paths.save, save);
    if (!backup.empty()) (void)files->WriteAndSync(paths.backup, backup);

    const auto root = game_save::LoadGameSave(files, paths, Noon);
    if (!root->metaSaveData || !root->levelSaveData || !root->inventorySaveData || !root->idleIncomeSaveData ||
        !root->buildingModifierHeroCollectionSaveData) {
        Fail("a member is missing after loading");
    }
    const saving::Bytes again = saving::Encode(*root);
    (void)saving::Decode<game_save::GameSaveData>(again);
    for (const auto& [path, bytes] : {std::pair{paths.save, save}, std::pair{paths.backup, backup}}) {
        const auto aside = files->Read(path + ".damaged");
        if (aside.Ok() && !std::ranges::equal(aside.bytes, bytes)) Fail("a damaged file was changed when set aside");
    }
    return 0;
}
