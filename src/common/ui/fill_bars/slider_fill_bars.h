#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace px::ui_kit {

class TextView;

// Drives a whole-number slider with a divider mark per step and optional labels of the value and the maximum.
// The model is the value itself, or with useNormalizedValue a fraction of the range.
class FillBarStepToWholeNumbers final : public views::ReactiveAssetReferenceComponent<float> {
public:
    struct Range {
        int min = 0;
        int max = 1;
    };
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Slider> slider;
        std::vector<scene::Ref<scene::Node>> dividers;
        scene::Ref<TextView> currentValueText;
        scene::Ref<TextView> maxValueText;
        Range range;
        bool useNormalizedValue = false;
    };
    explicit FillBarStepToWholeNumbers(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // May be set before the component is created, in place of the range in its settings.
    void SetRange(Range range);

protected:
    void OnComponentCreated() override;
    void OnModelChanged(const float& value) override;

private:
    Settings settings_;
    bool hasRangeBeenSet_ = false;
};

// Animates a rectangle's width between the smallest and largest width of its range, for a fraction 0..1; the
// animation lasts by the share of the range it moves (a curve of seconds).
class MaskFillBar final : public views::ReactiveAssetReferenceComponent<float> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::RectTransform> target;
        // Smallest and largest width; they must differ.
        Vec2 widthRange{0, 100};
        animation::AnimationCurve durationByDelta = animation::AnimationCurve::Linear(0, 0.2f, 1, 0.5f);
    };
    explicit MaskFillBar(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const float& value) override;
    void OnDestroyed() override { sequence_.Stop(); }

private:
    Settings settings_;
    animation::Tween sequence_;
};

// Shows an amount out of a positive maximum on a slider with a "{0}/{1}" label ("MAX" with overrideTextToMax),
// colouring its fill graphics as filling or, from the maximum on, as filled.
class SliderFillBar final : public views::ReactiveAssetReferenceComponent<float> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Slider> slider;
        scene::Ref<TextView> textView;
        Color fillingColor = Color::White();
        Color filledColor = Color::White();
        std::vector<scene::Ref<ui::Graphic>> fillGraphics;
        // Above 0, changes count up or down over this many seconds.
        float animateDuration = 0;
        int maxAmount = 1;
        bool overrideTextToMax = false;
    };
    explicit SliderFillBar(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const float& amount) override;
    void OnDestroyed() override { tween_.Complete(); }

private:
    void Colour(float amount);
    void Animate(float amount, float delay);
    void Write(float amount);

    Settings settings_;
    float oldAmount_ = 0;
    animation::Tween tween_;
};

}  // namespace px::ui_kit
