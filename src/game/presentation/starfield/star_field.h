#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/world/baked_layer.h"
#include "engine/world/sprite_renderer.h"
#include "game/presentation/starfield/star_layer_renderer.h"

namespace px::presentation::starfield {

// Space behind the battle: a gradient over the whole view, soft nebulae, star layers at three depths and a few
// twinkling glints. Each layer follows the camera by its parallax share (1 stays put on the screen, 0 stays put in
// the world) and the stars drift slowly on their own, so panning the camera shows depth. The gradient and the
// nebulae are one baked layer: while the camera rests they cost one screen of pixels, not five. The stars are
// drawn star by star.
class StarField final : public scene::Component {
public:
    struct Nebula {
        std::string sprite;
        Vec2 position{0, 0};
        float size = 20;
        float parallax = 0.85f;
        Color tint = Color::White();
    };
    struct Twinkles {
        std::string sprite = "fx-glint";
        int count = 10;
        float lifetime = 2.6f;
        float minSize = 0.5f;
        float maxSize = 1.2f;
        Color tint = Color::White();
    };
    struct Settings {
        std::shared_ptr<cameras::CameraReactiveAsset> camera;
        std::string backdrop = "bg-space";
        std::vector<StarLayer> layers;
        std::vector<Nebula> nebulae;
        Twinkles twinkles;
        // Everything draws in this sorting layer, below the battle.
        int sortingLayer = -100;
    };

    // The three star layers, the nebulae and the glints of the game's space.
    static Settings Default(std::shared_ptr<cameras::CameraReactiveAsset> camera);

    explicit StarField(Settings settings) : settings_(std::move(settings)) {}

    // The layer that holds the gradient and the nebulae.
    const world::BakedLayer* Sky() const { return sky_.Get(); }
    // The stars drawn in the last frame, over every layer.
    int StarQuads() const;

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    struct Twinkle {
        scene::Ref<scene::Node> node;
        scene::Ref<world::SpriteRenderer> sprite;
        float age = 0;
        float size = 1;
    };

    Rect VisibleWorld() const;
    void PlaceTwinkles(const Rect& visible, float dt);

    Settings settings_;
    scene::Ref<world::BakedLayer> sky_;
    scene::Ref<scene::Node> backdrop_;
    std::vector<scene::Ref<StarLayerRenderer>> layers_;
    std::vector<scene::Ref<scene::Node>> nebulae_;
    std::vector<Twinkle> twinkles_;
};

// The game's space under parent, seen through the camera in the slot.
StarField& BuildStarField(scene::Node& parent, std::shared_ptr<cameras::CameraReactiveAsset> camera);

}  // namespace px::presentation::starfield
