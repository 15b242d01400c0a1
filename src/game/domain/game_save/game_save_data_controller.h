#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/binary_path_serializer.h"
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
// Before each write it stamps the meta record (play time, last save time and version, first session). A write
// that fails is logged and the next one follows a second later. Needs the runtime's scheduler.
//
// When the application goes to the background or quits, no end of frame may follow: each event of the
// going-away stream writes the file at once, so that the last second of play is never lost.
class GameSaveDataController final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    static constexpr double DiskSaveIntervalSeconds = 1;

    GameSaveDataController(std::shared_ptr<saving::BinaryPathSerializer> serializer, GameSavePaths paths,
                           std::shared_ptr<GameSaveData> gameSaveData,
                           std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                           rx::Observable<rx::Unit> saveToDiskImmediate, rx::Observable<rx::Unit> goingAway = {});
    ~GameSaveDataController() override;

    void Initialize() override;
    // Schedules no write after it; a write already waiting for the end of this frame is still made.
    void Dispose() override;

    // Requests a write of the own root record, or of `record` (whose members the own root then shares). The task
    // ends when the write is done, or at once when a write is already pending in this frame.
    tasks::Task<> SaveToDisk();
    tasks::Task<> SaveToDisk(std::shared_ptr<GameSaveData> record);
    // Stamps and writes the own root record now, inside the call, whether or not a write waits for the end of
    // this frame.
    void SaveNow();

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
    // False, logged, when the file could not be written.
    bool Write(const GameSaveData& record);
    void WriteNow(const GameSaveData& record);

    std::shared_ptr<saving::BinaryPathSerializer> serializer_;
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
