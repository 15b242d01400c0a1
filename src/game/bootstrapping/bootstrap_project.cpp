#include "game/bootstrapping/bootstrap_project.h"

namespace px::game {

BootstrapProjectInternal::BootstrapProjectInternal(Settings settings)
    : settings_(std::move(settings)), bootstrapScenes_(std::make_shared<BootstrapProjectScenes>(settings_.engine)) {}

tasks::Task<> BootstrapProjectInternal::RunInternal(tasks::CancellationToken cancellationToken) {
    ApplyApplicationSettings();
    InstallIndependentObjects();
    co_await Run(*bootstrapScenes_, cancellationToken);
}

// The frame rate is the platform's (60 on a screen and in playtest), the screen never sleeps while the game runs,
// the tween runner is sized when the engine is built, and number texts take their culture from the caller; so
// there is nothing to switch at run time yet.
void BootstrapProjectInternal::ApplyApplicationSettings() {}

}  // namespace px::game
