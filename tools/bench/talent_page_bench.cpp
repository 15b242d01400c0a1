// Re-opening the talent page, which is hidden rather than unloaded: one frame that hides it and one that shows it
// again, rebuilding the tree of the shipped shape (six clusters in rows of one, two, two and one, twelve talents)
// with every view laid out and drawn into the list. The counter is the CPU time of those two frames.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "engine/app/engine.h"
#include "engine/render/null_render_device.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/bootstrapping/content_folder.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/domain/talents/talent_factory.h"
#include "game/presentation/talents/talent_page_scene.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::bench::talent_page {
namespace {

// Processor time of the whole process, summed over its threads, so time spent asleep or waiting
// adds nothing while work on other threads counts.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500,000,000 ns give 2000 + 500 =
    // 2500.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The shipped tree's shape, with talents of no effect.
std::shared_ptr<talents::TalentCollectionController> ShippedShapeTree(
    const std::shared_ptr<inventory::InventoryItemCollection>& inventory) {
    // These four tables are parallel, indexed by cluster: cluster 4 holds T8, T9 and T10, sits in
    // row 2 at place 1 and leads to cluster 5. The loop runs over this table's size and indexes
    // the others unchecked, so a new cluster needs an entry in all four.
    const std::vector<std::vector<std::string>> clusterTalents = {{"T0", "T1"}, {"T2", "T3"},        {"T4", "T5"},
                                                                  {"T6", "T7"}, {"T8", "T9", "T10"}, {"T11"}};
    const int rows[] = {0, 1, 1, 2, 2, 3};
    const int inRow[] = {0, 0, 1, 0, 1, 0};
    // Cluster 0 forks to 1 and 2, the branches run on through 3 and 4, and both meet again in 5.
    // The -1 of the last cluster matches no index in the tables.
    const std::vector<std::vector<int32_t>> next = {{1, 2}, {3}, {4}, {5}, {5}, {-1}};
    auto configs = std::make_shared<talents::TalentConfigsById>();
    talents::TabTalentCollectionConfig tab{.tabId = "Tab1"};
    for (size_t i = 0; i < clusterTalents.size(); ++i) {
        for (const auto& id : clusterTalents[i]) {
            auto config = std::make_shared<talents::EmptyTalentConfig>();
            config->id = id;
            config->displayName = id;
            config->singularityUnlockCost = 2;
            configs->emplace(id, config);
        }
        tab.talentClusterConfigs.push_back({.clusterIndex = static_cast<int32_t>(i),
                                            .clusterRowIndex = rows[i],
                                            .clusterInsideRowIndex = inRow[i],
                                            .talentIdsInCluster = clusterTalents[i],
                                            .nextClusterIndices = next[i]});
    }
    // T0 alone is listed as unlocked. The factory and the controller share one config map, which
    // the loop above has already filled.
    auto factory = std::make_shared<talents::TalentFactory>(configs, talents::UnlockedTalentsById{{"T0", true}});
    factory->SetContainer(dependency_injection::BootstrappingContainer::Create());
    talents::TabConfigsById tabs;
    // The config stored here is a copy of the tab, so all clusters must have been pushed before
    // this line.
    tabs.TryAdd("Tab1", std::make_shared<talents::TabTalentCollectionConfig>(tab));
    auto tree =
        std::make_shared<talents::TalentCollectionController>(inventory, nullptr, factory, std::move(tabs), configs);
    // Runs last, once the factory has its container and the controller its tabs.
    tree->Initialize();
    return tree;
}

// The locals build on one another: the caches use the atlas, the atlas the device, and the
// interface the engine and the list. They are destroyed in reverse order, so each goes before what
// it refers to; keep that in mind when moving a declaration.
void BM_TalentPageReopen(benchmark::State& state) {
    const std::filesystem::path content = game::FindContentFolder().value_or("content");
    std::string error;
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(content), error);
    if (!rasterizer) return state.SkipWithError(error.c_str());
    render::NullRenderDevice device{glm::ivec2{1016, 2208}};
    render::TextureAtlas atlas(device);
    // The callback holds its own copy of the folder path.
    render::SpriteCache sprites(*rasterizer, atlas,
                                [content](std::string_view name) { return game::ReadArt(content, name); });
    text::GlyphCache glyphs(*rasterizer, atlas);
    text::TextLayout layout(glyphs, sprites);
    render::DrawList list;
    auto clock = std::make_shared<app::SimulatedClock>();
    app::Engine engine({.clock = clock});
    // Empties the list in the Draw stage, so it holds one frame's geometry instead of growing
    // through the run. The result is kept in a local to span the whole benchmark.
    auto clear = engine.OnStage(app::Stage::Draw, [&] { list.Clear(); });
    ui::UiSystem ui(engine, {.drawList = &list, .text = &layout, .sprites = &sprites, .atlas = &atlas});

    auto inventory = std::make_shared<inventory::InventoryItemCollection>();
    inventory->Add<int32_t>("singularity", 3);
    presentation::talents::TalentAssets assets;
    // The inventory, presentation provider and talents are all set before the page is built, so
    // its first frame already has them.
    assets.inventory->SetValue(inventory);
    inventory::InventoryItemPresentationConfig::Builder builder;
    const std::vector<inventory::InventoryItemPresentationConfig> looks{
        builder.SetTypeId("singularity").SetSingular("Singularity").SetPlural("Singularity").Build()};
    assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(looks));
    assets.talents->SetValue(ShippedShapeTree(inventory));

    scene::Node& root = engine.Scenes().Kept().CreateRoot("Canvas");
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui});
    scene::Node& page = presentation::talents::BuildTalentPage(root, assets).node;
    // One frame of simulated time: the clock moves by a sixtieth of a second without any waiting,
    // then the engine runs once.
    const auto step = [&] {
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine.Step({});
    };
    // Half a simulated second with the page open, so first-time work such as rasterising glyphs
    // stays out of the figures.
    for (int warm = 0; warm < 30; ++warm) step();

    double worst = 0;
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double before = CpuMilliseconds();
        // The page gets a full frame while hidden; without the step between the two switches, no
        // frame would run with it inactive.
        page.SetActive(false);
        step();
        page.SetActive(true);
        step();
        const double took = CpuMilliseconds() - before;
        worst = std::max(worst, took);
        total += took;
    }
    // Mean cost of one hide-and-show pair, not of one frame: 200 ms over 50 iterations reports 4
    // ms. The worst pair is kept beside it because a single slow reopening would vanish in the
    // mean.
    state.counters["cpu_ms"] = total / static_cast<double>(state.iterations());
    state.counters["worst_cpu_ms"] = worst;
}
// A fixed count makes every run time 100 frames, so the worst value is drawn from equally many
// samples each time.
BENCHMARK(BM_TalentPageReopen)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace px::bench::talent_page
