/*
 * Declares the concrete state animations a button or toggle can be given, each pairing a look type
 * with a class that moves one kind of property towards it. The shared base picks the look for a
 * state, handles time and cancellation, and calls the two overrides; the classes here hold only
 * their targets and a snapshot of the starting values. That snapshot belongs to the object, not to
 * a transition, so two transitions running at once on one object would overwrite each other's
 * start. The composite has no snapshot and leaves everything to its children.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/ui/colors/shaded_color.h"
#include "common/ui/selectables/selectable_animation.h"
#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace px::ui_kit {

// Target anchors of one state. With the defaults both corners meet at 0.5, 0.5, so a state left
// unset pulls the anchors together into one point; set isEnabled to false to use the normal look
// instead.
struct AnchorLook : SelectableAnimationStateConfig {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
};

// Moves a rectangle's anchors.
class AnchorSelectableAnimation final : public SelectableAnimation<AnchorLook> {
public:
    AnchorSelectableAnimation(scene::Ref<ui::RectTransform> target, Looks looks)
        : SelectableAnimation(std::move(looks)), target_(std::move(target)) {}

protected:
    void OnStartAnimation() override;
    void Sample(float v, const AnchorLook& look) override;

private:
    scene::Ref<ui::RectTransform> target_;
    // Written by OnStartAnimation and only read by Sample, so every frame blends from the same
    // origin and rounding does not build up.
    Vec2 startAnchorMin_;
    Vec2 startAnchorMax_;
};

// Target corner offsets of one state; these are final values, not distances added to the starting
// offsets.
struct OffsetLook : SelectableAnimationStateConfig {
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
};

// Moves a rectangle's corner offsets.
class OffsetSelectableAnimation final : public SelectableAnimation<OffsetLook> {
public:
    OffsetSelectableAnimation(scene::Ref<ui::RectTransform> target, Looks looks)
        : SelectableAnimation(std::move(looks)), target_(std::move(target)) {}

protected:
    void OnStartAnimation() override;
    void Sample(float v, const OffsetLook& look) override;

private:
    scene::Ref<ui::RectTransform> target_;
    Vec2 startOffsetMin_;
    Vec2 startOffsetMax_;
};

// Holds a ShadedColor rather than a plain Color, so the actual channels are looked up when a
// sample is drawn.
struct ColorLook : SelectableAnimationStateConfig {
    ShadedColor color;
};

// Moves graphics' colours, all four channels, to a palette colour.
class ColorSelectableAnimation final : public SelectableAnimation<ColorLook> {
public:
    ColorSelectableAnimation(std::vector<scene::Ref<ui::Graphic>> graphics, Looks looks)
        : SelectableAnimation(std::move(looks)), graphics_(std::move(graphics)) {}

protected:
    void OnStartAnimation() override;
    void Sample(float v, const ColorLook& look) override;

private:
    std::vector<scene::Ref<ui::Graphic>> graphics_;
    // Runs parallel to graphics_: entry i is the starting colour of graphic i.
    std::vector<Color> startColors_;
};

// The alpha reached at progress 1, not a factor on the graphic's own alpha.
struct FadeLook : SelectableAnimationStateConfig {
    float targetAlpha = 1;
};

// Moves graphics' alpha, keeping their colour.
class FadeSelectableAnimation final : public SelectableAnimation<FadeLook> {
public:
    FadeSelectableAnimation(std::vector<scene::Ref<ui::Graphic>> graphics, Looks looks)
        : SelectableAnimation(std::move(looks)), graphics_(std::move(graphics)) {}

protected:
    void OnStartAnimation() override;
    void Sample(float v, const FadeLook& look) override;

private:
    std::vector<scene::Ref<ui::Graphic>> graphics_;
    // Alpha only, index for index with graphics_; the other channels are read from the graphic at
    // each sample.
    std::vector<float> startAlphas_;
};

struct ScaleLook : SelectableAnimationStateConfig {
    float targetScale = 1;
};

// Moves a node's uniform scale (starting from its x scale).
class ScaleSelectableAnimation final : public SelectableAnimation<ScaleLook> {
public:
    ScaleSelectableAnimation(scene::Ref<scene::Node> target, Looks looks)
        : SelectableAnimation(std::move(looks)), target_(std::move(target)) {}

protected:
    void OnStartAnimation() override;
    void Sample(float v, const ScaleLook& look) override;

private:
    scene::Ref<scene::Node> target_;
    // One number is enough because Sample writes it to both axes.
    float startScale_ = 1;
};

// Runs several state animations together; a transition completes when all of them have.
class CompositeSelectableAnimation final : public ISelectableAnimation {
public:
    explicit CompositeSelectableAnimation(std::vector<std::shared_ptr<ISelectableAnimation>> animations)
        : animations_(std::move(animations)) {}

    tasks::Task<> TransitionToNormal(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToHighlighted(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToPressed(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToDisabled(float duration, tasks::CancellationToken token) override;
    tasks::Task<> TransitionToSelected(float duration, tasks::CancellationToken token) override;

private:
    using Transition = tasks::Task<> (ISelectableAnimation::*)(float, tasks::CancellationToken);
    // Takes the state as a pointer to member, so the five overrides share one loop; the call is
    // still virtual and reaches each child's own version.
    tasks::Task<> All(Transition transition, float duration, const tasks::CancellationToken& token);

    std::vector<std::shared_ptr<ISelectableAnimation>> animations_;
};

}  // namespace px::ui_kit
