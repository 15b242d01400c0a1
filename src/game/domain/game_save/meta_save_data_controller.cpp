/*
 * Writes session and ad figures into the meta record as their sources report them. The session
 * values overwrite their fields, while ads are added as differences against lastWatchedAdsCount_,
 * which the first count after Initialize sets.
 */
#include "game/domain/game_save/meta_save_data_controller.h"

#include <utility>

#include "core/math/saturating_int.h"

namespace px::game_save {

MetaSaveDataController::MetaSaveDataController(
    std::shared_ptr<MetaSaveData> saveData, rx::Observable<int32_t> watchedAdsCount,
    std::shared_ptr<const session_management::ISessionProvider> sessionProvider)
    : SaveDataController(std::move(saveData)),
      watchedAdsCount_(std::move(watchedAdsCount)),
      sessionProvider_(std::move(sessionProvider)) {}

void MetaSaveDataController::Initialize() {
    // Makes the next count a new starting point, even when Initialize runs again after Dispose.
    hasWatchedAdsCount_ = false;
    // The current value is where this run starts; only later changes are ads watched in it.
    disposables_ += watchedAdsCount_.Subscribe([this](int32_t count) {
        if (!hasWatchedAdsCount_) {
            hasWatchedAdsCount_ = true;
            lastWatchedAdsCount_ = count;
            return;
        }
        OnAdWatched(count);
    });
    disposables_ += sessionProvider_->SessionCount().Subscribe([this](int32_t count) {
        OnSaveDataChanged(count, [this](int32_t value) { SaveData().sessionCount = value; });
    });
    disposables_ += sessionProvider_->SessionStartTimestamp().Subscribe([this](const DateTimeOffset& start) {
        OnSaveDataChanged(start, [this](const DateTimeOffset& value) { SaveData().lastSessionTimestamp = value; });
    });
    SetIsInitialized(true);
}

void MetaSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
}

void MetaSaveDataController::OnAdWatched(int32_t count) {
    OnSaveDataChanged(count, [this](int32_t value) {
        // Adds only the growth since the last count: with 5 seen before and 7 now, a total of 5
        // becomes 7. Both steps saturate, so the total stops at the int range instead of wrapping.
        SaveData().totalAdsWatchedCount =
            math::SaturatingAdd(SaveData().totalAdsWatchedCount, math::SaturatingSubtract(value, lastWatchedAdsCount_));
        // Moved on only after the difference is taken; a following count of 8 then adds 1, not 3.
        lastWatchedAdsCount_ = value;
    });
}

}  // namespace px::game_save
