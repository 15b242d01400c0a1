/*
 * Drags and button clicks both end in SetState, which poses the clip, moves the index when the
 * state passes half a step and then stores the state. A drag sets the state straight from the
 * pointer, while its release and the buttons start a tween that drives SetState. The index lives
 * outside, behind the getter and setter given to SetUp. The bounds are kept here as last delivered
 * and decide the clamping, the drag limits and which buttons are active.
 */
#include "common/ui/layout/swipeable_content_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/tween_runner.h"
#include "engine/animation/tween_settings.h"
#include "engine/app/engine.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

namespace {

// Delivers the value inside Subscribe and holds nothing afterwards, so fixed bounds take the same
// path as observable ones.
rx::Observable<int> Constant(int value) {
    return rx::Observable<int>([value](const rx::Observer<int>& observer) {
        observer.OnNext(value);
        return rx::Subscription();
    });
}

}  // namespace

void SwipeableContentView::SetUp(std::function<int()> selectedIndexGetter, std::function<void(int)> selectedIndexSetter,
                                 const rx::Observable<int>& minValue, const rx::Observable<int>& maxValue) {
    // The accessors are stored before subscribing because a bound may arrive inside Subscribe,
    // where UpdateButtons already reads the index. Clearing the bag drops the bounds of an earlier
    // SetUp.
    selectedIndexGetter_ = std::move(selectedIndexGetter);
    selectedIndexSetter_ = std::move(selectedIndexSetter);
    bounds_.Clear();
    bounds_ += minValue.Subscribe([this](const int& value) {
        minValue_ = value;
        UpdateButtons();
    });
    bounds_ += maxValue.Subscribe([this](const int& value) {
        maxValue_ = value;
        UpdateButtons();
    });
    UpdateButtons();
}

void SwipeableContentView::SetUp(std::function<int()> selectedIndexGetter, std::function<void(int)> selectedIndexSetter,
                                 int minValue, int maxValue) {
    SetUp(std::move(selectedIndexGetter), std::move(selectedIndexSetter), Constant(minValue), Constant(maxValue));
}

void SwipeableContentView::SetUp(rx::Property<int>& selectedIndex, const rx::Observable<int>& minValue,
                                 const rx::Observable<int>& maxValue) {
    SetUp([&selectedIndex] { return selectedIndex.Value(); }, [&selectedIndex](int index) { selectedIndex.Set(index); },
          minValue, maxValue);
}

void SwipeableContentView::SetUp(rx::Property<int>& selectedIndex, int minValue, int maxValue) {
    SetUp(selectedIndex, Constant(minValue), Constant(maxValue));
}

void SwipeableContentView::OnEnabled() {
    if (!settings_.previousButton || !settings_.nextButton) return;
    enabledSubscriptions_ += settings_.previousButton->OnClick().Subscribe([this](rx::Unit) { AnimateTowards(-1); });
    enabledSubscriptions_ += settings_.nextButton->OnClick().Subscribe([this](rx::Unit) { AnimateTowards(1); });
}

int SwipeableContentView::Index() const {
    if (!selectedIndexGetter_) throw std::logic_error("a swipeable content view was used before SetUp");
    return selectedIndexGetter_();
}

bool SwipeableContentView::AtRest() const {
    return currentAnimationState_ == -1 || currentAnimationState_ == 0 || currentAnimationState_ == 1;
}

float SwipeableContentView::DragOffset(const ui::PointerEvent& event) const {
    // Positive means towards the next item: at a width of 1000 and a multiplier of 1.25, a pointer
    // moved 200 to the left gives 0.25.
    const float d = settings_.dragSpeedMultiplier * (beginDragPosition_.x - event.position.x) /
                    static_cast<float>(GetEngine().Width());
    if (AtRest()) {
        const int index = Index();
        if ((d < 0 && index <= minValue_) || (d > 0 && index >= maxValue_)) return 0;
    }
    return d;
}

void SwipeableContentView::OnBeginDrag(const ui::PointerEvent& event) {
    // A running tween would go on writing the state during the drag and make the release's
    // AnimateTowards return early.
    tween_.Stop();
    // A finished step leaves the state at ±1. Taking it as 0 makes the item reached the new
    // starting point, so the next step can cross ±0.5 again.
    if (currentAnimationState_ == 1 || currentAnimationState_ == -1) currentAnimationState_ = 0;
    beginDragPosition_ = event.position;
    beginDragTime_ = Time().time;
}

void SwipeableContentView::OnDrag(const ui::PointerEvent& event) {
    const float d = DragOffset(event);
    const int index = Index();
    if (currentAnimationState_ < 0 && index <= minValue_) {
        SetState(0);
    } else if (currentAnimationState_ > 0) {
        SetState(index < maxValue_ ? d : 0);
    } else {
        SetState(d);
    }
}

void SwipeableContentView::OnEndDrag(const ui::PointerEvent& event) {
    const float d = DragOffset(event);
    const bool fast = Time().time - beginDragTime_ < settings_.fastSwipeThreshold;
    // An offset of 0.25 completes the step after a fast swipe, but returns to rest after a slower
    // drag.
    const float threshold = fast ? 0.05f : 0.3f;
    AnimateTowards(d > threshold ? 1.0f : (d < -threshold ? -1.0f : 0.0f));
}

void SwipeableContentView::AnimateTowards(float v) {
    if (tween_.IsPlaying()) return;
    // Without this, a second click on the next button would tween from 1 to 1 and never move the
    // index.
    if (currentAnimationState_ == 1 || currentAnimationState_ == -1) currentAnimationState_ = 0;
    tween_ = GetEngine().Tweens().Play(animation::TweenSettings<float>{
        .get = [this] { return currentAnimationState_; },
        .set = [this](const float& state) { SetState(state); },
        .to = v,
        .duration = settings_.animationDuration,
        .ease = animation::Ease::Linear,
        .lifetime = Lifetime(),
    });
}

void SwipeableContentView::SetState(float v) {
    if (settings_.animator && settings_.swipeAnimationClip)
        settings_.animator->Sample(*settings_.swipeAnimationClip, v + 1);
    // The index moves on the crossing, not on the value: with index 2 and bounds 0 to 5, going
    // from 0.4 to 0.6 sets 3, and going on from 0.6 to 1 leaves it there.
    const float previous = currentAnimationState_;
    if (v >= 0.5f && previous < 0.5f) {
        selectedIndexSetter_(std::max(minValue_, std::min(Index() + 1, maxValue_)));
        UpdateButtons();
    } else if (v <= -0.5f && previous > -0.5f) {
        selectedIndexSetter_(std::max(minValue_, std::min(Index() - 1, maxValue_)));
        UpdateButtons();
    }
    currentAnimationState_ = v;
}

void SwipeableContentView::UpdateButtons() {
    if (!selectedIndexGetter_) return;
    const int index = Index();
    if (settings_.previousButton) settings_.previousButton->GetNode().SetActive(minValue_ < index);
    if (settings_.nextButton) settings_.nextButton->GetNode().SetActive(index < maxValue_);
}

}  // namespace px::ui_kit
