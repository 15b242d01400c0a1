#pragma once

#include <memory>
#include <optional>

#include "common/bootstrap/bootstrap_runner.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// The loading screen's own bar and error panels. The bar runs on its own clock once the first positive progress
// arrives: its first half takes DefaultLoadingTime / 2 seconds whatever happens; past one half it runs twice as
// fast while the real progress is above one half, half as fast while below. It never waits for the real end of
// start-up and never moves back. A failed attempt hides the initial text and shows the generic panel for the first
// and second failures after a reset; from the third on, the network panel when the attempt failed to reach the
// network (BootstrapRunner::LastFailureIsNetwork), else the generic one still.
//
// The bar's model must be a local value (no asset in its settings).
class BootstrapPresenter final : public scene::Component {
public:
    static constexpr float DefaultLoadingTime = 3.0f;

    struct Settings {
        scene::Ref<views::ReactiveAssetReferenceComponent<float>> fillBar;
        scene::Ref<scene::Node> genericErrorContainer;
        scene::Ref<scene::Node> networkErrorContainer;
        // May be empty.
        scene::Ref<scene::Node> initialLoadingTextContainer;
        std::shared_ptr<const bootstrap::BootstrapRunner> bootstrapper;
    };

    explicit BootstrapPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    // The runner must have been initialized: its progress exists only from then on.
    void Start() override;
    void OnDestroyed() override;

private:
    void OnLoadingProgressChanged(float progress);
    void OnRetry();
    tasks::Task<> StartLoadingBarProgress();
    float GetLoadingSpeedFactor() const;

    Settings settings_;
    rx::SubscriptionBag subscriptions_;
    bool hasBarLoaded_ = false;
    float loadingSpeedFactor_ = 1;
    float lastBootstrapProgress_ = 0;
    // The bar's own value, which the fill bar follows.
    std::optional<rx::Property<float>> bar_;
};

}  // namespace px::ui_kit
