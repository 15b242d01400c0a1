/*
 * Holds start-up at the terms of service until they are accepted. AcceptTermsOfServiceAsync hands
 * out a task, and SetTermsOfServiceAccepted, called from the pop-up, stores the answer and
 * completes it. The app-tracking pair has the same shape, but its task is complete from the start.
 */
#include "common/consent/accept_terms_of_service_controller.h"

#include <utility>

namespace px::consent {

AcceptTermsOfServiceController::AcceptTermsOfServiceController(std::string acceptPopUpSceneName,
                                                               std::string appTrackingPopUpSceneName,
                                                               std::shared_ptr<Preferences> preferences,
                                                               scene::SceneManager& scenes)
    : acceptPopUpSceneName_(std::move(acceptPopUpSceneName)),
      appTrackingPopUpSceneName_(std::move(appTrackingPopUpSceneName)),
      preferences_(std::move(preferences)),
      scenes_(scenes) {}

tasks::Task<> AcceptTermsOfServiceController::AcceptTermsOfServiceAsync() {
    // A source completes once, so each call makes a new one, and acceptance completes the latest.
    acceptTermsOfServiceTask_ = tasks::CompletionSource<>();
    if (preferences_->GetInt(TermsOfServiceAcceptedKey, 0) == 1) {
        acceptTermsOfServiceTask_.TrySetResult();
    } else if (!scenes_.IsLoaded(acceptPopUpSceneName_) && !scenes_.IsLoading(acceptPopUpSceneName_)) {
        // Reached only when the pop-up is neither loaded nor loading, so a repeated call does not
        // open a second one.
        scenes_.Load(acceptPopUpSceneName_);
    }
    return acceptTermsOfServiceTask_.GetTask();
}

void AcceptTermsOfServiceController::SetTermsOfServiceAccepted() {
    preferences_->SetInt(TermsOfServiceAcceptedKey, 1);
    (void)preferences_->Save();
    // The rest of start-up runs inside this call; copy what the unload needs first.
    scene::SceneManager& scenes = scenes_;
    const std::string sceneName = acceptPopUpSceneName_;
    // The controller may be gone when this returns, so the line below uses only the local copies.
    acceptTermsOfServiceTask_.TrySetResult();
    if (scenes.IsLoaded(sceneName) || scenes.IsLoading(sceneName)) scenes.Unload(sceneName);
}

tasks::Task<> AcceptTermsOfServiceController::DetermineAppTrackingAsync() {
    determineAppTrackingTask_ = tasks::CompletionSource<>();
    // Completed before the task is handed out, so awaiting it does not hold up start-up.
    determineAppTrackingTask_.TrySetResult();
    return determineAppTrackingTask_.GetTask();
}

void AcceptTermsOfServiceController::SetAppTrackingDetermined() {
    determineAppTrackingTask_.TrySetResult();
    if (scenes_.IsLoaded(appTrackingPopUpSceneName_)) scenes_.Unload(appTrackingPopUpSceneName_);
}

}  // namespace px::consent
