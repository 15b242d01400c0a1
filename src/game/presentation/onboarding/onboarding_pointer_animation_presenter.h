#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation::onboarding {

// Bobs a tutorial arrow toward what it points at: the target's vertical pivot goes from 0.5 to endPivotY and back,
// eased in and out, for as long as the component is enabled.
class OnboardingPointerAnimationPresenter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::RectTransform> target;
        float animationDuration = 0.5f;
        float endPivotY = 1;
    };

    explicit OnboardingPointerAnimationPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override { elapsed_ = 0; }
    void Update() override;
    void OnDisabled() override;

private:
    Settings settings_;
    float elapsed_ = 0;
};

}  // namespace px::presentation::onboarding
