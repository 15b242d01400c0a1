// Opening the hero collection page again on a late game: the page is kept loaded between visits and only hidden,
// so each timed opening is the CPU of the frames from the request until the page shows, its lists refilled.

#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/scene_management/scene_loader.h"
#include "engine/scene/scene.h"
#include "late_game.h"

namespace px::bench {
namespace {

constexpr std::string_view PageName = "s_HeroCollectionPage";

bool PageShown(const LateGame& late) {
    for (const scene::Scene* scene : late.engine->Scenes().LoadedScenes()) {
        if (scene->Name() == PageName && scene->RootCount() > 0 && scene->Root(0).ActiveSelf()) return true;
    }
    return false;
}

void BM_HeroCollectionPageReopen(benchmark::State& state) {
    std::string error;
    auto late = LateGame::Create(error);
    if (!late) return state.SkipWithError(error.c_str());
    const auto loader = late->game->Runner().GetContainer()->Get<scene_management::ISceneLoader>(
        dependency_injection::BindingKey(std::string(PageName)));
    // The first opening builds the page; the timed ones find it kept.
    loader->Load();
    for (int frame = 0; frame < 30; ++frame) late->Step();
    loader->Unload();
    for (int frame = 0; frame < 30; ++frame) late->Step();
    if (PageShown(*late)) return state.SkipWithError("the page did not close");

    // What the same frames cost without the page, to tell the opening's own share.
    const auto plainStart = std::chrono::steady_clock::now();
    constexpr int PlainFrames = 60;
    for (int frame = 0; frame < PlainFrames; ++frame) late->Step();
    const std::chrono::duration<double, std::milli> plain = std::chrono::steady_clock::now() - plainStart;
    const double frameMs = plain.count() / PlainFrames;

    double worst = 0;
    double total = 0;
    int frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        loader->Load();
        for (int frame = 0; frame < 10 && !PageShown(*late); ++frame) {
            late->Step();
            ++frames;
        }
        // The frame after it shows fills the lists.
        late->Step();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        worst = std::max(worst, took.count());
        total += took.count();
        state.PauseTiming();
        loader->Unload();
        for (int frame = 0; frame < 5; ++frame) late->Step();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    const double framesEach = static_cast<double>(frames) / iterations + 1;
    state.counters["worst_ms"] = worst;
    state.counters["frames_each"] = framesEach;
    state.counters["plain_frame_ms"] = frameMs;
    // The opening's own cost: its frames less what those frames cost anyway.
    state.counters["opening_ms"] = total / iterations - framesEach * frameMs;
}
BENCHMARK(BM_HeroCollectionPageReopen)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace px::bench
