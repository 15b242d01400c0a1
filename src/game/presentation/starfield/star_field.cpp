#include "game/presentation/starfield/star_field.h"

#include <cmath>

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

}  // namespace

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

Vec2 StarField::LayerOrigin(Vec2 camera, float parallax, Vec2 drift, double time, float tileSize) {
    const auto wrap = [tileSize](double value) {
        const double wrapped = std::fmod(value, static_cast<double>(tileSize));
        return static_cast<float>(wrapped < 0 ? wrapped + tileSize : wrapped);
    };
    return {wrap(camera.x * parallax + drift.x * time), wrap(camera.y * parallax + drift.y * time)};
}

int StarField::TileCount() const {
    int count = 0;
    for (const LayerNodes& layer : layers_) count += static_cast<int>(layer.tiles.size());
    return count;
}

void StarField::OnCreated() {
    scene::Node& node = GetNode();
    scene::Node& backdrop = node.AddChild("Backdrop");
    backdrop.Add<world::SpriteRenderer>(
        {.sprite = settings_.backdrop, .sortingLayer = settings_.sortingLayer, .order = -30});
    backdrop_ = backdrop;
    for (const Nebula& nebula : settings_.nebulae) {
        scene::Node& cloud = node.AddChild("Nebula");
        cloud.Add<world::SpriteRenderer>({.sprite = nebula.sprite,
                                          .size = {nebula.size, nebula.size},
                                          .color = nebula.tint,
                                          .sortingLayer = settings_.sortingLayer,
                                          .order = -20,
                                          .blend = render::BlendMode::Additive});
        nebulae_.emplace_back(cloud);
    }
    for (size_t i = 0; i < settings_.layers.size(); ++i) {
        scene::Node& root = node.AddChild("Stars " + settings_.layers[i].sprite);
        layers_.push_back({.root = root, .tiles = {}});
    }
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
    return Rect{-12, -24, 24, 48};
}

void StarField::LateUpdate() {
    const Rect visible = VisibleWorld();
    const Vec2 camera = visible.Center();
    if (scene::Node* backdrop = backdrop_.Get()) {
        backdrop->SetWorldPosition(camera);
        if (auto* sprite = backdrop->Get<world::SpriteRenderer>()) sprite->SetSize(visible.Size() * 1.05f);
    }
    for (size_t i = 0; i < settings_.nebulae.size() && i < nebulae_.size(); ++i) {
        const Nebula& nebula = settings_.nebulae[i];
        if (scene::Node* cloud = nebulae_[i].Get()) cloud->SetWorldPosition(nebula.position + camera * nebula.parallax);
    }
    for (size_t i = 0; i < layers_.size(); ++i) PlaceLayer(i, visible, camera);
    PlaceTwinkles(visible, Time().delta);
}

void StarField::PlaceLayer(size_t index, const Rect& visible, Vec2 camera) {
    const StarLayer& layer = settings_.layers[index];
    LayerNodes& nodes = layers_[index];
    if (!nodes.root || !(layer.tileSize > 0)) return;
    const Vec2 origin = LayerOrigin(camera, layer.parallax, layer.drift, Time().time, layer.tileSize);
    const float size = layer.tileSize;
    const float left = origin.x + std::floor((visible.x - origin.x) / size) * size;
    const float bottom = origin.y + std::floor((visible.y - origin.y) / size) * size;
    const int columns = static_cast<int>(std::ceil((visible.x + visible.width - left) / size));
    const int rows = static_cast<int>(std::ceil((visible.y + visible.height - bottom) / size));
    const size_t needed = static_cast<size_t>(std::max(columns, 0) * std::max(rows, 0));
    while (nodes.tiles.size() < needed) {
        scene::Node& tile = nodes.root->AddChild("Tile");
        tile.Add<world::SpriteRenderer>({.sprite = layer.sprite,
                                         .size = {size, size},
                                         .color = layer.tint,
                                         .sortingLayer = settings_.sortingLayer,
                                         .order = -10 + static_cast<int>(index)});
        nodes.tiles.emplace_back(tile);
    }
    for (size_t i = 0; i < nodes.tiles.size(); ++i) {
        scene::Node* tile = nodes.tiles[i].Get();
        if (!tile) continue;
        const bool used = i < needed;
        if (tile->ActiveSelf() != used) tile->SetActive(used);
        if (!used) continue;
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        tile->SetWorldPosition(
            {left + (static_cast<float>(column) + 0.5f) * size, bottom + (static_cast<float>(row) + 0.5f) * size});
    }
}

void StarField::PlaceTwinkles(const Rect& visible, float dt) {
    const Twinkles& settings = settings_.twinkles;
    if (!(settings.lifetime > 0)) return;
    Random& random = CurrentRandom();
    for (Twinkle& twinkle : twinkles_) {
        scene::Node* node = twinkle.node.Get();
        world::SpriteRenderer* sprite = twinkle.sprite.Get();
        if (!node || !sprite) continue;
        twinkle.age += dt;
        if (twinkle.age >= settings.lifetime || twinkle.size == 0) {
            twinkle.age = std::fmod(twinkle.age, settings.lifetime);
            twinkle.size = random.Range(settings.minSize, settings.maxSize);
            node->SetWorldPosition({random.Range(visible.x, visible.x + visible.width),
                                    random.Range(visible.y, visible.y + visible.height)});
        }
        const float phase = std::sin(3.14159265f * twinkle.age / settings.lifetime);
        const float glow = phase * phase;
        sprite->SetSize({twinkle.size * (0.6f + 0.4f * glow), twinkle.size * (0.6f + 0.4f * glow)});
        sprite->SetColor(WithAlpha(settings.tint, glow * 0.9f));
        node->SetLocalRotation(node->LocalRotation() + dt * 0.4f);
    }
}

StarField& BuildStarField(scene::Node& parent, std::shared_ptr<cameras::CameraReactiveAsset> camera) {
    return parent.AddChild("StarField").Add<StarField>(StarField::Default(std::move(camera)));
}

}  // namespace px::presentation::starfield
