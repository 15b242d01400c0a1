#pragma once

#include <memory>

#include "common/signal_bus/signal_bus.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"

namespace px::onboarding {

// Tells the tutorial that its scene is up: a frame after it meets a signal bus, after that frame's update, it fires
// a SceneLoadedSignal with its scene's name, so that a flow started in the same frame listens already. The bus
// keeps no signal: a listener that subscribes later misses it.
class OnboardingSceneLoadedSignalSource final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<signal_bus::ISignalBus>> {
public:
    struct Settings {
        ModelSettings model;
    };

    explicit OnboardingSceneLoadedSignalSource(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)) {}

protected:
    void OnModelChanged(const std::shared_ptr<signal_bus::ISignalBus>& bus) override;

private:
    tasks::Task<> FireAfterAFrame(std::weak_ptr<signal_bus::ISignalBus> bus);
};

}  // namespace px::onboarding
