/*
 * Moves the save between the local record and the cloud, starting from a published user id or an
 * upload request. A download ends in an upload of the local record, in no change, or in an
 * overwrite that backs up the local file, swaps the record, writes it and restarts. Finished
 * uploads arm the wait for the next one, as does a failed download. Work runs in scope_ and the
 * wait alone in delayScope_, so dropping the wait never cuts off a running upload or overwrite.
 */
#include "game/domain/game_save/cloud_save_controller.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "common/saving/binary_path_serializer.h"
#include "common/saving/json_codec.h"
#include "core/log/log.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scheduler.h"
#include "game/domain/game_save/game_save_loader.h"
#include "game/domain/game_save/game_save_validator.h"
#include "sdk/cloud/cloud_error.h"

namespace px::game_save {

namespace {

// A cloud copy that reads but holds a value the save file could not hold.
class UntrustedCloudSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Offline is an ordinary state of a phone; anything else is a fault worth the error log.
void ReportFailure(std::string_view routine, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const cloud::CloudError& failure) {
        if (failure.Code() == cloud::CloudErrorCode::Unavailable) {
            log::Warning("{}: the cloud is not reachable ({})", routine, failure.what());
        } else {
            log::Error("{} failed: {}", routine, failure.what());
        }
    } catch (const std::exception& failure) {
        log::Error("{} failed: {}", routine, failure.what());
    } catch (...) {
        log::Error("{} failed", routine);
    }
}

}  // namespace

CloudSaveController::CloudSaveController(Settings settings) : settings_(std::move(settings)) {
    // Later code reads the flag without a null test. One made here is known to this controller
    // alone, so it does not outlast a restart that builds a new one.
    if (!settings_.appliedThisRun) settings_.appliedThisRun = std::make_shared<bool>(false);
}

CloudSaveController::~CloudSaveController() {
    delayScope_.Cancel();
    scope_.Cancel();
}

void CloudSaveController::Initialize() {
    userIdSubscription_ = settings_.signIn->UserId().Subscribe([this](const std::string& userId) {
        if (!userId.empty()) LoadAndApplyCloudSave().Forget();
    });
    uploadNowSubscription_ =
        settings_.uploadNow.Subscribe([this](const rx::Unit&) { OnTriggerImmediateSaveToCloud(); });
}

// scope_ is left running on purpose: RunOverwrite calls this from inside scope_ and still has to
// write the file and restart afterwards.
void CloudSaveController::Dispose() {
    userIdSubscription_ = {};
    uploadNowSubscription_ = {};
    delayScope_.Cancel();
}

std::string CloudSaveController::CopyPathOf(std::string_view savePath, int number) {
    constexpr std::string_view Extension = ".save";
    const std::string suffix = number == 0 ? ".before-cloud" : ".before-cloud." + std::to_string(number);
    // A path without the extension just gets the suffix at its end: "data" with number 2 gives
    // "data.before-cloud.2".
    if (savePath.ends_with(Extension))
        return std::string(savePath.substr(0, savePath.size() - Extension.size())) + suffix + ".save";
    return std::string(savePath) + suffix;
}

tasks::Task<std::string> CloudSaveController::SignedInUserId() {
    const auto& userId = settings_.signIn->UserId();
    if (userId.Value().empty()) co_await tasks::WaitUntil([&userId] { return !userId.Value().empty(); });
    co_return userId.Value();
}

tasks::Task<> CloudSaveController::SaveToCloud() {
    return SaveToCloud(settings_.saveController->GetGameSaveData());
}

tasks::Task<> CloudSaveController::SaveToCloud(std::shared_ptr<GameSaveData> record) {
    return scope_.Start(&CloudSaveController::RunSaveToCloud, this, std::move(record));
}

tasks::Task<> CloudSaveController::RunSaveToCloud(std::shared_ptr<GameSaveData> record) {
    co_await tasks::NextFrame();
    const std::string userId = co_await SignedInUserId();
    log::Info("GameSaveDataController.SaveToCloud: Saving to cloud {}", userId);
    // The error is kept and handled below the try block, because C++ allows no co_await inside a
    // catch handler and the refused case has to wait a frame.
    std::exception_ptr failure;
    try {
        // Encoded only after the waits above, so the upload holds the record as it stands now, not
        // as it was when requested. The record goes in as one text field, which is the form
        // ParseCloudSave insists on.
        nlohmann::json data = {{std::string(JsonField), saving::ToJson(*record).dump()}};
        co_await settings_.documents->Set(cloud::DocumentPath(CloudSavesCollection, userId), std::move(data), false);
    } catch (const tasks::CancelledError&) {
        // Cancellation is no upload error: it leaves the routine here, with nothing logged and no
        // new wait armed.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // The cloud refuses an upload for an account that the player signed out of, or deleted, while it ran; the
    // next sign-in settles within a frame, and the next upload goes to that account, so nothing is lost.
    const bool refused = failure && cloud::CodeOf(failure) == cloud::CloudErrorCode::PermissionDenied;
    if (refused) co_await tasks::NextFrame();
    // If the upload began for account A and the id is now B or empty, a warning is enough; if it
    // is still A, the refusal is reported as an error.
    if (refused && settings_.signIn->UserId().Value() != userId) {
        log::Warning("GameSaveDataController.SaveToCloud: the player left the account {} before the upload ended",
                     userId);
    } else if (failure) {
        ReportFailure("GameSaveDataController.SaveToCloud", failure);
    }
    // Also after a failure, so that a dropped connection costs one upload, not every later one.
    StartDelay();
}

void CloudSaveController::StartDelay() {
    // Cancelling first keeps at most one wait pending, however many uploads end close together.
    delayScope_.Cancel();
    delayScope_.Start(&CloudSaveController::SaveToCloudAfterDelay, this).Forget();
}

tasks::Task<> CloudSaveController::SaveToCloudAfterDelay() {
    co_await tasks::Delay(CloudSaveInterval, tasks::DelayClock::Scaled);
    // Not awaited, since the upload ends by cancelling delayScope_, to which this coroutine itself
    // belongs.
    SaveToCloud().Forget();
}

void CloudSaveController::OnTriggerImmediateSaveToCloud() {
    delayScope_.Cancel();
    SaveToCloud().Forget();
}

tasks::Task<> CloudSaveController::LoadAndApplyCloudSave() {
    return scope_.Start(&CloudSaveController::RunLoadAndApplyCloudSave, this);
}

tasks::Task<> CloudSaveController::RunLoadAndApplyCloudSave() {
    // Without this, a timed upload could replace the cloud copy with the local record before the
    // two have been compared.
    delayScope_.Cancel();
    const std::string userId = co_await SignedInUserId();
    std::optional<cloud::DocumentSnapshot> snapshot;
    std::exception_ptr failure;
    try {
        snapshot = co_await settings_.documents->Get(cloud::DocumentPath(CloudSavesCollection, userId));
    } catch (const tasks::CancelledError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        ReportFailure("GameSaveDataController.LoadAndApplyCloudSave", failure);
        StartDelay();
        co_return;
    }
    if (!snapshot->exists) {
        co_await SaveToCloud();
        co_return;
    }
    const auto cloudSave = ParseCloudSave(*snapshot);
    // This path uploads nothing and arms no wait, so the routine leaves the unusable copy in
    // place.
    if (!cloudSave) co_return;
    const GameSaveData& local = *settings_.saveController->GetGameSaveData();
    // ParseCloudSave has filled the null members, so this meta record exists; the local one may
    // still be missing and then counts as zero seconds.
    const double cloudSeconds = cloudSave->metaSaveData->totalPlaytimeSeconds;
    const double localSeconds = local.metaSaveData ? local.metaSaveData->totalPlaytimeSeconds : 0;
    log::Info("GameSaveDataController.LoadAndApplyCloudSave: forced {}, cloud play time {} s, local play time {} s",
              cloudSave->forceOverwriteLocalSaveGame, cloudSeconds, localSeconds);
    // A tie goes to the local record: 3600 s against 3600 s uploads it, while 3601 s in the cloud
    // goes on to the overwrite. A forced copy goes on even with 0 s.
    if (!cloudSave->forceOverwriteLocalSaveGame && cloudSeconds <= localSeconds) {
        co_await SaveToCloud();
        co_return;
    }
    if (*settings_.appliedThisRun) {
        log::Warning(
            "GameSaveDataController.LoadAndApplyCloudSave: a cloud save has already replaced the local one since the "
            "game started; the local save is kept until the next start");
        co_return;
    }
    co_await OverwriteLocalSaveData(cloudSave);
}

std::shared_ptr<GameSaveData> CloudSaveController::ParseCloudSave(const cloud::DocumentSnapshot& snapshot) const {
    try {
        // A missing field throws here and ends in the second handler, like text that does not
        // parse.
        const auto& text = snapshot.data.at(std::string(JsonField));
        if (!text.is_string()) throw saving::JsonDecodeError("the field \"json\" is not a text");
        auto record = std::make_shared<GameSaveData>(
            saving::FromJson<GameSaveData>(saving::ParseJson(text.get_ref<const std::string&>())));
        // Checked before the rest, which would reset it: a play time that is no number must not win or lose.
        if (record->metaSaveData) {
            const double seconds = record->metaSaveData->totalPlaytimeSeconds;
            // NaN compares false with everything, so the later test "cloud <= local" would fail
            // and the copy would win; infinity would beat every finite local time.
            if (!std::isfinite(seconds) || seconds < 0) {
                throw UntrustedCloudSave(fmt::format("MetaSaveData.TotalPlaytimeSeconds is {}", seconds));
            }
        }
        if (auto fault = CheckGameSave(*record, settings_.limits, snapshot.path)) throw UntrustedCloudSave(*fault);
        // Filled only after the checks, so that they judge the record as it arrived and not the
        // defaults added here.
        record->CreateIfNull(settings_.timeProvider->GetNowUtc());
        return record;
    } catch (const UntrustedCloudSave& error) {
        // This handler has to stand before the one for std::exception, which would also match and
        // log the copy as unreadable.
        log::Error(
            "GameSaveDataController.LoadAndApplyCloudSave: the cloud save of {} cannot be trusted ({}); both saves "
            "stay as they are",
            snapshot.id, error.what());
        return nullptr;
    } catch (const std::exception& error) {
        log::Error(
            "GameSaveDataController.LoadAndApplyCloudSave: the cloud save of {} does not read ({}); both saves "
            "stay as they are",
            snapshot.id, error.what());
        return nullptr;
    }
}

// A direct call skips the play time comparison and the appliedThisRun test, which are made only in
// RunLoadAndApplyCloudSave.
tasks::Task<> CloudSaveController::OverwriteLocalSaveData(std::shared_ptr<GameSaveData> cloudSaveData) {
    return scope_.Start(&CloudSaveController::RunOverwrite, this, std::move(cloudSaveData));
}

std::string CloudSaveController::CopyPathFor(const files::Bytes& bytes) const {
    const std::string& save = settings_.saveController->Paths().save;
    const auto* meta = settings_.saveController->GetGameSaveData()->metaSaveData.get();
    const double localSeconds = meta ? meta->totalPlaytimeSeconds : 0;
    saving::BinaryPathSerializer serializer(settings_.files);
    // Example: the first copy holds 500 s and the local record 300 s, so the first name is passed
    // over; if number 1 holds other bytes, number 2 is tried and returned when free. With 600 s
    // locally, the first name is returned at once and its file replaced.
    for (int number = 0;; ++number) {
        const std::string copy = CopyPathOf(save, number);
        const files::ReadResult kept = settings_.files->Read(copy);
        if (kept.status == files::FileStatus::NotFound) return copy;
        if (kept.status == files::FileStatus::Ok && kept.bytes == bytes) return {};
        // The first copy gives way to a file with at least its play time; any other, and one that does not read,
        // may be all that is left of some progress, and stays.
        if (number > 0 || kept.status != files::FileStatus::Ok) continue;
        const saving::LoadResult<GameSaveData> read = ReadGameSave(serializer, copy, settings_.limits);
        if (read.status == saving::LoadStatus::Loaded && read.value->metaSaveData->totalPlaytimeSeconds <= localSeconds)
            return copy;
    }
}

bool CloudSaveController::KeepCopyOfLocalSave() const {
    const std::string& save = settings_.saveController->Paths().save;
    // The writer may still hold newer bytes; reading before they reach the disk would back up an
    // older save.
    settings_.saveController->FlushWrites();
    files::ReadResult read = settings_.files->Read(save);
    // With no local file there is nothing to lose, so the overwrite may go on.
    if (read.status == files::FileStatus::NotFound) return true;
    if (read.status == files::FileStatus::Ok) {
        const std::string copy = CopyPathFor(read.bytes);
        if (copy.empty()) return true;
        const files::FileResult written = settings_.files->WriteAtomically(copy, read.bytes);
        if (written.Ok()) return true;
        // Passes the write error to the log call below, which serves failed reads and failed
        // writes alike.
        read.message = written.message;
    }
    log::Error(
        "GameSaveDataController.OverwriteLocalSaveData: could not keep a copy of {} ({}); the cloud save is "
        "not applied",
        save, read.message);
    return false;
}

tasks::Task<> CloudSaveController::RunOverwrite(std::shared_ptr<GameSaveData> cloudSaveData) {
    // The flag is set only once the copy is kept, so a failed copy leaves a later attempt
    // possible. No co_await lies between this test and the setting, so a second call on the same
    // thread cannot slip in; once set, it stays set.
    if (isOverwriting_) co_return;
    const bool forced = cloudSaveData->forceOverwriteLocalSaveGame;
    log::Info(
        "GameSaveDataController.OverwriteLocalSaveData: Applying cloud save to local save! Is Forced overwrite: {}",
        forced);
    if (!KeepCopyOfLocalSave()) co_return;
    isOverwriting_ = true;
    *settings_.appliedThisRun = true;
    // Subscribers hear of the overwrite while the local record still holds its old members.
    onOverwrite_.OnNext(forced);
    // The running game must not write its own state over the cloud copy before the restart.
    Dispose();
    // Ends the timed and triggered disk writes, but SaveToDisk still works when called directly,
    // as it is below.
    settings_.saveController->Dispose();
    // Cleared before the upload and the disk write, so that neither result orders another
    // overwrite; `forced` keeps the old value for the steps below.
    cloudSaveData->forceOverwriteLocalSaveGame = false;
    settings_.saveController->GetGameSaveData()->Set(*cloudSaveData);
    if (forced) {
        // Replaces the cloud copy that still carries the order. A failed upload is logged and not
        // thrown, so the disk write follows anyway.
        co_await RunSaveToCloud(cloudSaveData);
        // The upload has just armed a new wait, although Dispose had already cleared the old one.
        delayScope_.Cancel();
    }
    // Awaited so that the write has ended before the restart, which is to load this file.
    co_await settings_.saveController->SaveToDisk(cloudSaveData);
    // Has to stay the last step, as the restart may destroy this controller. The test is needed
    // because calling an empty std::function throws.
    if (settings_.restartGame) settings_.restartGame();
}

}  // namespace px::game_save
