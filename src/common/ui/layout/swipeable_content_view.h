#pragma once

#include <functional>
#include <memory>

#include "common/ui/animations/clip_animator.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handler.h"

namespace px::ui_kit {

// Pages through an index by dragging, swiping or two buttons. An animation state from −1 to 1 (0 at rest) is
// shown by sampling a two-second clip at state + 1: 0 a full step to the previous item, 1 the rest pose, 2 a full
// step to the next. Crossing ±0.5 moves the index one step, clamped to its bounds. It must be set up before it is
// dragged or its buttons are used.
class SwipeableContentView final : public scene::Component, public ui::DragHandler {
public:
    struct Settings {
        scene::Ref<ui::Button> previousButton;
        scene::Ref<ui::Button> nextButton;
        // Seconds of a full step of the state.
        float animationDuration = 0.3f;
        scene::Ref<ClipAnimator> animator;
        std::shared_ptr<const animation::AnimationClip> swipeAnimationClip;
        float dragSpeedMultiplier = 1.25f;
        // A drag shorter than this many seconds is a fast swipe.
        float fastSwipeThreshold = 0.2f;
    };
    explicit SwipeableContentView(Settings settings) : settings_(std::move(settings)) {}

    // Bounds are inclusive; observable bounds are read as they change.
    void SetUp(std::function<int()> selectedIndexGetter, std::function<void(int)> selectedIndexSetter,
               const rx::Observable<int>& minValue, const rx::Observable<int>& maxValue);
    void SetUp(std::function<int()> selectedIndexGetter, std::function<void(int)> selectedIndexSetter, int minValue,
               int maxValue);
    // The property must outlive the view's use of it.
    void SetUp(rx::Property<int>& selectedIndex, const rx::Observable<int>& minValue,
               const rx::Observable<int>& maxValue);
    void SetUp(rx::Property<int>& selectedIndex, int minValue, int maxValue);

    // Animates the state to v (−1, 0 or 1); ignored while a state animation runs.
    void AnimateTowards(float v);
    float AnimationState() const { return currentAnimationState_; }

    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override { enabledSubscriptions_.Clear(); }
    void OnDestroyed() override { tween_.Kill(); }

private:
    int Index() const;
    bool AtRest() const;
    float DragOffset(const ui::PointerEvent& event) const;
    void SetState(float v);
    void UpdateButtons();

    Settings settings_;
    rx::SubscriptionBag enabledSubscriptions_;
    rx::SubscriptionBag bounds_;
    float currentAnimationState_ = 0;
    animation::Tween tween_;
    Vec2 beginDragPosition_{0, 0};
    double beginDragTime_ = 0;
    int minValue_ = 0;
    int maxValue_ = 0;
    std::function<int()> selectedIndexGetter_;
    std::function<void(int)> selectedIndexSetter_;
};

}  // namespace px::ui_kit
