#include "game/domain/game_save/game_save_data_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"
#include "engine/device/app_info.h"

namespace px::game_save {

GameSaveDataController::GameSaveDataController(std::shared_ptr<saving::BinaryPathSerializer> serializer,
                                               GameSavePaths paths, std::shared_ptr<GameSaveData> gameSaveData,
                                               std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                               rx::Observable<rx::Unit> saveToDiskImmediate,
                                               rx::Observable<rx::Unit> goingAway)
    : serializer_(std::move(serializer)),
      paths_(std::move(paths)),
      gameSaveData_(std::move(gameSaveData)),
      timeProvider_(std::move(timeProvider)),
      saveToDiskImmediate_(std::move(saveToDiskImmediate)),
      goingAway_(std::move(goingAway)) {}

GameSaveDataController::~GameSaveDataController() {
    delayScope_.Cancel();
    writeScope_.Cancel();
}

void GameSaveDataController::Initialize() {
    isWritePending_ = false;
    isDisposed_ = false;
    lastStamp_ = timeProvider_->GetNowUtc();
    triggerSubscription_ = saveToDiskImmediate_.Subscribe([this](const rx::Unit&) {
        delayScope_.Cancel();
        SaveToDisk().Forget();
    });
    goingAwaySubscription_ = goingAway_.Subscribe([this](const rx::Unit&) { SaveNow(); });
    StartDelay();
}

void GameSaveDataController::Dispose() {
    isDisposed_ = true;
    triggerSubscription_ = {};
    goingAwaySubscription_ = {};
    delayScope_.Cancel();
}

void GameSaveDataController::SaveNow() {
    Stamp(*gameSaveData_);
    // A write waiting for the end of this frame keeps its guard, so the frame still has at most one more.
    if (Write(*gameSaveData_)) onSaved_.OnNext();
}

tasks::Task<> GameSaveDataController::SaveToDisk() {
    return SaveToDisk(gameSaveData_);
}

tasks::Task<> GameSaveDataController::SaveToDisk(std::shared_ptr<GameSaveData> record) {
    if (isWritePending_ || !record) return writeScope_.Start(&GameSaveDataController::Completed);
    Stamp(*record);
    isWritePending_ = true;
    return writeScope_.Start(&GameSaveDataController::WriteAtEndOfFrame, this, std::move(record));
}

tasks::Task<> GameSaveDataController::Completed() {
    co_return;
}

tasks::Task<> GameSaveDataController::WriteAtEndOfFrame(std::shared_ptr<GameSaveData> record) {
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame);
    Stamp(*record);
    WriteNow(*record);
}

bool GameSaveDataController::Write(const GameSaveData& record) {
    try {
        const files::FileResult result = serializer_->SerializeTo(record, paths_.save);
        if (result.Ok()) return true;
        log::Error("Could not save {}: {}", paths_.save, result.message);
    } catch (...) {
        log::CurrentException("Could not save " + paths_.save);
    }
    return false;
}

void GameSaveDataController::WriteNow(const GameSaveData& record) {
    const bool written = Write(record);
    // Cleared and re-armed after a failure too, so that one failed write does not end saving for the run.
    isWritePending_ = false;
    if (written) onSaved_.OnNext();
    StartDelay();
}

void GameSaveDataController::StartDelay() {
    if (isDisposed_) return;
    delayScope_.Cancel();
    delayScope_.Start(&GameSaveDataController::SaveToDiskAfterDelay, this).Forget();
}

tasks::Task<> GameSaveDataController::SaveToDiskAfterDelay() {
    co_await tasks::Delay(DiskSaveIntervalSeconds, tasks::DelayClock::Scaled);
    SaveToDisk().Forget();
}

void GameSaveDataController::Stamp(GameSaveData& record) {
    if (!record.metaSaveData) record.metaSaveData = std::make_shared<MetaSaveData>(MetaSaveData::New());
    MetaSaveData& meta = *record.metaSaveData;
    const DateTimeOffset now = timeProvider_->GetNowUtc();
    const std::string version(device::VersionText());
    // A clock set back adds nothing: the play time never goes down.
    meta.totalPlaytimeSeconds += std::max(0.0, TimeSpan(now.UtcTicks() - lastStamp_.UtcTicks()).TotalSeconds());
    meta.lastSaveTimestamp = now;
    meta.lastSaveAppVersion = version;
    if (!meta.firstSessionAppVersion || meta.firstSessionAppVersion->empty()) meta.firstSessionAppVersion = version;
    if (meta.firstSessionTimestamp.UtcTicks() == 0 && meta.firstSessionTimestamp.Offset() == TimeSpan()) {
        meta.firstSessionTimestamp = now;
    }
    lastStamp_ = now;
    if (&record != gameSaveData_.get()) gameSaveData_->Set(record);
}

}  // namespace px::game_save
