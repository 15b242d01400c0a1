#pragma once

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/fake_render.h"
#include "engine/render/graphics.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/world/camera_2d.h"
#include "engine/world/world.h"

namespace px::testing {

// An engine with a World that draws into the frame's `list`, sprites from a cache whose only art is "ship"
// (twice as wide as high), and a camera 10 units high over the origin of a 1016 × 2208 screen.
struct WorldFixture : EngineFixture {
    render::testing::FakeRenderDevice device;
    render::testing::FakeRasterizer rasterizer;
    render::Graphics graphics{device, rasterizer, [](std::string_view name) -> std::optional<std::string> {
                                  if (name == "ship") return "<svg width=\"64\" height=\"32\">";
                                  return std::nullopt;
                              }};
    render::DrawList& list = graphics.List();
    rx::Subscription beginFrame = engine.OnStage(app::Stage::Draw, [this] { graphics.BeginFrame(); });
    world::World world{{.engine = engine, .graphics = &graphics}};
    scene::Node& cameraNode = Kept().CreateRoot("Camera");
    world::Camera2D& camera = cameraNode.Add<world::Camera2D>({.size = 5});

    void Seconds(double seconds, double frame = 1.0 / 60) {
        for (double done = 0; done < seconds - 1e-9; done += frame) Step({}, TimeSpan::FromSeconds(frame));
    }
    // The colour of each quad drawn, in order: a quad's first vertex.
    std::vector<Color32> QuadColors() const {
        std::vector<Color32> colors;
        for (size_t i = 0; i < list.Vertices().size(); i += 4) colors.push_back(list.Vertices()[i].color);
        return colors;
    }
};

}  // namespace px::testing
