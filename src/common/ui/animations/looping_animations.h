#pragma once

#include <memory>

#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// An animation that loops until stopped.
class SerializableLoopingAnimation {
public:
    virtual ~SerializableLoopingAnimation() = default;

    bool IsPlaying() const { return isPlaying_; }
    // Plays until stopped; run it in the owner's scope.
    tasks::Task<> Play();
    void Stop() {
        isPlaying_ = false;
        Reset();
    }
    virtual void Reset() = 0;

protected:
    virtual tasks::Task<> PlayInternal() = 0;

private:
    bool isPlaying_ = false;
};

// A soft pulse: the uniform scale eases to the smallest (when it is not there), then to the largest and back,
// without end. Reset ends it at originalScale.
class SmoothScaleLoopingAnimation final : public SerializableLoopingAnimation {
public:
    struct Settings {
        scene::Ref<scene::Node> target;
        float originalScale = 1;
        // Smallest and largest uniform scale.
        Vec2 scaleRange{0.9f, 1.1f};
        float duration = 2;
    };
    explicit SmoothScaleLoopingAnimation(Settings settings) : settings_(std::move(settings)) {}

    void Reset() override;

protected:
    tasks::Task<> PlayInternal() override;

private:
    Settings settings_;
    animation::Tween animationTween_;
};

// Plays a looping animation while its bool model differs from invertIsPlaying; disabling delivers false.
class TogglePlayLoopingAnimation final : public views::ReactiveAssetReferenceComponent<bool> {
public:
    struct Settings {
        ModelSettings model;
        bool invertIsPlaying = false;
        std::unique_ptr<SerializableLoopingAnimation> loopingAnimation;
    };
    explicit TogglePlayLoopingAnimation(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const bool& isPlaying) override;
    void OnDestroyed() override { loop_.Cancel(); }

private:
    Settings settings_;
    tasks::Scope loop_;
};

// Pulses its node's uniform scale along a curve, once a duration, while the node is active; each activation
// starts a fresh phase (a random one with randomizePosition).
class AnimateScale final : public scene::Component {
public:
    struct Settings {
        animation::AnimationCurve curve = animation::AnimationCurve::EaseInOut(0, 0, 1, 1);
        // Smallest and largest uniform scale.
        Vec2 scaleRange{0.95f, 1.05f};
        float duration = 2;
        bool randomizePosition = false;
    };
    explicit AnimateScale(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;

private:
    tasks::Task<> Pulse();

    Settings settings_;
};

}  // namespace px::ui_kit
