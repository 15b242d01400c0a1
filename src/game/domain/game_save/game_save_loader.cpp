/*
 * Turns the save file, or failing that its backup, into a root record that can be played, and
 * falls back to a new game. Each path is read, decoded and checked in one step; a copy that is
 * refused is renamed out of the way before the next one is tried, while a read failure that may
 * pass leaves as an exception and ends the whole load. Missing members are filled in only after
 * the check, so the check sees what the file really held.
 */
#include "game/domain/game_save/game_save_loader.h"

#include <optional>
#include <utility>

#include "common/saving/binary_path_serializer.h"
#include "core/log/log.h"

namespace px::game_save {
namespace {

std::string FreeAsidePath(files::FileSystem& files, const std::string& path) {
    // For data.save the names tried are data.save.damaged, data.save.damaged.1,
    // data.save.damaged.2 and so on, so copies set aside earlier keep their names.
    std::string aside = path + ".damaged";
    for (int n = 1; files.Exists(aside); ++n) aside = path + ".damaged." + std::to_string(n);
    return aside;
}

// Keeps the bad file for whoever wants to look at it, out of the way of the next write. One that cannot be moved is
// left where it is and the next copy played: retrying start-up would meet the same refusal for good.
void SetAside(files::FileSystem& files, const std::string& path, std::string_view cause) {
    const std::string aside = FreeAsidePath(files, path);
    const files::FileResult moved = files.Rename(path, aside);
    if (moved.Ok()) {
        log::Error("Save data at {} {}; moved it aside to {}", path, cause, aside);
    } else {
        log::Error("Save data at {} {}; it could not be moved aside ({}) and is left in place", path, cause,
                   moved.message);
    }
}

// The record when the file decodes; empty when it is missing or was damaged (and is now moved aside).
std::optional<GameSaveData> ReadOrMoveAside(files::FileSystem& files, saving::IDeserializerFromPath& serializer,
                                            const std::string& path, const SaveLimits& limits, bool& damaged) {
    saving::LoadResult<GameSaveData> read = ReadGameSave(serializer, path, limits);
    switch (read.status) {
        case saving::LoadStatus::Loaded: return std::move(read.value);
        case saving::LoadStatus::Missing: return std::nullopt;
        // The file stays in place and the next copy is not tried: a read that may work on the next
        // start must not lead to the backup or a new game replacing intact progress.
        case saving::LoadStatus::Failed: throw SaveLoadError("Could not read " + path + ": " + read.message);
        case saving::LoadStatus::Undecodable:
            // The flag is only ever raised, so the caller must start it at false. Missing leaves
            // it alone, which is how a first start is told from a lost save.
            damaged = true;
            SetAside(files, path, "does not decode (" + read.message + ")");
            return std::nullopt;
        case saving::LoadStatus::Unreadable:
            damaged = true;
            SetAside(files, path, "cannot be read (" + read.message + ")");
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::string MoveAsideAsDamaged(files::FileSystem& files, const std::string& path) {
    const std::string aside = FreeAsidePath(files, path);
    const files::FileResult moved = files.Rename(path, aside);
    // Unlike SetAside, which logs a refused rename and carries on, this one stops the caller.
    if (!moved.Ok()) throw SaveLoadError("Could not move the damaged save " + path + " aside: " + moved.message);
    return aside;
}

std::optional<std::string> CheckGameSave(GameSaveData& record, const SaveLimits& limits, std::string_view path) {
    // Tested before validation, because ValidateGameSave skips a null meta record and would let it
    // pass.
    if (!record.metaSaveData) return "the record has no meta record";
    return ValidateGameSave(record, limits, path);
}

saving::LoadResult<GameSaveData> ReadGameSave(saving::IDeserializerFromPath& serializer, std::string_view path,
                                              const SaveLimits& limits) {
    saving::LoadResult<GameSaveData> read = serializer.DeserializeFrom<GameSaveData>(path);
    if (read.status != saving::LoadStatus::Loaded) return read;
    // The check works on the value in place, so whatever it resets reaches the caller in the
    // returned record.
    if (auto fault = CheckGameSave(*read.value, limits, path)) {
        // The decoded record is dropped and the status changed, so ReadOrMoveAside sets this file
        // aside like one that never decoded.
        return {saving::LoadStatus::Undecodable, std::nullopt, std::string(path) + ": " + *fault};
    }
    return read;
}

LoadedGameSave LoadGameSaveWithOrigin(const std::shared_ptr<files::FileSystem>& files, const GameSavePaths& paths,
                                      DateTimeOffset utcNow, const SaveLimits& limits) {
    saving::BinaryPathSerializer serializer(files);
    return LoadGameSaveWithOrigin(*files, serializer, paths, utcNow, limits);
}

LoadedGameSave LoadGameSaveWithOrigin(files::FileSystem& files, saving::IDeserializerFromPath& serializer,
                                      const GameSavePaths& paths, DateTimeOffset utcNow, const SaveLimits& limits) {
    bool saveDamaged = false;
    std::string origin = paths.save;
    std::optional<GameSaveData> record = ReadOrMoveAside(files, serializer, paths.save, limits, saveDamaged);
    if (!record) {
        bool backupDamaged = false;
        origin = paths.backup;
        record = ReadOrMoveAside(files, serializer, paths.backup, limits, backupDamaged);
        if (record && saveDamaged) {
            log::Error("Failed to load save data from {}. Using backup save data", paths.save);
        } else if (record) {
            // Reached when the save file was merely missing. When both files are missing no branch
            // matches, and a first start logs nothing.
            log::Warning("No save data at {}. Using backup save data", paths.save);
        } else if (saveDamaged || backupDamaged) {
            log::Error("Neither {} nor {} could be loaded. Starting a new game", paths.save, paths.backup);
        }
    }
    if (!record) origin.clear();
    auto root = std::make_shared<GameSaveData>(record ? std::move(*record) : GameSaveData());
    // Runs for a loaded record as well as a new one, since a file may lack members other than the
    // meta record.
    root->CreateIfNull(utcNow);
    return {std::move(root), std::move(origin)};
}

std::shared_ptr<GameSaveData> LoadGameSave(const std::shared_ptr<files::FileSystem>& files, const GameSavePaths& paths,
                                           DateTimeOffset utcNow, const SaveLimits& limits) {
    return LoadGameSaveWithOrigin(files, paths, utcNow, limits).record;
}

}  // namespace px::game_save
