#pragma once

#include <memory>

#include "common/dependency_injection/bound_value.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/time/date_time.h"
#include "sdk/analytics/analytics_service.h"

namespace px::scene_management {

// Turns page changes into "open_<page>" events (with the page left, the source and the seconds since the last
// change) and pop-up openings and closings into "open_<pop-up>" and "close_<pop-up>". Start-up does not create it.
class SceneManagementAnalyticsController final : public initializables::IInitializable,
                                                 public dependency_injection::IDisposable {
public:
    using ServiceHolder =
        std::shared_ptr<const rx::ReadOnlyProperty<dependency_injection::LateBound<analytics::IAnalyticsService>>>;

    SceneManagementAnalyticsController(ServiceHolder analyticsServiceHolder,
                                       std::shared_ptr<PopUpSceneController> popUpSceneController,
                                       std::shared_ptr<PageSceneController> pageSceneController,
                                       std::shared_ptr<const time_provider::ITimeProvider> timeProvider);

    // Takes the service the holder has now (later ones are not followed) and starts listening.
    void Initialize() override;
    void Dispose() override;

private:
    void OnPageLoaded(const PageLoaded& change);
    void OnPopUpLoaded(const PopUpLoaded& loaded);
    void OnPopUpUnloaded(const std::shared_ptr<IScene>& popUp);

    ServiceHolder analyticsServiceHolder_;
    std::shared_ptr<PopUpSceneController> popUpSceneController_;
    std::shared_ptr<PageSceneController> pageSceneController_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    rx::SubscriptionBag subscriptions_;
    analytics::AnalyticsAttributes parameters_;
    DateTimeOffset lastPageChangeTimestamp_;
    std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
};

}  // namespace px::scene_management
