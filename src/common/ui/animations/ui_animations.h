#pragma once

#include <functional>
#include <memory>

#include "common/ui/animations/serializable_animation.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace px::ui_kit {

// Fades a subtree out (alpha 1 to 0, linear), after an optional delay.
class FadeOutUIAnimation final : public SerializableAnimation {
public:
    struct Settings {
        scene::Ref<ui::CanvasGroup> fadeTarget;
        float durationInSeconds = 0.2f;
        float delayInSeconds = 0;
    };
    explicit FadeOutUIAnimation(Settings settings) : settings_(std::move(settings)) {}

    tasks::Routine Play(std::function<void()> onComplete) override;
    void Skip() override;
    void Reset() override { sequence_.Complete(); }

private:
    Settings settings_;
    animation::Tween sequence_;
};

// Fades a subtree in (alpha 0 to 1, linear). It hides its target for a frame first, so the target should be a
// child of the handler's node: hiding the handler's own node would end the routine.
class FadeInUIAnimation final : public SerializableAnimation {
public:
    struct Settings {
        scene::Ref<ui::CanvasGroup> fadeTarget;
        float durationInSeconds = 0.2f;
    };
    explicit FadeInUIAnimation(Settings settings) : settings_(std::move(settings)) {}

    tasks::Routine Play(std::function<void()> onComplete) override;
    void Skip() override;
    void Reset() override { sequence_.Complete(); }

private:
    Settings settings_;
    animation::Tween sequence_;
};

// How a pop-up grows in: its uniform scale over normalised time.
struct PopUpAnimationConfig {
    float duration = 0.3f;
    animation::AnimationCurve scalingCurve = animation::AnimationCurve::Linear(0, 0, 1, 1);
};

// Scales a node uniformly from curve(0) to curve(1), eased by the curve itself.
class PopUpAnimation final : public SerializableAnimation {
public:
    struct Settings {
        std::shared_ptr<const PopUpAnimationConfig> config;
        scene::Ref<scene::Node> scaleTarget;
    };
    explicit PopUpAnimation(Settings settings) : settings_(std::move(settings)) {}

    tasks::Routine Play(std::function<void()> onComplete) override;
    void Skip() override;
    void Reset() override { sequence_.Complete(); }

private:
    Settings settings_;
    animation::Tween sequence_;
};

// Slides a rectangle by moving its pivot from one point to another (ease out-quad).
class SlideAnimation final : public SerializableAnimation {
public:
    struct Settings {
        scene::Ref<ui::RectTransform> slideTarget;
        float durationInSeconds = 0.2f;
        Vec2 startPivot{0.5f, 0.5f};
        Vec2 endPivot{0.5f, 0.5f};
    };
    explicit SlideAnimation(Settings settings) : settings_(std::move(settings)) {}

    tasks::Routine Play(std::function<void()> onComplete) override;
    void Skip() override;
    void Reset() override { sequence_.Complete(); }

private:
    Settings settings_;
    animation::Tween sequence_;
};

}  // namespace px::ui_kit
