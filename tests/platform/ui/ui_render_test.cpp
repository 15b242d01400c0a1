#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::testing {
namespace {

using ui::RectTransform;

// A rounded square of 128 units whose corners (radius 40) make a nine-slice border of 44.
constexpr const char* PanelSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
    R"(<rect x="0" y="0" width="128" height="128" rx="40" ry="40" fill="#FFFFFF"/></svg>)";

// The UI on the real renderer: a window half the reference size, a dark page with a gradient panel, a label and a
// dimmed overlay with a hole around a button.
class UiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        renderer = headless::OffscreenRenderer::Create({508, 1104}, error);
        ASSERT_TRUE(renderer) << error;
        rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders("content"), error);
        if (!rasterizer) GTEST_SKIP() << error;
        atlas = std::make_unique<render::TextureAtlas>(renderer->Device());
        sprites = std::make_unique<render::SpriteCache>(*rasterizer, *atlas, [](std::string_view name) {
            return name == "panel" ? std::optional<std::string>(PanelSvg) : std::nullopt;
        });
        sprites->SetBorder("panel", {44, 44, 44, 44});
        glyphs = std::make_unique<text::GlyphCache>(*rasterizer, *atlas);
        layout = std::make_unique<text::TextLayout>(*glyphs, *sprites);
        engine = std::make_unique<app::Engine>(app::EngineSettings{.width = 508, .height = 1104});
        clear = engine->OnStage(app::Stage::Draw, [this] { list.Clear(); });
        ui = std::make_unique<ui::UiSystem>(
            *engine, ui::UiSystem::Settings{
                         .drawList = &list, .text = layout.get(), .sprites = sprites.get(), .atlas = atlas.get()});
    }

    Color32 Pixel(int x, int y) const { return frame->At(x, y); }

    std::unique_ptr<headless::OffscreenRenderer> renderer;
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    std::unique_ptr<render::TextureAtlas> atlas;
    std::unique_ptr<render::SpriteCache> sprites;
    std::unique_ptr<text::GlyphCache> glyphs;
    std::unique_ptr<text::TextLayout> layout;
    render::DrawList list;
    std::unique_ptr<app::Engine> engine;
    rx::Subscription clear;
    std::unique_ptr<ui::UiSystem> ui;
    std::optional<render::Image> frame;
};

TEST_F(UiRenderTest, DrawsGradientNineSlicesTextAndAnInverseMask) {
    scene::Node& canvas = engine->Scenes().Kept().CreateRoot("Canvas");
    canvas.Add<ui::Canvas>({.system = *ui});
    ui::AddChild(canvas, "Page", RectTransform::Stretch()).Add<ui::Image>({.color = Color::Hex(0x070A1F)});
    scene::Node& panel = ui::AddChild(canvas, "Panel", RectTransform::At({0, 1}, {100, -100}, {800, 600}));
    panel.Add<ui::Image>({.sprite = "panel",
                          .gradient = ui::Gradient{.from = Color::Hex(0xFF0000), .to = Color::Hex(0x0000FF)},
                          .sliceArtSize = 128});
    ui::AddChild(panel, "Title", RectTransform::Stretch(0, 400, 0, 0))
        .Add<ui::Label>({.text = "Upgrade", .weight = render::FontWeight::Black, .size = 120});
    scene::Node& hole = ui::AddChild(canvas, "Hole", RectTransform::At({0, 0}, {300, 300}, {400, 200}));
    hole.Add<ui::Mask>({.inverse = true});
    ui::AddChild(hole, "Dim", RectTransform::Stretch(-3000, -3000, -3000, -3000))
        .Add<ui::Image>({.color = Color::Hex(0xFFFFFF, 0.5f)});
    engine->Step({});
    EXPECT_LE(list.Batches().size(), 6u);  // one batch for the page, then one for each band around the hole
    renderer->Device().Draw(list, Color::Hex(0x000000));
    frame = renderer->Device().ReadPixels();
    ASSERT_TRUE(frame);

    // The panel spans canvas x 100..900 and y 1508..2108 (window pixels 50..450 and 50..350), under the dim.
    const Color32 top = Pixel(250, 60);
    const Color32 bottom = Pixel(250, 340);
    EXPECT_GT(top.r, top.b) << "red at the top";
    EXPECT_GT(bottom.b, bottom.r) << "blue at the bottom";
    EXPECT_LT(Pixel(52, 52).r, 140) << "a rounded corner leaves the page showing, dimmed";
    // Inside the hole (window 150..350 by 854..954) the page shows undimmed; outside it the dim lightens it.
    EXPECT_LT(Pixel(250, 900).r, 20);
    EXPECT_GT(Pixel(250, 1000).r, 100);
    // The title's ink: some pixels of its box are much lighter than the panel behind them.
    int ink = 0;
    for (int y = 60; y < 150; ++y)
        for (int x = 60; x < 440; ++x) ink += Pixel(x, y).g > 200 ? 1 : 0;
    EXPECT_GT(ink, 200);
}

}  // namespace
}  // namespace px::testing
