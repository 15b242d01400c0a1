#pragma once

#include <vector>

#include "core/rx/subscription.h"
#include "engine/app/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_index.h"
#include "engine/world/camera_2d.h"
#include "engine/world/world_renderer.h"

namespace px::world {

class CameraBrain;
class VirtualCamera;

// The world's part of the frame, over every loaded scene (the kept scene first, then the others in load order,
// each root depth-first):
// - Particles stage: Simulate on every enabled renderer.
// - Camera stage: every camera brain steps its virtual cameras and moves its camera.
// - CameraUpdated stage: every brain raises its CameraUpdated stream.
// - Draw stage, when given the graphics: draws the world into their frame's list through the main camera, with
//   sprites from their cache. The frame must be begun before and the UI registered after, so that its canvases
//   draw above the world.
// Build it after the engine and drop it before.
class World {
public:
    struct Settings {
        app::Engine& engine;
        render::Graphics* graphics = nullptr;
    };

    explicit World(Settings settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The first enabled Camera2D, or null.
    Camera2D* MainCamera() const;
    // Appends the world as the main camera sees it, clipped to its viewport; nothing without a camera.
    void Draw(render::DrawList& list);
    // The same through any view.
    void Draw(render::DrawList& list, const CameraView& view);

private:
    void Simulate();
    void MoveCameras();
    void RaiseCameraUpdated();

    app::Engine* engine_;
    render::Graphics* graphics_;
    render::SpriteCache* sprites_;
    struct Sorted {
        int layer;
        int order;
        size_t sequence;
        WorldRenderer* renderer;
    };

    // Searched again only when the scenes' structure changes: a late game holds a thousand renderers.
    mutable scene::ComponentIndex<WorldRenderer> allRenderers_;
    mutable scene::ComponentIndex<Camera2D> allCameras_;
    scene::ComponentIndex<VirtualCamera> allVirtualCameras_;
    scene::ComponentIndex<CameraBrain> allBrains_;
    std::vector<WorldRenderer*> renderers_;
    std::vector<Sorted> sorted_;
    std::vector<VirtualCamera*> cameras_;
    std::vector<CameraBrain*> brains_;
    rx::SubscriptionBag hooks_;
};

}  // namespace px::world
