/*
 * Copies the save file to the backup path after completed saves. Initialize listens for them and
 * starts a copy when the interval allows; the task waits for the file to exist, then Copy checks
 * that it decodes and replaces the backup. Dispose stops both the listening and a waiting task.
 */
#include "game/domain/game_save/backup_save_data_controller.h"

#include <utility>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::game_save {

BackupSaveDataController::BackupSaveDataController(std::shared_ptr<GameSaveDataController> gameSaveDataController,
                                                   std::shared_ptr<files::FileSystem> files,
                                                   std::shared_ptr<const time_provider::ITimeProvider> timeProvider)
    : gameSaveDataController_(std::move(gameSaveDataController)),
      files_(std::move(files)),
      timeProvider_(std::move(timeProvider)),
      deserializer_(files_) {}

void BackupSaveDataController::Initialize() {
    savedSubscription_ = gameSaveDataController_->OnSaved().Subscribe([this](const rx::Unit&) {
        const DateTimeOffset now = timeProvider_->GetNowUtc();
        // The interval runs from the start of the last copy and must be exceeded: exactly ten
        // minutes is still too soon.
        if (!hasCopied_ || TimeSpan(now.UtcTicks() - lastCopyStarted_.UtcTicks()) > BackupInterval) BackupSaveData();
    });
}

void BackupSaveDataController::Dispose() {
    // Dropped before the scope is cancelled, so no save can start another task afterwards.
    savedSubscription_ = {};
    scope_.Cancel();
}

void BackupSaveDataController::BackupSaveData() {
    // Set before the task runs, so saves that complete while it waits do not start a second one.
    hasCopied_ = true;
    lastCopyStarted_ = timeProvider_->GetNowUtc();
    scope_.Start(&BackupSaveDataController::CopyWhenSaveExists, this).Forget();
}

tasks::Task<> BackupSaveDataController::CopyWhenSaveExists() {
    const std::string& save = gameSaveDataController_->Paths().save;
    // Yields at least once even if the file is there, which keeps the copy out of the save
    // notification.
    do {
        co_await tasks::Yield(tasks::FramePoint::Update);
    } while (!files_->Exists(save));
    Copy();
}

void BackupSaveDataController::Copy() {
    // The file read is the last one handed over, complete.
    gameSaveDataController_->FlushWrites();
    const GameSavePaths& paths = gameSaveDataController_->Paths();
    // Decoded just for the status; the backup is made from the file itself.
    const saving::LoadResult<GameSaveData> check = ReadGameSave(deserializer_, paths.save);
    if (check.status != saving::LoadStatus::Loaded) {
        log::Error("Failed to backup save data: {}", check.message);
        return;
    }
    const files::FileResult copied = files_->CopyAtomically(paths.save, paths.backup);
    if (!copied.Ok()) log::Error("Failed to backup save data: {}", copied.message);
}

}  // namespace px::game_save
