/*
 * Runs the world's share of each frame from engine stage hooks. Simulate, MoveCameras and
 * RaiseCameraUpdated serve their stages, and Draw is hooked only when graphics were given. The
 * component indexes fill member vectors that are reused between frames, and brains_ is also passed
 * from MoveCameras to RaiseCameraUpdated. Exceptions from a renderer's Simulate or Draw, or from a
 * camera updated handler, are logged and the loop goes on with the next.
 */
#include "engine/world/world.h"

#include <algorithm>
#include <tuple>

#include "core/log/log.h"
#include "engine/world/camera_brain.h"
#include "engine/world/virtual_camera.h"

namespace px::world {

// The indexes read engine_, so it has to stay declared before them.
World::World(Settings settings)
    : engine_(&settings.engine),
      graphics_(settings.graphics),
      sprites_(settings.graphics ? &settings.graphics->Sprites() : nullptr),
      allRenderers_(engine_->Scenes()),
      allCameras_(engine_->Scenes()),
      allVirtualCameras_(engine_->Scenes()),
      allBrains_(engine_->Scenes()) {
    hooks_ += engine_->OnStage(app::Stage::Particles, [this] { Simulate(); });
    hooks_ += engine_->OnStage(app::Stage::Camera, [this] { MoveCameras(); });
    hooks_ += engine_->OnStage(app::Stage::CameraUpdated, [this] { RaiseCameraUpdated(); });
    if (render::Graphics* graphics = settings.graphics)
        hooks_ += engine_->OnStage(app::Stage::Draw, [this, graphics] { Draw(graphics->List()); });
}

Camera2D* World::MainCamera() const {
    for (Camera2D* camera : allCameras_.All())
        if (camera->Enabled()) return camera;
    return nullptr;
}

void World::Simulate() {
    allRenderers_.CollectEnabled(renderers_);
    const app::FrameTime& time = engine_->Time();
    for (WorldRenderer* renderer : renderers_) {
        if (!renderer->Enabled()) continue;  // an earlier one may have switched it off
        try {
            renderer->Simulate(time);
        } catch (...) {
            log::CurrentException("Simulating a world renderer");
        }
    }
}

void World::MoveCameras() {
    allBrains_.CollectEnabled(brains_);
    // Leaves brains_ empty, so RaiseCameraUpdated has nothing to do this frame either.
    if (brains_.empty()) return;
    allVirtualCameras_.CollectEnabled(cameras_);
    const Vec2 screen(static_cast<float>(engine_->Width()), static_cast<float>(engine_->Height()));
    for (CameraBrain* brain : brains_) {
        // The size is set before Step, so the brain works with this frame's screen.
        if (Camera2D* camera = brain->GetNode().Get<Camera2D>()) camera->SetScreenSize(screen);
        brain->Step(engine_->Time().unscaledDelta, cameras_);
    }
}

void World::RaiseCameraUpdated() {
    // Uses the list gathered at the Camera stage, so a brain disabled since then has to be skipped
    // here.
    for (CameraBrain* brain : brains_) {
        if (!brain->Enabled()) continue;
        try {
            brain->RaiseCameraUpdated();
        } catch (...) {
            log::CurrentException("Camera updated handler");
        }
    }
}

void World::Draw(render::DrawList& list) {
    Camera2D* camera = MainCamera();
    if (!camera) return;
    // MoveCameras sizes only cameras that share a node with a brain; a main camera without one
    // gets its size here.
    camera->SetScreenSize({static_cast<float>(engine_->Width()), static_cast<float>(engine_->Height())});
    Draw(list, camera->View());
}

void World::Draw(render::DrawList& list, const CameraView& view) {
    if (!view.Valid()) return;
    allRenderers_.CollectEnabled(renderers_);
    sorted_.clear();
    // The sequence is the renderer's place among those kept, taken from the size before the push.
    for (WorldRenderer* renderer : renderers_)
        if (renderer->InWorldPass())
            sorted_.push_back({renderer->SortingLayer(), renderer->Order(), sorted_.size(), renderer});
    // std::sort does not keep equal elements in order, so the sequence breaks ties. Three
    // renderers on one layer with orders 5, 0, 5 draw as second, first, third.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });
    const WorldDrawContext context{.list = list,
                                   .toScreen = view.WorldToScreenMatrix(),
                                   .pixelsPerUnit = view.PixelsPerUnit(),
                                   .visible = view.VisibleWorld(),
                                   .sprites = sprites_,
                                   .offscreen = graphics_};
    // The caller's clip is remembered and put back at the end, which is reached even when a
    // renderer throws. A view filling the screen draws under the caller's clip; on a 1920 by 1080
    // screen, a viewport 960 wide sets its own.
    const std::optional<Rect> clip = list.Clip();
    const Vec2 screen(static_cast<float>(engine_->Width()), static_cast<float>(engine_->Height()));
    const bool fullScreen = view.viewport == Rect{0, 0, screen.x, screen.y};
    if (!fullScreen) list.SetClip(view.viewport);
    for (const Sorted& entry : sorted_) {
        try {
            entry.renderer->Draw(context);
        } catch (...) {
            log::CurrentException("Drawing a world renderer");
        }
    }
    list.SetClip(clip);
}

}  // namespace px::world
