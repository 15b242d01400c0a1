/*
 * Turns page changes and pop-up openings and closings into analytics events named after the scene.
 * Initialize takes the service and the start time before it subscribes, so the handlers find both
 * in place. The page and pop-up handlers share one parameter list, which has to be cleared before
 * each use.
 */
#include "common/scene_management/scene_management_analytics_controller.h"

#include <string>
#include <utility>

namespace px::scene_management {

SceneManagementAnalyticsController::SceneManagementAnalyticsController(
    ServiceHolder analyticsServiceHolder, std::shared_ptr<PopUpSceneController> popUpSceneController,
    std::shared_ptr<PageSceneController> pageSceneController,
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider)
    : analyticsServiceHolder_(std::move(analyticsServiceHolder)),
      popUpSceneController_(std::move(popUpSceneController)),
      pageSceneController_(std::move(pageSceneController)),
      timeProvider_(std::move(timeProvider)) {}

void SceneManagementAnalyticsController::Initialize() {
    lastPageChangeTimestamp_ = timeProvider_->GetNowUtc();
    // The service is fetched once; if there is none at this moment, the handlers log nothing, even
    // if the holder gets one later.
    analyticsService_ = analyticsServiceHolder_->Value().lock();
    subscriptions_ +=
        pageSceneController_->OnPageLoaded().Subscribe([this](const PageLoaded& change) { OnPageLoaded(change); });
    subscriptions_ +=
        popUpSceneController_->OnPopUpLoaded().Subscribe([this](const PopUpLoaded& loaded) { OnPopUpLoaded(loaded); });
    subscriptions_ += popUpSceneController_->OnPopUpUnloaded().Subscribe(
        [this](const std::shared_ptr<IScene>& popUp) { OnPopUpUnloaded(popUp); });
}

void SceneManagementAnalyticsController::Dispose() {
    subscriptions_.Clear();
}

void SceneManagementAnalyticsController::OnPageLoaded(const PageLoaded& change) {
    parameters_.clear();
    // The first page has no predecessor, so its event goes out without this parameter.
    if (change.previousPage) parameters_.emplace_back("from_page_name", change.previousPage->SceneName());
    parameters_.emplace_back("page_name", change.page->SceneName());
    if (change.source && !change.source->empty()) parameters_.emplace_back("source", *change.source);
    const DateTimeOffset now = timeProvider_->GetNowUtc();
    // The first interval counts from Initialize: page changes 10 and 14.5 seconds after it report
    // 10 and 4.5.
    const TimeSpan sinceLastChange(now.UtcTicks() - lastPageChangeTimestamp_.UtcTicks());
    parameters_.emplace_back("seconds_since_last_page_change", sinceLastChange.TotalSeconds());
    if (analyticsService_) analyticsService_->LogEvent("open_" + change.page->SceneName(), parameters_);
    // Updated even without a service. The clock is read again, so the next interval starts after
    // the logging, not at now.
    lastPageChangeTimestamp_ = timeProvider_->GetNowUtc();
}

void SceneManagementAnalyticsController::OnPopUpLoaded(const PopUpLoaded& loaded) {
    const std::string& name = loaded.popUp->SceneName();
    if (!analyticsService_) return;
    // An empty source counts as none, as it does for pages; the name is then the sole parameter
    // and the shared list is left alone.
    if (!loaded.source || loaded.source->empty()) {
        analyticsService_->LogEvent("open_" + name, "popup_name", std::string_view(name));
        return;
    }
    parameters_.clear();
    parameters_.emplace_back("popup_name", name);
    parameters_.emplace_back("source", *loaded.source);
    analyticsService_->LogEvent("open_" + name, parameters_);
}

void SceneManagementAnalyticsController::OnPopUpUnloaded(const std::shared_ptr<IScene>& popUp) {
    if (analyticsService_) {
        analyticsService_->LogEvent("close_" + popUp->SceneName(), "popup_name", std::string_view(popUp->SceneName()));
    }
}

}  // namespace px::scene_management
