/*
 * Drives slider and mask bars from a model value. The stepped bar floors to whole steps, the mask
 * bar tweens a width, and the amount bar counts its label and slider up or down together. The two
 * animated bars ask ShowsAnimation first and otherwise write the end value directly. The amount
 * bar also remembers the last amount, which is where its next count starts.
 */
#include "common/ui/fill_bars/slider_fill_bars.h"

#include <algorithm>
#include <cmath>

#include "common/ui/fill_bars/animation_gate.h"
#include "common/ui/text/text_view.h"
#include "core/text/composite_format.h"
#include "engine/animation/tween_runner.h"
#include "engine/animation/tween_settings.h"
#include "engine/app/engine.h"

namespace px::ui_kit {

void FillBarStepToWholeNumbers::SetRange(Range range) {
    hasRangeBeenSet_ = true;
    settings_.range = range;
    if (settings_.slider) settings_.slider->SetRange(static_cast<float>(range.min), static_cast<float>(range.max));
    const int steps = range.max - range.min;
    // One mark per step: a range of 2 to 5 has 3 steps, so dividers 0 to 2 show and the rest hide.
    for (size_t i = 0; i < settings_.dividers.size(); ++i)
        if (settings_.dividers[i]) settings_.dividers[i]->SetActive(static_cast<int>(i) < steps);
    if (settings_.maxValueText) settings_.maxValueText->Set(range.max);
}

void FillBarStepToWholeNumbers::OnComponentCreated() {
    settings_.slider->SetWholeNumbers(true);
    if (!hasRangeBeenSet_) SetRange(settings_.range);
}

void FillBarStepToWholeNumbers::OnModelChanged(const float& model) {
    float value = model;
    if (settings_.useNormalizedValue) {
        const auto span = static_cast<float>(settings_.range.max - settings_.range.min);
        // A fraction of 0.5 on a range of 2 to 7 gives 4.5, floored to 4 below; without
        // useNormalizedValue the value is not clamped here.
        value = std::clamp(value, 0.0f, 1.0f) * span + static_cast<float>(settings_.range.min);
    }
    ui::Slider& slider = *settings_.slider;
    slider.SetValue(std::floor(value));
    // Read back from the slider, so the label matches what the slider holds.
    if (settings_.currentValueText) settings_.currentValueText->Set(static_cast<int>(slider.Value().Value()));
}

void MaskFillBar::OnModelChanged(const float& value) {
    sequence_.Stop();
    ui::RectTransform& target = *settings_.target;
    const float smallest = settings_.widthRange.x;
    const float largest = settings_.widthRange.y;
    const float width = smallest + std::clamp(value, 0.0f, 1.0f) * (largest - smallest);
    // Going from 20 to 70 in a range of 0 to 100 is a share of 0.5, which the default curve turns
    // into 0.35 seconds.
    const float duration = settings_.durationByDelta.Evaluate(std::abs(target.Size().x - width) / (largest - smallest));
    if (!ShowsAnimation(*this)) {
        target.SetWidth(width);
        return;
    }
    sequence_ = GetEngine().Tweens().Play(animation::TweenSettings<Vec2>{
        .get = [&target] { return target.Size(); },
        .set = [&target](const Vec2& size) { target.SetSize(size); },
        .to = {width, target.Size().y},
        .duration = duration,
        .ease = animation::Ease::OutCubic,
        .lifetime = target.Lifetime(),
    });
}

void SliderFillBar::OnModelChanged(const float& amount) {
    Colour(amount);
    if (settings_.animateDuration > 0 && ShowsAnimation(*this)) {
        Animate(amount, 0);
    } else {
        Write(amount);
    }
    // Updated last, because Animate counts from the previous amount.
    oldAmount_ = amount;
}

void SliderFillBar::Colour(float amount) {
    const Color color =
        amount >= static_cast<float>(settings_.maxAmount) ? settings_.filledColor : settings_.fillingColor;
    for (const auto& graphic : settings_.fillGraphics)
        if (graphic) graphic->SetColor(color);
}

void SliderFillBar::Animate(float amount, float delay) {
    // Ends the earlier count before tween_ is replaced; the Write below then puts the bar at
    // oldAmount_, the start of the new count.
    tween_.Complete();
    Colour(amount);
    Write(oldAmount_);
    tween_ = GetEngine().Tweens().Play(animation::TweenSettings<float>{
        .get = [from = oldAmount_] { return from; },
        .set = [this](const float& shown) { Write(shown); },
        .to = amount,
        .from = oldAmount_,
        .duration = settings_.animateDuration,
        .ease = animation::Ease::OutQuad,
        .delay = delay,
        .lifetime = Lifetime(),
    });
}

void SliderFillBar::Write(float amount) {
    if (settings_.textView) {
        if (settings_.overrideTextToMax) {
            settings_.textView->Set("MAX");
        } else {
            settings_.textView->Set(
                text::Format("{0}/{1}", {static_cast<int64_t>(std::floor(amount)), settings_.maxAmount}));
        }
    }
    // The slider takes the unrounded share while the label floors: 2.7 of 5 reads 2/5 and sets
    // 0.54.
    if (settings_.slider) settings_.slider->SetValue(amount / static_cast<float>(settings_.maxAmount));
}

}  // namespace px::ui_kit
