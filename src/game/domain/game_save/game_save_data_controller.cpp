#include "game/domain/game_save/game_save_data_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/saving/record_codec.h"
#include "core/log/log.h"
#include "core/tasks/scheduler.h"
#include "engine/device/app_info.h"

namespace px::game_save {

GameSaveDataController::GameSaveDataController(std::shared_ptr<saving::ISaveFileWriter> writer, GameSavePaths paths,
                                               std::shared_ptr<GameSaveData> gameSaveData,
                                               std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                               rx::Observable<rx::Unit> saveToDiskImmediate,
                                               rx::Observable<rx::Unit> goingAway)
    : writer_(std::move(writer)),
      paths_(std::move(paths)),
      gameSaveData_(std::move(gameSaveData)),
      timeProvider_(std::move(timeProvider)),
      saveToDiskImmediate_(std::move(saveToDiskImmediate)),
      goingAway_(std::move(goingAway)) {}

GameSaveDataController::~GameSaveDataController() {
    delayScope_.Cancel();
    writeScope_.Cancel();
    // What was handed over reaches the disk before the next start-up reads it; no one listens any more.
    writer_->Flush();
    for (const saving::FinishedWrite& done : writer_->TakeFinished()) {
        if (!done.result.Ok()) log::Error("Could not save {}: {}", done.path, done.result.message);
    }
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
    // The writes already handed over come first, in order; then this one, waited for as no frame may follow.
    // A write waiting for the end of this frame keeps its guard, so the frame still has at most one more.
    FlushWrites();
    if (Hand(*gameSaveData_)) FlushWrites();
}

void GameSaveDataController::FlushWrites() {
    writer_->Flush();
    ReportFinished();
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
    // The disk is waited for frame by frame, never inside one.
    while (writer_->IsBusy()) {
        co_await tasks::Yield(tasks::FramePoint::Update);
        ReportFinished();
    }
    ReportFinished();
}

bool GameSaveDataController::Hand(const GameSaveData& record) {
    try {
        writer_->Write(paths_.save, saving::Encode(record));
        return true;
    } catch (...) {
        log::CurrentException("Could not save " + paths_.save);
    }
    return false;
}

void GameSaveDataController::WriteNow(const GameSaveData& record) {
    (void)Hand(record);
    // Cleared and re-armed after a failure too, so that one failed write does not end saving for the run.
    isWritePending_ = false;
    ReportFinished();
    StartDelay();
}

void GameSaveDataController::ReportFinished() {
    for (const saving::FinishedWrite& done : writer_->TakeFinished()) {
        if (done.result.Ok()) {
            onSaved_.OnNext();
        } else {
            log::Error("Could not save {}: {}", done.path, done.result.message);
        }
    }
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
