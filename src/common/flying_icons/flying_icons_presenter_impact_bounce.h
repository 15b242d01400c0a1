#pragma once

#include <vector>

#include "common/flying_icons/flying_icons_presenter.h"
#include "core/rx/subscription.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_settings.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::flying_icons {

// Punches a counter's position each time an icon arrives at any of the listed presenters; a new arrival starts a
// new punch. While disabled it listens to nothing, and disabling completes the running punch.
class FlyingIconsPresenterImpactBounce final : public scene::Component {
public:
    struct Shake {
        Vec2 strength{0, 12};
        float duration = 0.25f;
        float frequency = 4;
        float decay = 1;
    };
    struct Settings {
        std::vector<scene::Ref<FlyingIconsPresenter>> flyingIconsPresenters;
        scene::Ref<scene::Node> flyingIconBounceTarget;
        Shake flyingIconShakeSettings;
    };

    explicit FlyingIconsPresenterImpactBounce(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Punch();

    Settings settings_;
    rx::SubscriptionBag subscriptions_;
    animation::Tween tween_;
};

}  // namespace px::flying_icons
