// A frame of a busy screen through the whole UI: 2,000 images moving inside one canvas and 200 labels whose text
// changes every frame, stepped by the engine (update, layout, and the draw list). The device only receives the
// atlas pages, so this times the CPU side.

#include <cmath>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/app/engine.h"
#include "engine/render/null_render_device.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/bootstrapping/content_folder.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::bench::ui_frame {
namespace {

constexpr const char* Sprites[] = {"ship-striker", "ship-laser", "drone", "icon-star", "currency-shards", ""};
constexpr int ImageCount = 2000;
constexpr int LabelCount = 200;

// Moves every image and rewrites every label each frame, as 200 counters and a swarm of icons would.
class Animator final : public scene::Component {
public:
    // Plain pointers to components that the nodes hold; the benchmark fills both vectors before
    // the first frame, and the nodes must outlive their use here.
    std::vector<ui::RectTransform*> images;
    std::vector<ui::Label*> labels;
    // Reused for each label and frame: clearing a string keeps its storage in practice, so
    // formatting stops allocating once it has grown.
    std::string buffer;

protected:
    void Update() override {
        const auto frame = static_cast<int>(Time().frameCount);
        const auto time = static_cast<float>(Time().time);
        for (size_t i = 0; i < images.size(); ++i) {
            const float phase = static_cast<float>(i) * 0.37f;
            // The multipliers scatter the images over a 1016 by 2208 area, and each sways up to 8
            // units across and 6 up or down round its spot. Image 20 rests at x = 1060 % 1016 = 44
            // and y = 1940. The phase, 0.37 radians more per image, keeps neighbours out of step.
            images[i]->SetAnchoredPosition({static_cast<float>((i * 53) % 1016) + 8 * std::sin(time * 2.1f + phase),
                                            static_cast<float>((i * 97) % 2208) + 6 * std::cos(time * 1.7f + phase)});
        }
        for (size_t i = 0; i < labels.size(); ++i) {
            buffer.clear();
            // With a frame count of 9, label 2 shows 10 * 9 * 13 = 1170 and x3. The number changes
            // each frame, so no label can keep its earlier text, while the count after the sprite
            // stays fixed per label.
            fmt::format_to(std::back_inserter(buffer), "<color=#FFD45E>{}</color> <sprite name=icon-star> x{}",
                           (frame + 1) * (static_cast<int>(i) + 7) * 13, i % 9 + 1);
            labels[i]->SetText(buffer);
        }
    }
};

void BM_UiFrameOfMovingImagesAndChangingLabels(benchmark::State& state) {
    const std::filesystem::path content = game::FindContentFolder().value_or("content");
    std::string error;
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(content), error);
    // Without a rasteriser there is nothing to draw text or sprites with, so the run is reported
    // as skipped and the timed loop is not entered.
    if (!rasterizer) {
        state.SkipWithError(error.c_str());
        return;
    }
    render::NullRenderDevice device{glm::ivec2{1016, 2208}};
    render::TextureAtlas atlas(device);
    render::SpriteCache sprites(*rasterizer, atlas,
                                [content](std::string_view name) { return game::ReadArt(content, name); });
    text::GlyphCache glyphs(*rasterizer, atlas);
    text::TextLayout layout(glyphs, sprites);
    render::DrawList list;

    auto clock = std::make_shared<app::SimulatedClock>();
    app::Engine engine({.clock = clock});
    // Each frame's Draw stage starts the list afresh, which also makes the counts read after the
    // loop those of a single frame.
    auto clear = engine.OnStage(app::Stage::Draw, [&] { list.Clear(); });
    ui::UiSystem ui(engine, {.drawList = &list, .text = &layout, .sprites = &sprites, .atlas = &atlas});

    scene::Node& root = engine.Scenes().Kept().CreateRoot("Canvas");
    root.Add<ui::Canvas>({.system = ui});
    // Added before its targets exist, which works because no frame runs until the vectors are
    // filled.
    auto& animator = root.Add<Animator>();
    for (int i = 0; i < ImageCount; ++i) {
        scene::Node& node = root.AddChild("Image");
        // Sizes cycle through 48, 64, 80 and 96 while sprites cycle through six names, so the
        // pairs repeat every 12 images and the sprite cache meets few distinct ones.
        const float size = 48.0f + static_cast<float>(i % 4) * 16.0f;
        // The zero position is a placeholder; the animator overwrites it on its first update.
        animator.images.push_back(&node.Add<ui::RectTransform>(ui::RectTransform::At({0, 0}, {0, 0}, {size, size})));
        node.Add<ui::Image>({.sprite = Sprites[i % std::size(Sprites)], .color = Color::Hex(0xB4BCEE)});
    }
    for (int i = 0; i < LabelCount; ++i) {
        scene::Node& node = root.AddChild("Label");
        // Four columns 250 apart, each label 11 lower than the one before: label 5 lands at (250,
        // 55).
        node.Add<ui::RectTransform>(
            ui::RectTransform::At({0, 0}, {static_cast<float>((i % 4) * 250), static_cast<float>(i * 11)}, {250, 60}));
        // The variations overlap to mix glyph styles: label 30 is Medium at size 48 with an
        // outline of 5, while label 31 is ExtraBold at 38 without one.
        animator.labels.push_back(
            &node.Add<ui::Label>({.text = "0",
                                  .weight = i % 2 ? render::FontWeight::ExtraBold : render::FontWeight::Medium,
                                  .size = i % 3 ? 38.0f : 48.0f,
                                  .minSize = 30,
                                  .outline = i % 10 == 0 ? 5.0f : 0.0f}));
    }

    const auto step = [&] {
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine.Step({});
    };
    // The first frames rasterise every sprite size and digit; the timed ones find them in the atlas.
    for (int warm = 0; warm < 30; ++warm) step();
    // Read after the warm-up, so allocations made while building the tree and filling the atlas
    // are left out.
    const uint64_t before = AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        step();
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    // Four vertices make one quad, so 8,000 vertices count as 2,000.
    const size_t quads = list.Vertices().size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrameOfMovingImagesAndChangingLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace px::bench::ui_frame
