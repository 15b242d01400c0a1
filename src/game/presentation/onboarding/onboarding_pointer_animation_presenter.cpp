/*
 * Moves the target's vertical pivot back and forth each frame and centres it again when disabled.
 */
#include "game/presentation/onboarding/onboarding_pointer_animation_presenter.h"

#include <cmath>

#include "engine/app/frame_time.h"

namespace px::presentation::onboarding {

void OnboardingPointerAnimationPresenter::Update() {
    ui::RectTransform* target = settings_.target.Get();
    // The negated test also turns away a NaN duration, along with zero and negative ones.
    if (!target || !(settings_.animationDuration > 0)) return;
    elapsed_ += Time().delta;
    // Back and forth: 0 to 1 over one duration, then back.
    const float phase = std::fmod(elapsed_ / settings_.animationDuration, 2.0f);
    // With a duration of 0.5 and endPivotY 0.75, 0.75 seconds give phase 1.5, t 0.5, eased 0.5 and
    // pivot 0.625.
    const float t = phase <= 1 ? phase : 2 - phase;
    const float eased = t * t * (3 - 2 * t);
    target->SetPivot({target->Pivot().x, 0.5f + (settings_.endPivotY - 0.5f) * eased});
}

void OnboardingPointerAnimationPresenter::OnDisabled() {
    if (ui::RectTransform* target = settings_.target.Get()) target->SetPivot({target->Pivot().x, 0.5f});
}

}  // namespace px::presentation::onboarding
