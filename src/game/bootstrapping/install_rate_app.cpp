/*
 * Binds the store review dialog and the pop-up controller that uses it. The dialog gets the
 * platform's review flow and the link opener, and the pop-up adds its scene loader, the time, the
 * stored preferences and a skip cooldown in seconds from the cloud content.
 */
#include <memory>
#include <string>
#include <utility>

#include "common/rate_app/native_rate_app_dialog.h"
#include "common/rate_app/rate_app_pop_up_controller.h"
#include "common/scene_management/scene_loader.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/install_cloud_features.h"
#include "sdk/cloud/review_flow.h"

namespace px::game {

namespace {

// The game's id at the store.
constexpr std::string_view ApplicationId = "com.morvantis.game";

}  // namespace

void InstallRateApp(dependency_injection::BootstrappingContainer& container, std::shared_ptr<Preferences> preferences,
                    std::shared_ptr<device::LinkOpener> links) {
    using namespace rate_app;
    const auto dialog =
        container.Bind<INativeRateAppPopUpDialogProvider>(std::make_shared<ReviewFlowRateAppDialogProvider>(
            container.Get<cloud::IReviewFlow>(), std::move(links), std::string(ApplicationId)));
    // The scene loader is fetched without a HasValue check, so it has to be bound under the
    // pop-up's scene name before this call, as does the cloud content.
    container.Bind<IRateAppPopUpController>(std::make_shared<RateAppPopUpController>(
        dialog, container.Get<scene_management::ISceneLoader>(dependency_injection::BindingKey(RateAppPopUpScene)),
        container.Get<time_provider::ITimeProvider>(), std::move(preferences),
        TimeSpan::FromSeconds(container.Get<CloudContent>()->rateAppSkipCooldownSeconds)));
}

}  // namespace px::game
