/*
 * Times the sprite world at three scopes: a whole frame of sprites, the same frame with changing
 * labels on top, and the world's drawing pass alone. A shared fixture builds renderer, engine,
 * world and optional interface, fills the scene and runs a few frames before handing itself over.
 * Stepping it advances a simulated clock and then the engine, whose Draw stage begins a new frame
 * in the graphics object. The first two benchmarks step the fixture, while the third leaves the
 * scene still and draws it repeatedly into a list of its own.
 */
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/app/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera_2d.h"
#include "engine/world/camera_brain.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/virtual_camera.h"
#include "engine/world/world.h"
#include "game/bootstrapping/content_folder.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace {

using namespace px;

// Circles its starting point, as ships bob and stars drift.
class Orbit final : public scene::Component {
public:
    // Speed is in radians per second and phase in radians, so the default speed of 1 takes about
    // 6.28 seconds per turn.
    struct Settings {
        float radius = 0.2f;
        float speed = 1;
        float phase = 0;
    };
    explicit Orbit(Settings settings) : settings_(settings) {}

protected:
    // The position at creation becomes the centre, so a node must be placed before this component
    // is added to it.
    void OnCreated() override { centre_ = GetNode().LocalPosition(); }
    void Update() override {
        // Worked out from the absolute time rather than added up per frame, so no error builds up.
        // At time 1 with speed 2 and phase 0.5 the angle is 2.5 radians.
        const auto angle = static_cast<float>(Time().time) * settings_.speed + settings_.phase;
        GetNode().SetLocalPosition(centre_ + Vec2(std::cos(angle), std::sin(angle)) * settings_.radius);
    }

private:
    Settings settings_;
    Vec2 centre_{0, 0};
};

// Discards log lines so that writing them does not weigh on the timings.
struct Silent final : Logger {
    void Write(LogLevel, std::string_view) override {}
};

// 2,000 moving sprites (a star field, ships from the art and additive glows over them) in an engine with the real
// renderer's sprite cache: the frame's updates, camera rig and world pass into the frame's draw list.
struct SpriteField {
    // Members are declared in order of dependence and destroyed in reverse: the interface and
    // world go first, then the Draw handler, the engine, the graphics and last the device owner.
    // Reordering them would leave references to destroyed objects.
    std::unique_ptr<headless::OffscreenRenderer> offscreen;
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    std::unique_ptr<render::Graphics> graphics;
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::unique_ptr<app::Engine> engine;
    rx::Subscription beginFrame;
    std::unique_ptr<world::World> world;
    std::unique_ptr<ui::UiSystem> ui;

    // Empty, with `error` set, when the renderer or the content cannot be had.
    static std::unique_ptr<SpriteField> Create(int count, std::string& error, int labels = 0) {
        const std::optional<std::filesystem::path> content = game::FindContentFolder();
        if (!content) {
            error = "no content folder";
            return nullptr;
        }
        auto field = std::make_unique<SpriteField>();
        // A failure from here on returns null, and the partly built field frees whatever it
        // already holds.
        field->offscreen = headless::OffscreenRenderer::Create({1016, 2208}, error);
        if (!field->offscreen) return nullptr;
        const auto folders = sdl::FontFolders(*content);
        field->rasterizer = sdl::SdlRasterizer::Create(folders, error);
        if (!field->rasterizer) return nullptr;
        field->graphics = std::make_unique<render::Graphics>(
            field->offscreen->Device(), *field->rasterizer,
            [folder = *content](std::string_view name) { return game::ReadArt(folder, name); });
        // The engine shares the field's clock, which is how Step controls the time that components
        // see. The fixed seed keeps runs comparable.
        field->engine = std::make_unique<app::Engine>(
            app::EngineSettings{.clock = field->clock, .logger = std::make_shared<Silent>(), .seed = 1});
        render::Graphics& graphics = *field->graphics;
        // Captures the Graphics object itself, which stays at one address on the heap, so the
        // handler remains valid after the field's pointer is returned.
        field->beginFrame = field->engine->OnStage(app::Stage::Draw, [&graphics] { graphics.BeginFrame(); });
        field->world =
            std::make_unique<world::World>(world::World::Settings{.engine = *field->engine, .graphics = &graphics});
        field->Populate(count);
        // With no labels the interface is not created at all, and the frame measures the world
        // alone.
        if (labels > 0) field->AddLabels(labels);
        // Rasterise the art before timing.
        for (int i = 0; i < 3; ++i) field->Step();
        return field;
    }

    void Step() {
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine->Step({});
    }

    // Counters over the world whose numbers change every frame, as damage and income do.
    class Ticker final : public scene::Component {
    public:
        struct Settings {
            int seed = 0;
        };
        // Spreads the starting values so the counters show different digits: seed 3 starts at
        // 23757 and shows 23794 after its first update.
        explicit Ticker(Settings settings) : value_(settings.seed * 7919) {}

    protected:
        // Needs a Label on the same node, since the result of Get is used without a check. The
        // text buffer is kept between frames to reuse its storage.
        void Update() override {
            value_ += 37;
            text_.clear();
            fmt::format_to(std::back_inserter(text_), "<color=#5BE7FF>{}</color> shards", value_);
            GetNode().Get<ui::Label>()->SetText(text_);
        }

    private:
        int value_;
        std::string text_;
    };

    void AddLabels(int count) {
        ui = std::make_unique<ui::UiSystem>(
            *engine, ui::UiSystem::Settings{.graphics = graphics.get(), .atlas = &graphics->Atlas()});
        scene::Node& canvas = engine->Scenes().Kept().CreateRoot("Canvas");
        canvas.Add<ui::Canvas>({.system = *ui});
        for (int i = 0; i < count; ++i) {
            // Four to a row.
            const int column = i % 4;
            const int row = i / 4;
            // Label 5 falls in column 1, row 1, at (270, 62). With 200 labels the last row, 49,
            // starts at y = 2078.
            scene::Node& node = ui::AddChild(
                canvas, "Counter",
                ui::RectTransform::At({0, 0},
                                      {20.0f + static_cast<float>(column) * 250, 20.0f + static_cast<float>(row) * 42},
                                      {240, 40}));
            // The label goes on before the ticker that writes to it.
            node.Add<ui::Label>({.text = "0", .size = 34});
            node.Add<Ticker>({.seed = i});
        }
    }

    void Populate(int count) {
        scene::Scene& scene = engine->Scenes().Kept();
        scene::Node& cameraNode = scene.CreateRoot("Camera");
        cameraNode.Add<world::Camera2D>({.size = 11});
        cameraNode.Add<world::CameraBrain>({});
        scene.CreateRoot("GameCamera").Add<world::VirtualCamera>({.size = 11});

        const std::array<std::string, 6> ships = {"ship-striker", "ship-laser", "ship-drill",
                                                  "ship-reactor", "drone",      "ship-rocket-hub"};
        // A fixed seed gives the same field in every run. Braced lists evaluate left to right, so
        // each sprite draws x, y, radius, speed and phase in that order; adding or moving a draw
        // changes all that follow.
        Random random(42);
        scene::Node& field = scene.CreateRoot("Field");
        for (int i = 0; i < count; ++i) {
            scene::Node& node = field.AddChild("Sprite");
            // Must come before Orbit is added, which takes this position as its centre.
            node.SetLocalPosition({random.Range(-4.8f, 4.8f), random.Range(-10.5f, 10.5f)});
            world::SpriteRenderer::Settings sprite;
            // Of every four sprites two are stars, one a ship and one a glow: 2,000 give 1,000,
            // 500 and 500. Each kind has its own sorting layer.
            switch (i % 4) {
                case 0:
                case 1:  // stars
                    sprite = {.size = {0.05f, 0.05f}, .color = Color::Hex(0xCFE3FF, 0.8f), .sortingLayer = 0};
                    break;
                case 2:  // ships
                    // Dividing by 4 numbers the ships 0, 1, 2 and so on, which reaches all six
                    // names. Using i itself would give only even remainders, because i is 2, 6, 10
                    // and so on here.
                    sprite = {.sprite = ships[static_cast<size_t>(i / 4) % ships.size()],
                              .size = {0.7f, 0.7f},
                              .sortingLayer = 1};
                    break;
                default:  // glows
                    sprite = {.sprite = "anomaly",
                              .size = {0.9f, 0.9f},
                              .color = Color::Hex(0x7FD8FF, 0.5f),
                              .sortingLayer = 2,
                              .blend = render::BlendMode::Additive};
            }
            node.Add<world::SpriteRenderer>(sprite);
            // Phases cover almost a full turn, so the sprites start at scattered points of their
            // circles.
            node.Add<Orbit>({.radius = random.Range(0.05f, 0.3f),
                             .speed = random.Range(0.5f, 2.0f),
                             .phase = random.Range(0.0f, 6.28f)});
        }
    }
};

// Times whole frames of the field and reports their allocations and draw calls; the device's draw is not timed.
void TimeFrames(benchmark::State& state, SpriteField& field) {
    // Taken after the field is built and warmed up, so only the timed frames count.
    const uint64_t allocationsBefore = bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        field.Step();
        benchmark::DoNotOptimize(field.graphics->List().Vertices().data());
    }
    // Holds the last timed frame, as the list is begun again only when another frame is drawn.
    const render::DrawList& list = field.graphics->List();
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    const size_t quads = list.Vertices().size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
}

// The whole frame of the world alone.
void BM_WorldFrameTwoThousandSprites(benchmark::State& state) {
    std::string error;
    auto field = SpriteField::Create(static_cast<int>(state.range(0)), error);
    if (!field) return state.SkipWithError(error.c_str());
    TimeFrames(state, *field);
}
BENCHMARK(BM_WorldFrameTwoThousandSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The frame of the game's budget: 2,000 moving sprites in the world and 200 labels over it whose text changes
// every frame (updates, camera rig, layout, world and UI passes into the draw list); the device's draw is not timed.
void BM_FrameOfTwoThousandSpritesAndTwoHundredLabels(benchmark::State& state) {
    std::string error;
    // On failure the field is null and the error text becomes the reason for skipping.
    auto field = SpriteField::Create(2000, error, 200);
    if (!field) return state.SkipWithError(error.c_str());
    TimeFrames(state, *field);
}
BENCHMARK(BM_FrameOfTwoThousandSpritesAndTwoHundredLabels)->Unit(benchmark::kMicrosecond);

// The world pass alone over the same field: gathering, sorting and building the draw list.
void BM_WorldPassTwoThousandSprites(benchmark::State& state) {
    std::string error;
    auto field = SpriteField::Create(static_cast<int>(state.range(0)), error);
    if (!field) return state.SkipWithError(error.c_str());
    // Separate from the graphics object's list, so clearing it each time leaves the frame's own
    // list alone.
    render::DrawList list;
    for ([[maybe_unused]] auto _ : state) {
        list.Clear();
        // No step is taken between passes, so every iteration draws the same still scene, with its
        // art already rasterised by the frames run in Create.
        field->world->Draw(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}
// The argument is the sprite count that Create receives, so other field sizes can be timed by
// adding arguments.
BENCHMARK(BM_WorldPassTwoThousandSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
