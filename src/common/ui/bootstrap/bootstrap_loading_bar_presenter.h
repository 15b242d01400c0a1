#pragma once

#include <memory>

#include "common/bootstrap/bootstrap_runner.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// Eases a fill bar towards the runner's real start-up progress: every new progress value starts a move of
// moveDuration seconds from wherever the bar stands. The bar's model must be a local value (no asset in its
// settings): a bound reference refuses the writes.
class BootstrapLoadingBarPresenter final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const bootstrap::BootstrapRunner> bootstrapper;
        scene::Ref<views::ReactiveAssetReferenceComponent<float>> fillBar;
        float moveDuration = 0.175f;
    };

    explicit BootstrapLoadingBarPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    // The runner must have been initialized: its progress exists only from then on.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLoadingProgressChanged(float progress);
    tasks::Task<> MoveTo(float target);
    void SetBar(float value);

    Settings settings_;
    rx::Subscription subscription_;
};

}  // namespace px::ui_kit
