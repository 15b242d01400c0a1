#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/binary_path_serializer.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"
#include "engine/files/file_system.h"
#include "game/domain/game_save/game_save_data_controller.h"

namespace px::game_save {

// Keeps a second copy of the save file, which the loader falls back on when the save file is damaged or gone. The
// copy is refreshed after a completed write, at most once every ten minutes (the first write of a run always
// gets one), and only from a save file that decodes: a damaged one never replaces the last good backup.
// Failures are logged. Needs the runtime's scheduler.
class BackupSaveDataController final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    static inline const TimeSpan BackupInterval = TimeSpan::FromMinutes(10);

    BackupSaveDataController(std::shared_ptr<GameSaveDataController> gameSaveDataController,
                             std::shared_ptr<files::FileSystem> files,
                             std::shared_ptr<const time_provider::ITimeProvider> timeProvider);

    void Initialize() override;
    void Dispose() override;

    // Starts one copy; it runs as a frame-loop task, from the next update on which the save file exists.
    void BackupSaveData();

private:
    tasks::Task<> CopyWhenSaveExists();
    void Copy();

    std::shared_ptr<GameSaveDataController> gameSaveDataController_;
    std::shared_ptr<files::FileSystem> files_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    saving::BinaryPathSerializer deserializer_;
    bool hasCopied_ = false;
    DateTimeOffset lastCopyStarted_;
    rx::Subscription savedSubscription_;
    tasks::Scope scope_;
};

}  // namespace px::game_save
