/*
 * Decides from the stored preferences whether the prompt may show, and loads and unloads its
 * pop-up scene. Every answer ends in Close, which saves the preferences, notifies subscribers
 * unless the answer was Later, and then unloads the pop-up.
 */
#include "common/rate_app/rate_app_pop_up_controller.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace px::rate_app {

RateAppPopUpController::RateAppPopUpController(std::shared_ptr<INativeRateAppPopUpDialogProvider> dialog,
                                               std::shared_ptr<scene_management::ISceneLoader> popUpLoader,
                                               std::shared_ptr<const time_provider::ITimeProvider> time,
                                               std::shared_ptr<Preferences> preferences, TimeSpan skipCooldown)
    : dialog_(std::move(dialog)),
      popUpLoader_(std::move(popUpLoader)),
      time_(std::move(time)),
      preferences_(std::move(preferences)),
      skipCooldown_(skipCooldown) {}

bool RateAppPopUpController::CanShowPopUp() const {
    if (preferences_->GetInt(AppRatedPlayerPrefsKey, 0) != 0) return false;
    if (preferences_->GetInt(AppRatingDontShowAgainPlayerPrefsKey, 0) != 0) return false;
    const std::optional<DateTimeOffset> skipped =
        DateTimeOffset::ParseIso8601(preferences_->GetString(AppRatingSkippedPlayerPrefsKey, ""));
    if (!skipped) return true;
    // The boundary is inclusive: with a cool-down of 3 days and a skip at noon on day 10, the
    // prompt may show from noon on day 13. A skip time ahead of the clock also blocks it.
    return skipped->UtcTicks() <= time_->GetNow().UtcTicks() - skipCooldown_.Ticks();
}

void RateAppPopUpController::ShowPopUp() {
    popUpLoader_->Load();
    isPopUpLoaded_ = true;
}

void RateAppPopUpController::TriggerRateApp() {
    // Returns at once; the answer is recorded later, when RunRating resumes.
    scope_.Start(&RateAppPopUpController::RunRating, this).Forget();
}

// Whatever the player did in the dialog, and also when the store's page opened instead, the prompt has done its work.
tasks::Task<> RateAppPopUpController::RunRating() {
    co_await dialog_->Show();
    // If the player closed the pop-up while the dialog was running, that answer stands and is not
    // overwritten by Rated.
    if (isPopUpLoaded_) Close(CloseReason::Rated);
}

void RateAppPopUpController::WriteSkipTime() {
    preferences_->SetString(AppRatingSkippedPlayerPrefsKey, time_->GetNow().UtcDateTime().ToIso8601());
}

void RateAppPopUpController::Close(CloseReason reason) {
    switch (reason) {
        case CloseReason::Later:
            WriteSkipTime();
            preferences_->Save();
            break;
        case CloseReason::DontShowAgain:
            WriteSkipTime();
            preferences_->SetInt(AppRatingDontShowAgainPlayerPrefsKey, 1);
            preferences_->Save();
            // Subscribers run after the answer is saved but before the unload, so CanShowPopUp
            // already returns false for them while IsPopUpLoaded still returns its old value.
            closed_.OnNext(false);
            break;
        case CloseReason::Rated:
            preferences_->SetInt(AppRatedPlayerPrefsKey, 1);
            preferences_->Save();
            closed_.OnNext(true);
            break;
        default: throw std::out_of_range("closeReason: " + std::to_string(static_cast<int>(reason)));
    }
    popUpLoader_->Unload();
    isPopUpLoaded_ = false;
}

}  // namespace px::rate_app
