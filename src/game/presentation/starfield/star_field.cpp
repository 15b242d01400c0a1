/*
 * Builds the space backdrop as a small tree of nodes and keeps it lined up with the camera.
 * OnCreated makes the nodes once: the backdrop and the nebulae go under "Sky", the node with the
 * baked layer, while the star layers and the glints hang beside it, so their constant motion stays
 * out of the bake. LateUpdate then works out the visible rectangle, fits the backdrop to it, sets
 * the nebulae's heights and runs the glints. The star layers take nothing from LateUpdate; they
 * find their place when they are drawn.
 */
#include "game/presentation/starfield/star_field.h"

#include <cmath>

#include "common/cameras/parallax_background.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"
#include "game/kit/theme.h"

namespace px::presentation::starfield {

namespace theme = kit::theme;

namespace {

Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

// Where a nebula's sideways follower starts, so that following by its share puts the nebula at its own x plus that
// share of the camera's x: start + (camera - start) * share = x + camera * share.
float FollowerStart(float x, float share) {
    // A share of 1 would divide by zero, so x is then used as it is. For a nebula at x -4 with
    // share 0.86 the start is -4 / 0.14, about -28.57; with the camera at 0 the follower stands at
    // -28.57 * 0.14 = -4.
    return share < 1 ? x / (1 - share) : x;
}

}  // namespace

// The farther a star layer, the larger its parallax and the smaller its tiles and drift. When the
// camera moves 10 units right, the far stars go 9.2 with it and slip 0.8 across the view, while
// the near ones go 5.5 and slip 4.5.
StarField::Settings StarField::Default(std::shared_ptr<cameras::CameraReactiveAsset> camera) {
    return {
        .camera = std::move(camera),
        .layers = {{.sprite = "bg-stars-far",
                    .tileSize = 11,
                    .parallax = 0.92f,
                    .drift = {0.05f, -0.12f},
                    .tint = WithAlpha(theme::TextMain, 0.8f)},
                   {.sprite = "bg-stars-mid", .tileSize = 15, .parallax = 0.78f, .drift = {0.08f, -0.22f}},
                   {.sprite = "bg-stars-near", .tileSize = 21, .parallax = 0.55f, .drift = {0.12f, -0.36f}}},
        .nebulae = {{.sprite = "bg-nebula-violet",
                     .position = {-4, 4},
                     .size = 30,
                     .parallax = 0.86f,
                     .tint = WithAlpha(Color::White(), 0.8f)},
                    {.sprite = "bg-nebula-pink",
                     .position = {8, 9},
                     .size = 22,
                     .parallax = 0.82f,
                     .tint = WithAlpha(Color::White(), 0.55f)},
                    {.sprite = "bg-nebula-blue",
                     .position = {5, -9},
                     .size = 26,
                     .parallax = 0.88f,
                     .tint = WithAlpha(Color::White(), 0.7f)},
                    {.sprite = "bg-nebula-violet",
                     .position = {-9, -14},
                     .size = 20,
                     .parallax = 0.84f,
                     .tint = WithAlpha(Color::White(), 0.45f)}},
        .twinkles = {.tint = WithAlpha(theme::Selection, 1)},
    };
}

int StarField::StarQuads() const {
    int count = 0;
    for (const scene::Ref<StarLayerRenderer>& layer : layers_)
        if (const StarLayerRenderer* renderer = layer.Get()) count += renderer->QuadsDrawn();
    return count;
}

void StarField::OnCreated() {
    scene::Node& node = GetNode();
    scene::Node& sky = node.AddChild("Sky");
    sky_ = scene::Ref(sky.Add<world::BakedLayer>(
        {.background = theme::SpaceTop, .sortingLayer = settings_.sortingLayer, .order = -30}));
    scene::Node& backdrop = sky.AddChild("Backdrop");
    backdrop.Add<world::SpriteRenderer>(
        {.sprite = settings_.backdrop, .sortingLayer = settings_.sortingLayer, .order = -30});
    backdrop_ = backdrop;
    // nebulae_ gets one entry for each setting, in the same order, because LateUpdate pairs the
    // two by index.
    for (const Nebula& nebula : settings_.nebulae) {
        // The follower moves the nebula sideways with the camera; its height follows in LateUpdate.
        scene::Node& follower = sky.AddChild("NebulaParallax");
        follower.SetLocalPosition({FollowerStart(nebula.position.x, nebula.parallax), 0});
        follower.Add<cameras::ParallaxBackground>(
            {.model = {.asset = settings_.camera}, .parallaxEffectStrength = nebula.parallax});
        scene::Node& cloud = follower.AddChild("Nebula");
        cloud.Add<world::SpriteRenderer>({.sprite = nebula.sprite,
                                          .size = {nebula.size, nebula.size},
                                          .color = nebula.tint,
                                          .sortingLayer = settings_.sortingLayer,
                                          .order = -20,
                                          .blend = render::BlendMode::Additive});
        nebulae_.emplace_back(cloud);
    }
    // The three default layers get the orders -10, -9 and -8, between the nebulae at -20 and the
    // glints at -5. A sixth layer would share the glints' order.
    for (size_t i = 0; i < settings_.layers.size(); ++i) {
        const StarLayer& layer = settings_.layers[i];
        layers_.emplace_back(
            node.AddChild("Stars " + layer.sprite)
                .Add<StarLayerRenderer>(
                    {.layer = layer, .sortingLayer = settings_.sortingLayer, .order = -10 + static_cast<int>(i)}));
    }
    // Glints start at alpha 0 and size 0: unseen, and marked as not yet placed, so that the first
    // PlaceTwinkles gives them a size and a spot. With 10 glints and 2.6 seconds the ages start at
    // 0, 0.26, 0.52 and so on up to 2.34.
    for (int i = 0; i < settings_.twinkles.count; ++i) {
        scene::Node& glint = node.AddChild("Twinkle");
        auto& sprite = glint.Add<world::SpriteRenderer>({.sprite = settings_.twinkles.sprite,
                                                         .color = WithAlpha(settings_.twinkles.tint, 0),
                                                         .sortingLayer = settings_.sortingLayer,
                                                         .order = -5,
                                                         .blend = render::BlendMode::Additive});
        // Spread out over their lifetime, so that they never all flash together.
        twinkles_.push_back({.node = glint,
                             .sprite = sprite,
                             .age = settings_.twinkles.lifetime * static_cast<float>(i) /
                                    static_cast<float>(std::max(settings_.twinkles.count, 1)),
                             .size = 0});
    }
}

Rect StarField::VisibleWorld() const {
    const world::Camera2D* camera = settings_.camera ? settings_.camera->Value().Get() : nullptr;
    if (camera) return camera->View().VisibleWorld();
    // With no slot, or no camera in it yet, a view of 24 by 48 units centred on the origin stands
    // in.
    return Rect{-12, -24, 24, 48};
}

void StarField::LateUpdate() {
    const Rect visible = VisibleWorld();
    const Vec2 camera = visible.Center();
    if (scene::Node* backdrop = backdrop_.Get()) {
        backdrop->SetWorldPosition(camera);
        // The extra 5 percent leaves a margin of 2.5 percent of the view on each side, which keeps
        // the picture's edge out of sight.
        if (auto* sprite = backdrop->Get<world::SpriteRenderer>()) sprite->SetSize(visible.Size() * 1.05f);
    }
    for (size_t i = 0; i < settings_.nebulae.size() && i < nebulae_.size(); ++i) {
        const Nebula& nebula = settings_.nebulae[i];
        scene::Node* cloud = nebulae_[i].Get();
        if (!cloud || !cloud->Parent()) continue;
        // The target is a world height, so the follower's own height is taken off to make it
        // local. With the camera at y 10, a nebula at y 4 with share 0.86 belongs at 4 + 8.6 =
        // 12.6.
        cloud->SetLocalPosition(
            {0, nebula.position.y + camera.y * nebula.parallax - cloud->Parent()->WorldPosition().y});
    }
    PlaceTwinkles(visible, Time().delta);
}

void StarField::PlaceTwinkles(const Rect& visible, float dt) {
    const Twinkles& settings = settings_.twinkles;
    // The lifetime divides below. Without one the glints simply keep the alpha of 0 they were made
    // with.
    if (!(settings.lifetime > 0)) return;
    Random& random = CurrentRandom();
    for (Twinkle& twinkle : twinkles_) {
        scene::Node* node = twinkle.node.Get();
        world::SpriteRenderer* sprite = twinkle.sprite.Get();
        if (!node || !sprite) continue;
        twinkle.age += dt;
        // A glint moves when its life ends and its glow is back near zero, so the jump doesn't
        // show. fmod keeps the overshoot, 2.65 of 2.6 seconds becoming 0.05, so the glints stay
        // spread out in time.
        if (twinkle.age >= settings.lifetime || twinkle.size == 0) {
            twinkle.age = std::fmod(twinkle.age, settings.lifetime);
            twinkle.size = random.Range(settings.minSize, settings.maxSize);
            node->SetWorldPosition({random.Range(visible.x, visible.x + visible.width),
                                    random.Range(visible.y, visible.y + visible.height)});
        }
        // Half a sine wave over the life, squared to ease in and out. At 0.65 of 2.6 seconds the
        // sine is 0.707 and the glow 0.5, which gives 0.8 of the size and an alpha of 0.45.
        const float phase = std::sin(3.14159265f * twinkle.age / settings.lifetime);
        const float glow = phase * phase;
        sprite->SetSize({twinkle.size * (0.6f + 0.4f * glow), twinkle.size * (0.6f + 0.4f * glow)});
        // Only the tint's red, green and blue count here; its alpha is replaced.
        sprite->SetColor(WithAlpha(settings.tint, glow * 0.9f));
        node->SetLocalRotation(node->LocalRotation() + dt * 0.4f);
    }
}

// VisibleWorld and the nebulae's followers read the same slot, so heights and sideways movement go
// by one camera.
StarField& BuildStarField(scene::Node& parent, std::shared_ptr<cameras::CameraReactiveAsset> camera) {
    return parent.AddChild("StarField").Add<StarField>(StarField::Default(std::move(camera)));
}

}  // namespace px::presentation::starfield
