/*
 * Announces the node's scene on each signal bus it is given, from a routine that waits first.
 */
#include "common/onboarding/onboarding_scene_loaded_signal_source.h"

#include "common/onboarding/onboarding_signals.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::onboarding {

void OnboardingSceneLoadedSignalSource::OnModelChanged(const std::shared_ptr<signal_bus::ISignalBus>& bus) {
    // The routine holds the bus weakly, so waiting does not keep it alive; a bus gone by then gets
    // no signal.
    StartRoutine(&OnboardingSceneLoadedSignalSource::FireAfterAFrame, this, std::weak_ptr(bus)).Forget();
}

tasks::Task<> OnboardingSceneLoadedSignalSource::FireAfterAFrame(std::weak_ptr<signal_bus::ISignalBus> bus) {
    co_await tasks::NextFrame();
    co_await tasks::Yield(tasks::FramePoint::LateUpdate);
    if (const auto live = bus.lock()) live->Fire(SceneLoadedSignal{.sceneName = GetNode().GetScene().Name()});
}

}  // namespace px::onboarding
