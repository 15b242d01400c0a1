/*
 * Supplies the capture and sample steps for animating anchors, offsets, colours, alpha and scale,
 * plus a composite that runs several animations at once. The base class calls OnStartAnimation
 * once per transition to store where the target stands, then Sample on each frame to blend from
 * that stored start to the look. Because the start is read from the live target, a transition that
 * replaces an unfinished one continues from the half-way look without a jump.
 */
#include "common/ui/selectables/selectable_animations.h"

#include "core/tasks/when.h"

namespace px::ui_kit {

namespace {

Vec2 Lerp(Vec2 from, Vec2 to, float v) {
    return from + (to - from) * v;
}

}  // namespace

void AnchorSelectableAnimation::OnStartAnimation() {
    if (!target_) return;
    startAnchorMin_ = target_->AnchorMin();
    startAnchorMax_ = target_->AnchorMax();
}

void AnchorSelectableAnimation::Sample(float v, const AnchorLook& look) {
    if (!target_) return;
    // Progress can pass 1 on the last frame: 0.03 s frames over 0.1 s give 0.3, 0.6, 0.9, 1.2.
    // Clamping makes that frame land exactly on the look.
    v = Clamp01(v);
    target_->SetAnchors(Lerp(startAnchorMin_, look.anchorMin, v), Lerp(startAnchorMax_, look.anchorMax, v));
}

void OffsetSelectableAnimation::OnStartAnimation() {
    if (!target_) return;
    startOffsetMin_ = target_->OffsetMin();
    startOffsetMax_ = target_->OffsetMax();
}

void OffsetSelectableAnimation::Sample(float v, const OffsetLook& look) {
    if (!target_) return;
    v = Clamp01(v);
    target_->SetOffsetMin(Lerp(startOffsetMin_, look.offsetMin, v));
    target_->SetOffsetMax(Lerp(startOffsetMax_, look.offsetMax, v));
}

void ColorSelectableAnimation::OnStartAnimation() {
    // Keeps one slot per graphic, empty references included, so that Sample can use the same index
    // for both lists.
    startColors_.resize(graphics_.size());
    for (size_t i = 0; i < graphics_.size(); ++i)
        if (graphics_[i]) startColors_[i] = graphics_[i]->GetColor();
}

void ColorSelectableAnimation::Sample(float v, const ColorLook& look) {
    v = Clamp01(v);
    // Resolved on every sample, not once at the start, so a colour that changes during the
    // transition is picked up.
    const Color to = look.color.Value();
    for (size_t i = 0; i < graphics_.size(); ++i) {
        if (!graphics_[i]) continue;
        const Color& from = startColors_[i];
        graphics_[i]->SetColor({from.r + (to.r - from.r) * v, from.g + (to.g - from.g) * v,
                                from.b + (to.b - from.b) * v, from.a + (to.a - from.a) * v});
    }
}

void FadeSelectableAnimation::OnStartAnimation() {
    startAlphas_.resize(graphics_.size());
    for (size_t i = 0; i < graphics_.size(); ++i)
        if (graphics_[i]) startAlphas_[i] = graphics_[i]->GetColor().a;
}

void FadeSelectableAnimation::Sample(float v, const FadeLook& look) {
    v = Clamp01(v);
    for (size_t i = 0; i < graphics_.size(); ++i) {
        if (!graphics_[i]) continue;
        // Starts from the graphic's present colour and replaces only alpha, so red, green and blue
        // set elsewhere in the meantime survive. From alpha 0.2 to a target of 1, progress 0.5
        // writes 0.6.
        Color color = graphics_[i]->GetColor();
        color.a = startAlphas_[i] + (look.targetAlpha - startAlphas_[i]) * v;
        graphics_[i]->SetColor(color);
    }
}

void ScaleSelectableAnimation::OnStartAnimation() {
    if (target_) startScale_ = target_->LocalScale().x;
}

void ScaleSelectableAnimation::Sample(float v, const ScaleLook& look) {
    if (!target_) return;
    const float scale = startScale_ + (look.targetScale - startScale_) * Clamp01(v);
    // Both axes get the same value, so a target whose y scale differs from x takes on the x scale
    // from the first sample.
    target_->SetLocalScale({scale, scale});
}

tasks::Task<> CompositeSelectableAnimation::All(Transition transition, float duration,
                                                const tasks::CancellationToken& token) {
    std::vector<tasks::Task<>> running;
    running.reserve(animations_.size());
    // Each entry must be non-null, since it is dereferenced unchecked. All get the same token, so
    // one cancellation reaches every child.
    for (const auto& animation : animations_) running.push_back(((*animation).*transition)(duration, token));
    return tasks::WhenAll(running);
}

tasks::Task<> CompositeSelectableAnimation::TransitionToNormal(float duration, tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToNormal, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToHighlighted(float duration, tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToHighlighted, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToPressed(float duration, tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToPressed, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToDisabled(float duration, tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToDisabled, duration, token);
}
tasks::Task<> CompositeSelectableAnimation::TransitionToSelected(float duration, tasks::CancellationToken token) {
    return All(&ISelectableAnimation::TransitionToSelected, duration, token);
}

}  // namespace px::ui_kit
