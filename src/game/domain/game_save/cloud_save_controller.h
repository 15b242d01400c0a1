#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/cloud/sign_in_service.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "engine/files/file_system.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/game_save_data_controller.h"
#include "game/domain/game_save/save_limits.h"

namespace px::game_save {

// The cloud copy of the save: the whole root record as JSON text in the signed-in user's document of
// "cloud-saves", uploaded every ten minutes of play and when asked (the game going to the background), and compared
// with the local record whenever a user id is published. More play time in the cloud (or a cloud copy that orders it)
// replaces the local record and restarts the game on it; otherwise the local record is uploaded.
//
// A cloud copy is read as the save file is: it must decode as a root record with its meta record and pass
// ValidateGameSave, and its play time must be a finite number not below zero. A copy that fails is logged once and
// changes nothing, locally or in the cloud. A copy replaces the local record at most once per run of the game (see
// Settings::appliedThisRun), so that no copy can restart the game again and again.
//
// Before a cloud copy replaces the local one, the local save file is copied beside it (see CopyPathOf), so that a
// wrong overwrite can still be undone by hand; a copy kept earlier that holds more play time than the local file is
// never replaced, and the local file then goes under the next free numbered name.
// Being offline is no failure: the routine ends with a warning and the next upload is tried ten minutes later.
class CloudSaveController final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    static constexpr std::string_view CloudSavesCollection = sign_in::SignInService::CloudSavesCollection;
    static constexpr std::string_view JsonField = "json";
    static constexpr TimeSpan CloudSaveInterval = TimeSpan(10 * 60 * TimeSpan::TicksPerSecond);

    struct Settings {
        std::shared_ptr<GameSaveDataController> saveController;
        std::shared_ptr<sign_in::ISignInService> signIn;
        std::shared_ptr<cloud::IDocumentStore> documents;
        std::shared_ptr<files::FileSystem> files;
        std::shared_ptr<const time_provider::ITimeProvider> timeProvider;
        // Starts the game again on the save just written, once start-up has finished; the caller's own routine,
        // since the restart ends the container this controller lives in.
        std::function<void()> restartGame;
        // Each event uploads at once: the game going to the background, after which a phone may end it unseen.
        rx::Observable<rx::Unit> uploadNow;
        // What the cloud copy is checked against, as the save file is.
        SaveLimits limits;
        // Shared by the controllers of one run of the game, across its restarts: set once a cloud copy has replaced
        // the local record, after which no other does until the game is started again. Null: each controller
        // keeps its own.
        std::shared_ptr<bool> appliedThisRun;
    };

    explicit CloudSaveController(Settings settings);
    ~CloudSaveController() override;

    // Follows the published user id: each new non-empty id downloads and compares its cloud copy.
    void Initialize() override;
    void Dispose() override;

    // Uploads the own root record, or `record`, once a user id is there; then waits ten minutes for the next.
    tasks::Task<> SaveToCloud();
    tasks::Task<> SaveToCloud(std::shared_ptr<GameSaveData> record);
    // Uploads at once, dropping the pending ten-minute wait.
    void OnTriggerImmediateSaveToCloud();
    tasks::Task<> LoadAndApplyCloudSave();
    tasks::Task<> OverwriteLocalSaveData(std::shared_ptr<GameSaveData> cloudSaveData);

    // The forced flag of each cloud copy that replaces the local record.
    rx::Observable<bool> OnOverwriteLocalSaveData() const { return onOverwrite_.AsObservable(); }

    // Where the local save file is copied before a cloud copy replaces it: "data.save" keeps "data.before-cloud.save",
    // and then, while that holds more play time, "data.before-cloud.1.save", "data.before-cloud.2.save" ...
    static std::string CopyPathOf(std::string_view savePath, int number = 0);

private:
    tasks::Task<> RunSaveToCloud(std::shared_ptr<GameSaveData> record);
    tasks::Task<> RunLoadAndApplyCloudSave();
    tasks::Task<> RunOverwrite(std::shared_ptr<GameSaveData> cloudSaveData);
    tasks::Task<> SaveToCloudAfterDelay();
    tasks::Task<std::string> SignedInUserId();
    void StartDelay();
    // The cloud copy, or null (logged) when its text does not read as a root record or holds a value that cannot
    // be trusted.
    std::shared_ptr<GameSaveData> ParseCloudSave(const cloud::DocumentSnapshot& snapshot) const;
    // False, logged, when the local file exists and could not be copied.
    bool KeepCopyOfLocalSave() const;
    // Where KeepCopyOfLocalSave puts `bytes`, the local file; empty when a copy already holds exactly those.
    std::string CopyPathFor(const files::Bytes& bytes) const;

    Settings settings_;
    rx::Subject<bool> onOverwrite_;
    rx::Subscription userIdSubscription_;
    rx::Subscription uploadNowSubscription_;
    bool isOverwriting_ = false;
    // Last, so that waiting coroutines end before the fields they use.
    tasks::Scope scope_;
    tasks::Scope delayScope_;
};

}  // namespace px::game_save
