// Re-opening the exploration page: the page is hidden and shown again (as leaving and coming back does), then one
// frame is stepped, so the time covers every presenter's redraw from the domain, the layout and the draw list.

#include <benchmark/benchmark.h>

#include "common/scene_management/scene_root.h"
#include "engine/app/engine.h"
#include "engine/render/null_render_device.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/bootstrapping/content_folder.h"
#include "game/presentation/space_exploration/space_exploration_page_scene.h"
#include "game/presentation/space_exploration/space_exploration_sample.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::bench::explore_page {
namespace {

using presentation::explore::SpaceExplorationSample;

// Builds the page on a bare engine with sample data instead of starting the whole game. An
// iteration covers two frames, one with the page hidden and one with it shown, and both are timed.
void BM_ReopenExplorationPage(benchmark::State& state) {
    const std::filesystem::path content = game::FindContentFolder().value_or("content");
    std::string error;
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(content), error);
    if (!rasterizer) {
        state.SkipWithError(error.c_str());
        return;
    }
    render::NullRenderDevice device{glm::ivec2{1016, 2208}};
    render::TextureAtlas atlas(device);
    // Sprites and glyphs share one atlas. The lambda holds its own copy of the content path.
    render::SpriteCache sprites(*rasterizer, atlas,
                                [content](std::string_view name) { return game::ReadArt(content, name); });
    text::GlyphCache glyphs(*rasterizer, atlas);
    text::TextLayout layout(glyphs, sprites);
    render::DrawList list;

    auto clock = std::make_shared<app::SimulatedClock>();
    app::Engine engine({.clock = clock});
    // Empties the shared list in the Draw stage, so that a frame does not add to the drawing of
    // the one before.
    auto clear = engine.OnStage(app::Stage::Draw, [&] { list.Clear(); });
    ui::UiSystem ui(engine, {.drawList = &list, .text = &layout, .sprites = &sprites, .atlas = &atlas});
    {
        // The inner scope ends the sample before the UI system and the engine, which are declared
        // outside it.
        SpaceExplorationSample sample(*clock, SpaceExplorationSample::State::UnderWay);
        scene::Node& root = engine.Scenes().Kept().CreateRoot("Canvas");
        root.Add<ui::Canvas>({.system = ui});
        root.Add<scene_management::SceneRoot>();
        scene::Node& page = presentation::explore::BuildSpaceExplorationPage(root, sample.assets).node;
        const auto step = [&] {
            clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
            engine.Step({});
        };
        // Half a simulated second of frames, so that the first build and the first filling of the
        // caches stay out of the timing.
        for (int warm = 0; warm < 30; ++warm) step();
        for ([[maybe_unused]] auto _ : state) {
            page.SetActive(false);
            // Gives the page a whole frame hidden, so that switching it on again is a real change
            // and not undone within one frame.
            step();
            page.SetActive(true);
            step();
        }
        // The page was built from the sample's assets, so it is destroyed, and one more frame run,
        // while the sample still exists.
        root.Destroy();
        step();
    }
}
BENCHMARK(BM_ReopenExplorationPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace px::bench::explore_page
