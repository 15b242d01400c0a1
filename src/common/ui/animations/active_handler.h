#pragma once

#include <functional>
#include <memory>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/animations/serializable_animation.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"

namespace px::ui_kit {

// Shows and hides its own node, playing a show or a hide animation on the way. A request equal to the state last
// requested completes at once and changes nothing, even while the animation towards it still runs; any other
// request ends the running animation (its completion is never called; its tweens run on) and starts its own.
//
// A request made before the handler first starts is applied again when it starts, instantly and without events.
// With no request before then, the node shows on its first activation: with its show animation and onShow only
// when playShowOnStart is set.
class ActiveHandler : public scene::Component {
public:
    struct Settings {
        bool playShowOnStart = false;
        std::unique_ptr<SerializableAnimation> showAnimation;
        std::unique_ptr<SerializableAnimation> hideAnimation;
        std::function<void()> onShow;
        std::function<void()> onHide;
    };
    explicit ActiveHandler(Settings settings) : settings_(std::move(settings)) {}

    // With skip the animation jumps to its end and no event is raised. onComplete runs when the state is final (a
    // hidden node is deactivated first).
    void SetActive(bool value, bool skip, std::function<void()> onComplete);
    void SetActive(bool value) { SetActive(value, false, {}); }
    // Completes when the transition has ended; an interrupted transition cancels its task, so no awaiter is left
    // waiting for ever.
    tasks::Task<> SetActiveAsync(bool value, bool skip);
    // Follows a stream of requests until the subscription, which is the caller's, is disposed.
    template <typename Source>
        requires requires { typename Source::ValueType; }
    [[nodiscard]] rx::Subscription SetActive(const Source& source, bool skip = false) {
        return source.Subscribe([alive = Lifetime(), this, skip](const bool& value) {
            if (!alive.expired()) SetActive(value, skip, {});
        });
    }

    // The state last requested.
    bool IsActive() const { return isActive_; }

protected:
    void Start() override;
    void OnDisabled() override;

private:
    Settings settings_;
    bool isActive_ = false;
    bool hasBeenSetBefore_ = false;
    // The running animation: it ends with a new request and when the node is hidden or the handler destroyed.
    tasks::Scope animation_;
};

// An ActiveHandler that follows a shared or local bool from its creation until it is destroyed.
class ReactiveActiveHandler final : public ActiveHandler {
public:
    struct Settings {
        ActiveHandler::Settings handler;
        reactive_assets::ReactiveAssetReference<bool>::Settings isActive;
    };
    explicit ReactiveActiveHandler(Settings settings)
        : ActiveHandler(std::move(settings.handler)), isActive_(std::move(settings.isActive)) {}

    reactive_assets::ReactiveAssetReference<bool>& IsActiveReference() { return isActive_; }

protected:
    void OnCreated() override { subscription_ = SetActive(isActive_); }
    void OnDestroyed() override { subscription_.Dispose(); }

private:
    reactive_assets::ReactiveAssetReference<bool> isActive_;
    rx::Subscription subscription_;
};

}  // namespace px::ui_kit
