// A frame's worth of drawing work on the CPU: 2,000 moving sprites and 200 labels whose text changes every frame,
// laid out and turned into one draw list. The device only receives the atlas pages, so this times our side.

#include <cmath>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/render/null_render_device.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_cache.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "game/bootstrapping/content_folder.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::bench {
namespace {

// Each member is built from ones declared above it: the atlas from the device, the two caches from
// the rasterizer and the atlas, the layout from both caches. Members are destroyed in reverse
// order, so the layout goes first and the device last; keep this order when adding one.
struct Scene {
    render::NullRenderDevice device{glm::ivec2{1242, 2208}};
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    std::unique_ptr<render::TextureAtlas> atlas;
    std::unique_ptr<render::SpriteCache> sprites;
    std::unique_ptr<text::GlyphCache> glyphs;
    std::unique_ptr<text::TextLayout> layout;

    // On failure the state is already marked as skipped and the pointers below the rasterizer are
    // still null, so a caller must return at once when this gives false.
    bool Start(benchmark::State& state) {
        const std::filesystem::path content = game::FindContentFolder().value_or("content");
        std::string error;
        rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(content), error);
        if (!rasterizer) {
            state.SkipWithError(error.c_str());
            return false;
        }
        atlas = std::make_unique<render::TextureAtlas>(device);
        // The lambda keeps its own copy of the path, because `content` is a local that ends with
        // this method while sprites are looked up much later.
        sprites = std::make_unique<render::SpriteCache>(
            *rasterizer, *atlas, [content](std::string_view name) { return game::ReadArt(content, name); });
        glyphs = std::make_unique<text::GlyphCache>(*rasterizer, *atlas);
        layout = std::make_unique<text::TextLayout>(*glyphs, *sprites);
        return true;
    }
};

constexpr const char* ShipNames[] = {"ship-striker", "ship-laser", "ship-drill", "ship-reactor", "drone", "icon-star"};

void BM_FrameOfSpritesAndLabels(benchmark::State& state) {
    Scene scene;
    if (!scene.Start(state)) return;
    constexpr int SpriteCount = 2000;
    constexpr int LabelCount = 200;
    render::DrawList list;
    std::vector<text::LaidOutText> labels(LabelCount);
    std::string textBuffer;
    int frame = 0;
    size_t batches = 0;
    uint64_t allocations = 0;

    // One whole frame, shared by the warm-up and the timed loop so that both do the same work. It
    // captures by reference and advances `frame`, so the timed frames carry on from number 30.
    const auto runFrame = [&] {
        const float time = static_cast<float>(frame) / 60.0f;
        list.Clear();
        // Sprites bob and turn; each looks its frame up by name and size, as a sprite component does.
        for (int i = 0; i < SpriteCount; ++i) {
            const float phase = static_cast<float>(i) * 0.37f;
            // Five sizes, 56 to 152 in steps of 24. With six names this gives 30 pairs of name and
            // size, as 5 and 6 share no factor: sprite 7 is a "ship-laser" at 104.
            const float size = 56.0f + static_cast<float>(i % 5) * 24.0f;
            const std::optional<render::SpriteFrame> sprite =
                scene.sprites->Find(ShipNames[i % std::size(ShipNames)], size);
            // A sprite that isn't found is left out without an error, so missing art shows up only
            // as a lighter frame.
            if (!sprite) continue;
            // The multipliers scatter the sprites over the 1242x2208 screen, with the same place
            // for a given index in each frame: sprite 30 sits at x 1590 % 1242 = 348 and y 2910 %
            // 2208 = 702, then bobs by up to 6.
            const Vec2 centre{static_cast<float>((i * 53) % 1242),
                              static_cast<float>((i * 97) % 2208) + 6.0f * std::sin(time * 2.1f + phase)};
            render::AddSprite(list, *sprite, centre, {size, size}, 0.1f * std::sin(time + phase), {});
        }
        // Labels count up every frame: a fresh layout each.
        for (int i = 0; i < LabelCount; ++i) {
            // Clearing keeps the string's capacity, so the buffer stops allocating once it has
            // held the longest label.
            textBuffer.clear();
            fmt::format_to(std::back_inserter(textBuffer), "<color=#FFD45E>{}</color> <sprite name=icon-star> x{}",
                           (frame + 1) * (i + 7) * 13, i % 9 + 1);
            // The moduli mix the styles: label 0 is Medium, 48 and outlined, label 1 ExtraBold, 38
            // and plain. Labels stand in four columns of 300; the next one in a column is 44
            // lower, so the boxes of height 60 overlap by 16.
            const text::TextSettings settings{
                .weight = i % 2 ? render::FontWeight::ExtraBold : render::FontWeight::Medium,
                .size = i % 3 ? 38.0f : 48.0f,
                .box = {static_cast<float>((i % 4) * 300), static_cast<float>(i * 11), 300, 60},
                .minSize = 30,
                .outline = i % 10 == 0 ? 5.0f : 0.0f};
            scene.layout->Layout(textBuffer, settings, labels[static_cast<size_t>(i)]);
            labels[static_cast<size_t>(i)].AppendTo(list);
        }
        ++frame;
    };

    // The first frames rasterise every size and digit; the timed ones find them in the atlas.
    for (int warm = 0; warm < 30; ++warm) runFrame();
    // Read after the warm-up, so that set-up and first-time rasterising stay out of the count.
    const uint64_t before = AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        runFrame();
        batches = list.Batches().size();
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // The difference is taken before the counters are filled, since adding a named counter can
    // itself allocate.
    allocations = AllocationCount() - before;
    state.counters["draw_calls"] = static_cast<double>(batches);
    state.counters["atlas_pages"] = static_cast<double>(scene.atlas->PageCount());
    // The library divides this total by the number of iterations: 600 allocations over 300 frames
    // show as 2.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOfSpritesAndLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace px::bench
