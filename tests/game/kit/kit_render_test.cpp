/*
 * Draws the kit sheet through the real graphics, text and art into an offscreen picture and
 * samples the button colours from it. The renderer, rasterizer and graphics are made first, then
 * the engine and the UI system on top of them, and the sheet is built under a canvas on the kept
 * scene. After three steps the picture is captured and each button is found by its name.
 */
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_system.h"
#include "game/bootstrapping/content_folder.h"
#include "game/kit/kit_sheet.h"
#include "game/kit/nine_slices.h"
#include "game/kit/theme.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::testing {
namespace {

// The kit sheet drawn by the real renderer from the game's art, at half the reference size. Set KIT_SHEET_PNG to
// a file name to keep the picture.
TEST(KitRenderTest, TheSheetDrawsFromTheGamesArt) {
    // Set before the rasterizer is made, and with 1 as the last argument it replaces a value from
    // the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto content = game::FindContentFolder();
    ASSERT_TRUE(content);
    // KIT_SHEET_WIDTH is given at reference size and halved: 1240 draws at 620, and without it 508
    // stands for 1016.
    const int width = std::getenv("KIT_SHEET_WIDTH") ? std::atoi(std::getenv("KIT_SHEET_WIDTH")) / 2 : 508;
    std::string error;
    auto renderer = headless::OffscreenRenderer::Create({width, 1104}, error);
    ASSERT_TRUE(renderer) << error;
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
    if (!rasterizer) GTEST_SKIP() << error;
    render::Graphics graphics(renderer->Device(), *rasterizer,
                              [folder = *content](std::string_view name) { return game::ReadArt(folder, name); });
    kit::RegisterNineSlices(graphics.Sprites());
    app::Engine engine({.width = width, .height = 1104});
    rx::Subscription begin = engine.OnStage(app::Stage::Draw, [&graphics] { graphics.BeginFrame(); });
    ui::UiSystem ui(engine, {.graphics = &graphics});

    scene::Node& canvas = engine.Scenes().Kept().CreateRoot("Canvas");
    canvas.Add<ui::Canvas>({.system = ui});
    ui::AddChild(canvas, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
    BuildKitSheet(canvas);
    for (int frame = 0; frame < 3; ++frame) engine.Step({});
    const auto image = graphics.Capture(kit::theme::SpaceTop);
    ASSERT_TRUE(image);
    if (const char* path = std::getenv("KIT_SHEET_PNG")) {
        ASSERT_TRUE(headless::SavePng(*image, path, error)) << error;
    }

    // At the centre of each face, above its label, the style's colour shows.
    const auto face = [&](std::string_view name) {
        // The tap target gives the column and the node's rectangle the row, 12 pixels below its
        // top edge.
        const ui::TapTarget target = ui::FindTapTarget(ui, name);
        const Rect rect = [&] {
            for (const ui::InspectedNode& node : ui::Inspect(ui))
                if (node.name == name) return node.rect;
            return Rect{};
        }();
        return image->At(static_cast<int>(target.point.x), static_cast<int>(rect.y + 12));
    };
    const Color32 spend = face("Ascend");
    EXPECT_GT(spend.r, 200);
    EXPECT_LT(spend.b, 160);
    const Color32 claim = face("Claim");
    EXPECT_GT(claim.g, 180);
    EXPECT_GT(claim.g, claim.r + 40);
    const Color32 neutral = face("Prestige");
    EXPECT_GT(neutral.b, neutral.r + 60);
    // This button is built in the Spend style but not interactable, so a low red shows that the
    // inactive look replaced the style.
    const Color32 inactive = face("Upgrade");
    EXPECT_LT(inactive.r, 90);
}

}  // namespace
}  // namespace px::testing
