#pragma once

#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace px::ui_kit {

// The pivot x that shows a fraction (clamped to 0..1) between an empty and a full pivot.
inline float PivotXFor(float fraction, float emptyPivotX, float fullPivotX) {
    const float clamped = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
    return emptyPivotX + clamped * (fullPivotX - emptyPivotX);
}

// Shows a fraction by sliding a bar's pivot, flashing its highlight graphics on every change. The value it is
// enabled with is shown at once; later ones animate.
class FillBar final : public views::ReactiveAssetReferenceComponent<float> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::RectTransform> fillBarTransform;
        std::vector<scene::Ref<ui::Graphic>> flashGraphics;
        float emptyPivotX = 0;
        float fullPivotX = 1;
        float changeAnimationDuration = 0.4f;
    };
    explicit FillBar(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const float& fraction) override;
    void OnComponentEnabled() override;
    void OnDestroyed() override { animationSequence_.Stop(); }

private:
    tasks::Task<> EndFirstFrame();

    Settings settings_;
    animation::Tween animationSequence_;
    bool isFirstFrameSinceEnabled_ = true;
};

// A pivot fill bar whose animation lasts by the distance it moves (a curve of seconds by pivot distance), with an
// optional remapping of the fraction and an option to hide its visuals (a node other than its own) when full.
// The value it is enabled with and the next one are shown at once.
class FillBarReactiveFloatProperty final : public views::ReactiveAssetReferenceComponent<float> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::RectTransform> fillBarTransform;
        std::vector<scene::Ref<ui::Graphic>> flashGraphics;
        float emptyPivotX = 0;
        float fullPivotX = 1;
        animation::AnimationCurve changeAnimationCurveByDelta = animation::AnimationCurve::Linear(0, 0.2f, 1, 0.6f);
        bool hideIfFull = false;
        scene::Ref<scene::Node> visuals;
        bool overrideMapping = false;
        animation::AnimationCurve mappingCurve = animation::AnimationCurve::Linear(0, 0, 1, 1);
    };
    explicit FillBarReactiveFloatProperty(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const float& fraction) override;
    void OnComponentEnabled() override { setSinceEnabled_ = false; }
    void OnDestroyed() override { animationSequence_.Stop(); }

private:
    Settings settings_;
    animation::Tween animationSequence_;
    bool setSinceEnabled_ = false;
};

}  // namespace px::ui_kit
