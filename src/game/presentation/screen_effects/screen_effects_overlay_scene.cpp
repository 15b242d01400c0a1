/*
 * Builds the overlay scene and its one effect, a glow that starts when a shared effect asset asks
 * for it. Registration stores a builder; when the builder runs, it makes the canvas root and hangs
 * two sibling nodes under it, one holding the animator and the player, the other the glow image.
 * The player drives the animator, the animator feeds its clip's "alpha" and "scale" curves to the
 * bindings, and the bindings write to the image. Curve names and binding names must therefore
 * match.
 */
#include "game/presentation/screen_effects/screen_effects_overlay_scene.h"

#include <string>
#include <utility>

#include "common/scene_management/scene_root.h"
#include "common/ui/animations/clip_animator.h"
#include "common/ui/screen_effects/screen_effect_players.h"
#include "common/utilities/ui_scale_match.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace px::presentation::screen_effects {

namespace {

using ui::RectTransform;

// Over the pages, under the navigation bar and the pop-ups.
constexpr int OverlaySortingOrder = 45;
// The shop's glow rises in a fifth of its time and fades for the rest.
constexpr float ShopOpenedSeconds = 0.7f;
constexpr float ShopOpenedPeak = 0.45f;
constexpr Vec2 GlowSize{2400, 2400};

// Alpha goes from 0 to 0.45 at 0.14 s (0.7 * 0.2) and back to 0 at 0.7 s. It has to end at 0,
// because the alpha binding hides the glow by that value.
std::shared_ptr<const animation::AnimationClip> ShopOpenedClip() {
    auto clip = std::make_shared<animation::AnimationClip>("ShopOpened", ShopOpenedSeconds);
    clip->SetCurve("alpha", animation::AnimationCurve(
                                {{0, 0}, {ShopOpenedSeconds * 0.2f, ShopOpenedPeak}, {ShopOpenedSeconds, 0}}));
    // Scale is a factor on GlowSize, so the glow grows from 1320 units (2400 * 0.55) to 2760 (2400
    // * 1.15) across the whole clip.
    clip->SetCurve("scale", animation::AnimationCurve::EaseInOut(0, 0.55f, ShopOpenedSeconds, 1.15f));
    return clip;
}

// A full-screen glow in the spend colour, shown only while its clip plays; the player plays it each time the
// effect starts and ends the effect with the clip.
void AddShopOpenedEffect(scene::Node& root, const ScreenEffectAssets& assets) {
    scene::Node& effect = root.AddChild("ShopOpenedEffect");
    scene::Node& glow = ui::AddChild(root, "ShopOpenedGlow", RectTransform::At({0.5f, 0.5f}, {0, 0}, GlowSize));
    auto& image = glow.Add<ui::Image>({.sprite = "ui-glow",
                                       .color = Color{kit::theme::Stars.r, kit::theme::Stars.g, kit::theme::Stars.b, 0},
                                       .blend = render::BlendMode::Additive,
                                       .raycastTarget = false});
    glow.SetActive(false);
    // The bindings hold a Ref and test it at each call, so a write that comes after the image is
    // gone does nothing.
    const scene::Ref<ui::Image> shown(image);
    animation::ClipBindings bindings;
    bindings.Bind("alpha", [shown](float alpha) {
        ui::Image* target = shown.Get();
        if (!target) return;
        Color color = target->GetColor();
        color.a = alpha;
        target->SetColor(color);
        // The node follows the alpha: off at 0, on during the rise and the fade, off again when
        // the clip reaches its end.
        target->GetNode().SetActive(alpha > 0.001f);
    });
    bindings.Bind("scale", [shown](float scale) {
        if (ui::Image* target = shown.Get()) ui::RectOf(target->GetNode())->SetSizeDelta(GlowSize * scale);
    });
    // The animator sits on the effect node rather than on the glow, since the alpha binding
    // switches the glow's node off.
    auto& animator = effect.Add<ui_kit::ClipAnimator>({.bindings = std::move(bindings), .clips = {ShopOpenedClip()}});
    effect.Add<ui_kit::ScreenEffectPlayer>({.model = {.asset = assets.shopOpened}, .animation = scene::Ref(animator)});
}

}  // namespace

void RegisterScreenEffectsOverlayScene(scene::SceneManager& scenes, ui::UiSystem& ui, ScreenEffectAssets assets) {
    // The builder keeps its own copy of the slots but shares the assets they point to, so what
    // start-up binds to them reaches the player. The UI system is held by reference.
    scenes.Register(std::string(ScreenEffectsOverlaySceneName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(ScreenEffectsOverlaySceneName));
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = OverlaySortingOrder});
        root.Add<utilities::UiScaleMatchController>();
        AddShopOpenedEffect(root, assets);
    });
}

}  // namespace px::presentation::screen_effects
