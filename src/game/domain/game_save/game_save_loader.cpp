#include "game/domain/game_save/game_save_loader.h"

#include <optional>
#include <utility>

#include "core/log/log.h"

namespace px::game_save {
namespace {

std::string FreeAsidePath(files::FileSystem& files, const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 1; files.Exists(aside); ++n) aside = path + ".damaged." + std::to_string(n);
    return aside;
}

void MoveAside(files::FileSystem& files, const std::string& path) {
    const std::string aside = FreeAsidePath(files, path);
    const files::FileResult moved = files.Rename(path, aside);
    if (!moved.Ok()) throw SaveLoadError("Could not move the damaged save " + path + " aside: " + moved.message);
    log::Warning("Moved the damaged save {} aside to {}", path, aside);
}

// The record when the file decodes; empty when it is missing or was damaged (and is now moved aside).
std::optional<GameSaveData> ReadOrMoveAside(files::FileSystem& files, saving::BinaryPathSerializer& serializer,
                                            const std::string& path, const SaveLimits& limits, bool& damaged) {
    saving::LoadResult<GameSaveData> read = ReadGameSave(serializer, path, limits);
    switch (read.status) {
        case saving::LoadStatus::Loaded: return std::move(read.value);
        case saving::LoadStatus::Missing: return std::nullopt;
        case saving::LoadStatus::Failed: throw SaveLoadError("Could not read " + path + ": " + read.message);
        case saving::LoadStatus::Undecodable:
            log::Error("Save data at {} does not decode: {}", path, read.message);
            damaged = true;
            MoveAside(files, path);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

saving::LoadResult<GameSaveData> ReadGameSave(saving::BinaryPathSerializer& serializer, std::string_view path,
                                              const SaveLimits& limits) {
    saving::LoadResult<GameSaveData> read = serializer.DeserializeFrom<GameSaveData>(path);
    if (read.status != saving::LoadStatus::Loaded) return read;
    if (!read.value->metaSaveData) {
        return {saving::LoadStatus::Undecodable, std::nullopt, std::string(path) + ": the record has no meta record"};
    }
    if (auto fault = ValidateGameSave(*read.value, limits, path)) {
        return {saving::LoadStatus::Undecodable, std::nullopt, std::string(path) + ": " + *fault};
    }
    return read;
}

std::shared_ptr<GameSaveData> LoadGameSave(const std::shared_ptr<files::FileSystem>& files, const GameSavePaths& paths,
                                           DateTimeOffset utcNow, const SaveLimits& limits) {
    saving::BinaryPathSerializer serializer(files);
    bool saveDamaged = false;
    std::optional<GameSaveData> record = ReadOrMoveAside(*files, serializer, paths.save, limits, saveDamaged);
    if (!record) {
        bool backupDamaged = false;
        record = ReadOrMoveAside(*files, serializer, paths.backup, limits, backupDamaged);
        if (record && saveDamaged) {
            log::Error("Failed to load save data from {}. Using backup save data", paths.save);
        } else if (record) {
            log::Warning("No save data at {}. Using backup save data", paths.save);
        } else if (saveDamaged || backupDamaged) {
            log::Error("Neither {} nor {} could be loaded. Starting a new game", paths.save, paths.backup);
        }
    }
    auto root = std::make_shared<GameSaveData>(record ? std::move(*record) : GameSaveData());
    root->CreateIfNull(utcNow);
    return root;
}

}  // namespace px::game_save
