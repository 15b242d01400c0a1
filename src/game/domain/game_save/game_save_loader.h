#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/saving/binary_path_serializer.h"
#include "core/time/date_time.h"
#include "engine/files/file_system.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/game_save_validator.h"

namespace px::game_save {

// The save file and its backup copy inside the data folder.
struct GameSavePaths {
    std::string save;
    std::string backup;

    static GameSavePaths In(std::string_view dataFolder) {
        return {std::string(dataFolder) + "/data.save", std::string(dataFolder) + "/data.backup.save"};
    }
};

// Thrown when a file cannot be read for a reason that may pass (an I/O failure), or cannot be moved aside: start-up
// fails and is retried.
class SaveLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What makes a decoded root record unfit to play, read from `path` (a file, or a cloud document): no meta record, or
// a value ValidateGameSave refuses. Empty when it can be played; it may have reset values that only sample.
std::optional<std::string> CheckGameSave(GameSaveData& record, const SaveLimits& limits, std::string_view path);

// Reads one file as a root record. A file without a root or without its meta record, or with a value of the
// player's progress that cannot be trusted (ValidateGameSave), counts as undecodable.
saving::LoadResult<GameSaveData> ReadGameSave(saving::IDeserializerFromPath& serializer, std::string_view path,
                                              const SaveLimits& limits = {});

// The root record to play with, and the file it came from.
struct LoadedGameSave {
    std::shared_ptr<GameSaveData> record;
    // Empty for a new game.
    std::string origin;
};

// The root record to play with, every member present:
// - the save file when it decodes;
// - else the backup copy when that decodes (logged as an error when the save file was damaged);
// - else a new game (logged when a file was damaged).
// A file that does not decode, or a path that is no readable file (a folder, a pipe, a link loop, no permission,
// an endless device), is renamed aside to the first free "<path>.damaged[.N]" (a name with a link at it is not
// free), never overwritten or removed, with one error naming it and the cause; one that cannot be renamed is left
// in place, said so in that line, and the next copy played. Throws SaveLoadError when a file cannot be read for a
// reason that may pass.
LoadedGameSave LoadGameSaveWithOrigin(const std::shared_ptr<files::FileSystem>& files, const GameSavePaths& paths,
                                      DateTimeOffset utcNow, const SaveLimits& limits = {});
// The same, reading through `serializer`; `files` moves what does not decode aside.
LoadedGameSave LoadGameSaveWithOrigin(files::FileSystem& files, saving::IDeserializerFromPath& serializer,
                                      const GameSavePaths& paths, DateTimeOffset utcNow, const SaveLimits& limits);
std::shared_ptr<GameSaveData> LoadGameSave(const std::shared_ptr<files::FileSystem>& files, const GameSavePaths& paths,
                                           DateTimeOffset utcNow, const SaveLimits& limits = {});

// Renames the file at `path` to the first free "<path>.damaged[.N]" and returns that name. Throws SaveLoadError
// when it cannot.
std::string MoveAsideAsDamaged(files::FileSystem& files, const std::string& path);

}  // namespace px::game_save
