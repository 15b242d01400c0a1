#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_file_writer.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/date_time.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/game_save_loader.h"

namespace px::game_save {

// Writes the whole root record into the save file: at the end of the frame in which it initializes, then about
// once a second, and at the end of any frame in which the trigger stream emits; never more than once a frame.
// Before each write it stamps the meta record (play time, last save time and version, first session) and encodes
// it on the calling thread, so that the file holds one consistent moment; the writer puts the bytes on the disk,
// possibly on its own thread. Finished writes are reported here, on the frame: a write that fails is logged and
// the next one follows a second later. Needs the runtime's scheduler.
//
// When the application goes to the background or quits, no end of frame may follow: each event of the
// going-away stream writes the file at once and waits for the disk, so that the last second of play is never lost.
// Whatever reads, copies or replaces the save file calls FlushWrites first.
class GameSaveDataController final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    static constexpr double DiskSaveIntervalSeconds = 1;

    GameSaveDataController(std::shared_ptr<saving::ISaveFileWriter> writer, GameSavePaths paths,
                           std::shared_ptr<GameSaveData> gameSaveData,
                           std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                           rx::Observable<rx::Unit> saveToDiskImmediate, rx::Observable<rx::Unit> goingAway = {});
    ~GameSaveDataController() override;

    void Initialize() override;
    // Schedules no write after it; a write already waiting for the end of this frame is still made.
    void Dispose() override;

    // Requests a write of the own root record, or of `record` (whose members the own root then shares). The task
    // ends when the write is on the disk (or has failed), or at once when a write is already pending in this frame.
    tasks::Task<> SaveToDisk();
    tasks::Task<> SaveToDisk(std::shared_ptr<GameSaveData> record);
    // Stamps and writes the own root record now, inside the call, whether or not a write waits for the end of
    // this frame; returns once it is on the disk.
    void SaveNow();
    // Waits until every write handed to the writer is on the disk, and reports them.
    void FlushWrites();

    // One event after every completed write.
    rx::Observable<rx::Unit> OnSaved() const { return onSaved_.AsObservable(); }
    const std::shared_ptr<GameSaveData>& GetGameSaveData() const { return gameSaveData_; }
    const GameSavePaths& Paths() const { return paths_; }

private:
    tasks::Task<> WriteAtEndOfFrame(std::shared_ptr<GameSaveData> record);
    tasks::Task<> SaveToDiskAfterDelay();
    static tasks::Task<> Completed();
    void StartDelay();
    void Stamp(GameSaveData& record);
    // Encodes the record and hands it to the writer; false, logged, when it does not encode.
    bool Hand(const GameSaveData& record);
    void WriteNow(const GameSaveData& record);
    // Logs each finished write that failed and emits OnSaved for each that succeeded.
    void ReportFinished();

    std::shared_ptr<saving::ISaveFileWriter> writer_;
    GameSavePaths paths_;
    std::shared_ptr<GameSaveData> gameSaveData_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    rx::Observable<rx::Unit> saveToDiskImmediate_;
    rx::Observable<rx::Unit> goingAway_;
    rx::Subject<> onSaved_;
    rx::Subscription triggerSubscription_;
    rx::Subscription goingAwaySubscription_;
    DateTimeOffset lastStamp_;
    bool isWritePending_ = false;
    bool isDisposed_ = false;
    // Last, so that waiting coroutines end before the fields they use.
    tasks::Scope writeScope_;
    tasks::Scope delayScope_;
};

}  // namespace px::game_save
