/*
 * Plays a short flash from a single progress value: a tween runs it from 0 to 1, and Place turns
 * it into the scale, colour and position of every image. No other animation state is kept, so a
 * burst can restart at any moment and an idle one is simply progress 1, fully transparent.
 * AddCraftBurst builds the images and hands them to the component.
 */
#include "game/presentation/equipment/craft_burst.h"

#include <cmath>
#include <numbers>

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace px::presentation::equipment {

namespace {

constexpr int SparkCount = 10;
constexpr float SparkSide = 56;

}  // namespace

void CraftBurst::Play() {
    // Stops a burst still running, so two tweens never drive the same images.
    tween_.Kill();
    if (settings_.sound) settings_.sound->Play();
    // Draws the flash right away instead of waiting for the tween's first step.
    Place(0);
    // The progress stays linear because Place shapes the curves itself. Binding the tween to the
    // node's lifetime matters because its setter uses this component.
    tween_ = GetEngine().Tweens().Play(animation::TweenSettings<float>{
        .get = [] { return 0.0f; },
        .set = [this](float t) { Place(t); },
        .to = 1,
        .from = 0.0f,
        .duration = settings_.duration,
        .ease = animation::Ease::Linear,
        .lifetime = GetNode().Lifetime(),
    });
}

// The images keep the state they were stopped in; Place(1) on the next enable clears them.
void CraftBurst::OnDisabled() {
    tween_.Kill();
}

void CraftBurst::Place(float t) {
    // Halfway, at t = 0.5, fade is 0.5 and swell 0.75: glow and ring are both at scale 1.5, with
    // the glow's alpha at 0.45 and the ring's at 0.25.
    const float fade = 1 - t;
    // The flash peaks at once and eases out; the ring trails it.
    const float swell = 1 - (1 - t) * (1 - t);
    if (ui::Image* glow = settings_.glow.Get()) {
        glow->GetNode().SetLocalScale({0.6f + 1.2f * swell, 0.6f + 1.2f * swell});
        glow->SetColor(kit::theme::Stars.WithAlpha(0.9f * fade));
    }
    if (ui::Image* ring = settings_.ring.Get()) {
        ring->GetNode().SetLocalScale({0.3f + 1.6f * swell, 0.3f + 1.6f * swell});
        ring->SetColor(kit::theme::Selection.WithAlpha(fade * fade));
    }
    for (size_t i = 0; i < settings_.sparks.size(); ++i) {
        ui::Image* spark = settings_.sparks[i].Get();
        // A missing spark still counts in the division below, so the others keep their directions.
        if (!spark) continue;
        // Spreads the sparks evenly over a full turn; ten of them stand 36 degrees apart.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(settings_.sparks.size());
        // Every second spark flies three quarters as far, 165 instead of 220 units at the default
        // reach.
        const float distance = settings_.reach * swell * (i % 2 == 0 ? 1.0f : 0.75f);
        if (auto* rect = ui::RectOf(spark->GetNode())) {
            rect->SetAnchoredPosition({std::cos(angle) * distance, std::sin(angle) * distance});
        }
        spark->GetNode().SetLocalScale({1 - 0.6f * t, 1 - 0.6f * t});
        spark->SetColor((i % 2 == 0 ? kit::theme::Stars : kit::theme::TextMain).WithAlpha(fade));
    }
}

CraftBurstParts AddCraftBurst(scene::Node& parent, float side, std::shared_ptr<audio::SoundFXReactiveAsset> sound) {
    scene::Node& node = ui::AddChild(parent, "CraftBurst", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {side, side}));
    scene::Node& glowNode = ui::AddChild(node, "Glow", ui::RectTransform::Stretch());
    ui::Image& glow =
        glowNode.Add<ui::Image>({.sprite = "ui-glow", .blend = render::BlendMode::Additive, .raycastTarget = false});
    scene::Node& ringNode = ui::AddChild(node, "Ring", ui::RectTransform::Stretch());
    ui::Image& ring =
        ringNode.Add<ui::Image>({.sprite = "fx-ring", .blend = render::BlendMode::Additive, .raycastTarget = false});
    std::vector<scene::Ref<ui::Image>> sparks;
    for (int i = 0; i < SparkCount; ++i) {
        scene::Node& sparkNode =
            ui::AddChild(node, "Spark", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {SparkSide, SparkSide}));
        sparks.emplace_back(sparkNode.Add<ui::Image>(
            {.sprite = "fx-spark", .blend = render::BlendMode::Additive, .raycastTarget = false}));
    }
    // Reach and duration keep their defaults, so `side` sizes the glow and the ring but not the
    // flight of the sparks.
    CraftBurst& burst = node.Add<CraftBurst>(
        {.glow = scene::Ref(glow), .ring = scene::Ref(ring), .sparks = std::move(sparks), .sound = std::move(sound)});
    return {node, burst};
}

}  // namespace px::presentation::equipment
