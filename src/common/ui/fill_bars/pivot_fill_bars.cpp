/*
 * Turns a fraction into a pivot x and either jumps the bar there or plays a move together with its
 * flashes. Both bars stop the running sequence before they move the pivot, and both jump when just
 * enabled or when ShowsAnimation says the change would not be seen. FillBar tracks "just enabled"
 * by frame, FillBarReactiveFloatProperty by the first value it places.
 */
#include "common/ui/fill_bars/pivot_fill_bars.h"

#include <cmath>
#include <limits>

#include "common/ui/fill_bars/animation_gate.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_runner.h"
#include "engine/animation/tween_settings.h"
#include "engine/app/engine.h"

namespace px::ui_kit {

namespace {

// The callbacks hold a plain reference to the bar, hence the lifetime passed along; y is read
// afresh on each write, so only x changes.
animation::TweenSettings<float> PivotTween(ui::RectTransform& bar, float to, float duration) {
    return {
        .get = [&bar] { return bar.Pivot().x; },
        .set = [&bar](const float& x) { bar.SetPivot({x, bar.Pivot().y}); },
        .to = to,
        .duration = duration,
        .ease = animation::Ease::OutQuad,
        .lifetime = bar.Lifetime(),
    };
}

// Sets the graphic's alpha to 1 (colour kept) and fades it to 0.
animation::TweenSettings<float> FlashTween(ui::Graphic& graphic, float duration) {
    // Takes effect while the settings are being built, so the getter below finds an alpha of 1 to
    // start from.
    Color color = graphic.GetColor();
    color.a = 1;
    graphic.SetColor(color);
    return {
        .get = [&graphic] { return graphic.GetColor().a; },
        .set =
            [&graphic](const float& alpha) {
                Color faded = graphic.GetColor();
                faded.a = alpha;
                graphic.SetColor(faded);
            },
        .to = 0,
        .duration = duration,
        .ease = animation::Ease::OutQuad,
        .lifetime = graphic.Lifetime(),
    };
}

void SetPivotX(ui::RectTransform& bar, float x) {
    bar.SetPivot({x, bar.Pivot().y});
}

// Joined tweens run side by side, and the single handle returned stops the move and the flashes
// together.
animation::Tween PlayMove(const scene::Component& owner, ui::RectTransform& bar, float to, float duration,
                          const std::vector<scene::Ref<ui::Graphic>>& flashes, float flashDuration) {
    animation::Sequence sequence;
    sequence.Join(PivotTween(bar, to, duration));
    for (const auto& flash : flashes)
        if (flash) sequence.Join(FlashTween(*flash, flashDuration));
    return owner.GetEngine().Tweens().Play(std::move(sequence));
}

}  // namespace

void FillBar::OnModelChanged(const float& fraction) {
    ui::RectTransform& bar = *settings_.fillBarTransform;
    const float target = PivotXFor(fraction, settings_.emptyPivotX, settings_.fullPivotX);
    // Stopped on a jump too: a move still running from before would otherwise carry the bar away again.
    animationSequence_.Stop();
    if (isFirstFrameSinceEnabled_ || !ShowsAnimation(*this)) {
        SetPivotX(bar, target);
    } else {
        animationSequence_ = PlayMove(*this, bar, target, settings_.changeAnimationDuration, settings_.flashGraphics,
                                      settings_.changeAnimationDuration);
    }
    // The value delivered on disabling has animated; the next one, on enabling, shows at once.
    if (!Enabled()) isFirstFrameSinceEnabled_ = true;
}

void FillBar::OnComponentEnabled() {
    StartRoutine(&FillBar::EndFirstFrame, this).Forget();
}

tasks::Task<> FillBar::EndFirstFrame() {
    // Waits for the end of the frame, so values arriving earlier in the enabling frame still jump.
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame);
    isFirstFrameSinceEnabled_ = false;
}

void FillBarReactiveFloatProperty::OnModelChanged(const float& value) {
    // Tests the raw value, before any remapping, and leaves the pivot and setSinceEnabled_ as they
    // were.
    if (value >= 1 && settings_.hideIfFull) {
        settings_.visuals->SetActive(false);
        return;
    }
    if (settings_.visuals && !settings_.visuals->ActiveSelf()) settings_.visuals->SetActive(true);
    const float fraction = settings_.overrideMapping ? settings_.mappingCurve.Evaluate(value) : value;
    ui::RectTransform& bar = *settings_.fillBarTransform;
    const float target = PivotXFor(fraction, settings_.emptyPivotX, settings_.fullPivotX);
    // Measured from the pivot shown now, even in mid-move: with the default curve a distance of
    // 0.5 takes 0.4 seconds, and the flashes below take 0.8.
    float duration = settings_.changeAnimationCurveByDelta.Evaluate(std::abs(target - bar.Pivot().x));
    if (!setSinceEnabled_) {
        setSinceEnabled_ = true;
        duration = 0;
    }
    animationSequence_.Stop();
    // True for zero and negative durations, since denorm_min is the smallest positive float.
    if (duration < std::numeric_limits<float>::denorm_min() || !ShowsAnimation(*this)) {
        SetPivotX(bar, target);
        return;
    }
    animationSequence_ = PlayMove(*this, bar, target, duration, settings_.flashGraphics, duration * 2);
}

}  // namespace px::ui_kit
