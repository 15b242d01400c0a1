/*
 * Binds the cloud save controller and the opener of the sign-in pop-up, both over one sign-in
 * service. The engine's pause events are turned into the signal the controller receives as
 * uploadNow.
 */
#include <memory>

#include "common/cloud/sign_in_pop_up_opener.h"
#include "common/cloud/sign_in_service.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/game_save/cloud_save_controller.h"
#include "game/domain/game_save/game_save_data_controller.h"
#include "sdk/cloud/documents.h"

namespace px::game {

namespace {

constexpr std::string_view SignInPopUpScene = "s_SignInPopUp";

// Each subscription registers its own pause callback. The engine is captured by reference, so it
// must outlive the observable.
rx::Observable<rx::Unit> ToBackground(app::Engine& engine) {
    return rx::Observable<rx::Unit>([&engine](rx::Observer<rx::Unit> observer) {
        // Shared ownership lets the callback be copied even though the observer was moved in.
        auto down = std::make_shared<rx::Observer<rx::Unit>>(std::move(observer));
        return engine.OnPause([down](bool paused) {
            // Resuming is ignored: pause, resume, pause emits twice.
            if (paused) down->OnNext({});
        });
    });
}

}  // namespace

// The game save data controller, document store, time provider and sign-in service must already be
// bound.
void BootstrapProjectInternal::InstallCloudSave() {
    const auto signIn = Get<sign_in::ISignInService>();
    Bind<game_save::CloudSaveController>(std::make_shared<game_save::CloudSaveController>(
        game_save::CloudSaveController::Settings{.saveController = Get<game_save::GameSaveDataController>(),
                                                 .signIn = signIn,
                                                 .documents = Get<cloud::IDocumentStore>(),
                                                 .files = settings_.files,
                                                 .timeProvider = Get<time_provider::ITimeProvider>(),
                                                 .restartGame = settings_.restartGame,
                                                 .uploadNow = ToBackground(settings_.engine),
                                                 .limits = saveLimits_,
                                                 .appliedThisRun = cloudSaveAppliedThisRun_}));
    Bind<sign_in::SignInPopUpOpener>(std::make_shared<sign_in::SignInPopUpOpener>(
        signIn, Get<scene_management::ISceneLoader>(BindingKey(SignInPopUpScene))));
}

}  // namespace px::game
