#include "game/domain/game_save/game_save_data_controller.h"

#include <string>
#include <utility>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"
#include "engine/device/app_info.h"

namespace px::game_save {

GameSaveDataController::GameSaveDataController(std::shared_ptr<saving::BinaryPathSerializer> serializer,
                                               GameSavePaths paths, std::shared_ptr<GameSaveData> gameSaveData,
                                               std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                               rx::Observable<rx::Unit> saveToDiskImmediate)
    : serializer_(std::move(serializer)),
      paths_(std::move(paths)),
      gameSaveData_(std::move(gameSaveData)),
      timeProvider_(std::move(timeProvider)),
      saveToDiskImmediate_(std::move(saveToDiskImmediate)) {}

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
    StartDelay();
}

void GameSaveDataController::Dispose() {
    isDisposed_ = true;
    triggerSubscription_ = {};
    delayScope_.Cancel();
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

void GameSaveDataController::WriteNow(const GameSaveData& record) {
    bool written = false;
    try {
        const files::FileResult result = serializer_->SerializeTo(record, paths_.save);
        written = result.Ok();
        if (!written) log::Error("Could not save {}: {}", paths_.save, result.message);
    } catch (...) {
        log::CurrentException("Could not save " + paths_.save);
    }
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
    meta.totalPlaytimeSeconds += TimeSpan(now.UtcTicks() - lastStamp_.UtcTicks()).TotalSeconds();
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
