/*
 * Keeps the session save record in step with the session provider. Initialize subscribes twice to
 * the session count, once to store the count and once to store the time, then stamps the first
 * session if needed; Dispose drops both subscriptions.
 */
#include "common/session_management/session_save_data.h"

#include <utility>

namespace px::session_management {

SessionSaveDataController::SessionSaveDataController(std::shared_ptr<SessionSaveData> saveData,
                                                     std::shared_ptr<const ISessionProvider> sessionProvider,
                                                     std::shared_ptr<const time_provider::ITimeProvider> timeProvider)
    : SaveDataController(std::move(saveData)),
      sessionProvider_(std::move(sessionProvider)),
      timeProvider_(std::move(timeProvider)) {}

void SessionSaveDataController::Initialize() {
    disposables_ += sessionProvider_->SessionCount().Subscribe([this](int32_t count) {
        OnSaveDataChanged(count, [this](int32_t value) { SaveData().sessionCount = value; });
    });
    disposables_ += sessionProvider_->SessionCount().Subscribe([this] {
        OnSaveDataChanged(timeProvider_->GetNowUtc(),
                          [this](const DateTimeOffset& now) { SaveData().lastSessionStartTimestamp = now; });
    });
    // A default timestamp means that no first session has been stamped; any other value is kept.
    // The field is set directly, not through OnSaveDataChanged, so Save is called here.
    if (SaveData().firstSessionStartTimestamp == DateTimeOffset()) {
        SaveData().firstSessionStartTimestamp = timeProvider_->GetNowUtc();
        Save();
    }
    SetIsInitialized(true);
}

void SessionSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
}

}  // namespace px::session_management
