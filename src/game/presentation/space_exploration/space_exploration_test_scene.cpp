/*
 * Registers five test scenes, each as a function that builds its node tree when handed a scene.
 * The three page scenes and the pop-up scene create one set of assets and give it both to a
 * holder, which fills its slots with a sample exploration, and to the presenters that read them.
 * The map scene needs no sample: it draws a lane in the world and lets a helper place markers
 * along it, one frame after it is enabled and again at each tap. The functions keep a reference to
 * the UI system, which must therefore outlive them.
 */
#include "game/presentation/space_exploration/space_exploration_test_scene.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_root.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/camera_2d.h"
#include "engine/world/line_renderer.h"
#include "game/kit/button.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/space_exploration/galaxy_star_arranger.h"
#include "game/presentation/space_exploration/mission_map_generation_helper.h"
#include "game/presentation/space_exploration/space_exploration_page_scene.h"
#include "game/presentation/space_exploration/space_exploration_sample.h"

namespace px::presentation::explore {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;
using State = SpaceExplorationSample::State;

// Makes the scene's exploration once the engine is at hand and keeps it while the scene lives.
class SampleHolder final : public scene::Component {
public:
    struct Settings {
        SpaceExplorationAssets assets;
        State state = State::UnderWay;
    };
    explicit SampleHolder(Settings settings) : settings_(std::move(settings)) {}

protected:
    // The sample needs the engine's clock, so it is made here and not in the constructor. It
    // receives a copy of the assets, but the copy leads to the same slots, which is how the page
    // built beside this component gets its values.
    void OnCreated() override {
        sample_ = std::make_unique<SpaceExplorationSample>(GetEngine().GetClock(), settings_.state, settings_.assets);
        // The pop-up acts on the mission in flight.
        for (const auto& mission : sample_->missions) {
            // Under way, this picks the second mission. The fresh and charted samples have none in
            // flight, so the selection is left as it was.
            if (mission->IsInProgress().Value()) settings_.assets.selectedMission->SetValue(mission);
        }
    }
    // Runs the sample's destructor at this point, which disposes the chain, the missions, the
    // rocket and the tracks.
    void OnDestroyed() override { sample_.reset(); }

private:
    Settings settings_;
    std::unique_ptr<SpaceExplorationSample> sample_;
};

// Common base of all the scenes below: a root node that carries the scene root and the canvas
// their content hangs under.
scene::Node& TestRoot(scene::Scene& scene, ui::UiSystem& ui, std::string name) {
    scene::Node& root = scene.CreateRoot(std::move(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui});
    return root;
}

// Stands in for the pop-up's scene loader: closing hides the pop-up.
class HidingLoader final : public scene_management::ISceneLoader {
public:
    // Holds a reference that can turn up empty instead of a plain pointer, so both calls below do
    // nothing once the pop-up's node is gone.
    explicit HidingLoader(scene::Ref<scene::Node> popUp) : popUp_(std::move(popUp)) {}
    // The argument is ignored, since there is just the one pop-up to show again.
    void Load(std::optional<std::string>) override {
        if (scene::Node* node = popUp_.Get()) node->SetActive(true);
    }
    void Unload() override {
        if (scene::Node* node = popUp_.Get()) node->SetActive(false);
    }
    // Nothing assigns `scene_`, so callers get an empty pointer here.
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

private:
    scene::Ref<scene::Node> popUp_;
    std::shared_ptr<scene_management::IScene> scene_;
};

// Skip handler for the pop-up scene: it finishes after one second whichever mission it is given,
// leaving time to see the pop-up while it waits.
tasks::Task<> WaitASecond(MissionPtr) {
    co_await tasks::Delay(1.0);
}

void RegisterPage(const TestSceneContext& context, std::string_view name, State state) {
    // Taken out of the context first, so the function below captures the UI system itself and does
    // not depend on the context still existing when the scene is built.
    ui::UiSystem& ui = context.ui;
    context.scenes.Register(std::string(name), [&ui, state](scene::Scene& scene) {
        // Created inside the function, so each build of the scene gets its own slots and shares no
        // state with another.
        SpaceExplorationAssets assets;
        scene::Node& root = TestRoot(scene, ui, "ExploreTest");
        root.Add<SampleHolder>({.assets = assets, .state = state});
        BuildSpaceExplorationPage(root, assets);
    });
}

// Lays the map out once the canvas has placed it, and afresh at every tap.
class GenerateOnClick final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
        scene::Ref<MissionMapGenerationHelper> helper;
    };
    explicit GenerateOnClick(Settings settings) : settings_(std::move(settings)) {}

protected:
    // Enabling again subscribes again and lays out a new map, as both steps belong to this call.
    // The routine is left to run by itself because nothing waits for its result.
    void OnEnabled() override {
        if (ui::Button* button = settings_.button.Get()) click_ = button->OnClick().Subscribe([this] { Generate(); });
        StartRoutine(&GenerateOnClick::GenerateWhenPlaced, this).Forget();
    }
    // Without this, taps would still generate while disabled, and each new enabling would add one
    // more generation per tap.
    void OnDisabled() override { click_.Dispose(); }

private:
    // Draws from the current random generator, so repeated taps can give different maps. Nothing
    // happens if the helper is gone.
    void Generate() {
        if (MissionMapGenerationHelper* helper = settings_.helper.Get()) helper->Generate(CurrentRandom());
    }
    tasks::Task<> GenerateWhenPlaced() {
        // The map's rectangle has its final size only after the canvas has laid it out, so
        // generating in the same frame would work from the wrong measures.
        co_await tasks::NextFrame();
        Generate();
    }

    Settings settings_;
    rx::Subscription click_;
};

// The lane the map helper follows, drawn in the world round the screen's centre; the scene's camera shows one world
// unit per canvas unit, half the canvas's 2208 units above and below.
const std::vector<Vec2> MapLane = {{-360, -620}, {300, -380}, {-280, 0}, {320, 380}, {-200, 640}};
// The lane's heights, from -620 to 640, stay well inside the visible range of 1104 each way.
constexpr float MapCameraSize = 1104;

// Background stars of the map, as shares of its rectangle from the centre, with their sizes.
struct MapStar {
    // Zero is the centre and 0.5 either way is an edge, so both shares must stay within that range
    // for the star to sit on the map.
    Vec2 at;
    float size;
};
// The count is part of the type: with fewer entries than it says, the rest would become stars of
// size 0 at the centre.
constexpr std::array<MapStar, 9> MapStars = {{{{-0.38f, 0.41f}, 28},
                                              {{0.31f, 0.36f}, 20},
                                              {{0.05f, 0.18f}, 34},
                                              {{-0.22f, -0.07f}, 18},
                                              {{0.4f, -0.12f}, 26},
                                              {{-0.41f, -0.3f}, 22},
                                              {{0.18f, -0.33f}, 30},
                                              {{-0.08f, -0.44f}, 16},
                                              {{0.36f, 0.05f}, 14}}};

}  // namespace

void RegisterSpaceExplorationTestScenes(const TestSceneContext& context) {
    // The three pages differ only in the state of their sample.
    RegisterPage(context, ExploreTestSceneName, State::UnderWay);
    RegisterPage(context, ExploreFreshTestSceneName, State::Fresh);
    RegisterPage(context, ExploreChartedTestSceneName, State::Charted);

    ui::UiSystem& ui = context.ui;
    context.scenes.Register(std::string(SkipMissionTimerTestSceneName), [&ui](scene::Scene& scene) {
        SpaceExplorationAssets assets;
        scene::Node& root = TestRoot(scene, ui, "SkipMissionTimerTest");
        // Has to be under way, the one state with a mission in flight for the pop-up to act on.
        root.Add<SampleHolder>({.assets = assets, .state = State::UnderWay});
        scene::Node& space = ui::AddChild(root, "Space", RectTransform::Stretch());
        space.Add<ui::Image>({.sprite = "bg-space"});
        auto& popUp = BuildSkipMissionTimerPopUp(root, assets, &WaitASecond);
        // Set after the pop-up is built, because the loader needs its node. Closing then hides the
        // node and leaves the test scene loaded.
        assets.skipPopUpLoader->SetValue(std::make_shared<HidingLoader>(scene::Ref(popUp.GetNode())));
    });

    context.scenes.Register(std::string(MissionMapTestSceneName), [&ui](scene::Scene& scene) {
        scene::Node& root = TestRoot(scene, ui, "MissionMapTest");
        scene::Node& space = ui::AddChild(root, "Space", RectTransform::Stretch());
        space.Add<ui::Image>({.sprite = "bg-space"});
        // With the slide-in turned off, the panel does not move while the markers are being laid
        // out.
        kit::PanelParts panel = kit::Panel(
            root,
            {.name = "Map", .rect = RectTransform::Stretch(theme::Margin, 260, theme::Margin, 120), .slideIn = false});
        scene::Node& map = ui::AddChild(panel.body, "Lane", RectTransform::Stretch());

        // Stars behind the markers, kept where they are drawn.
        scene::Node& stars = ui::AddChild(map, "Stars", RectTransform::Stretch());
        std::vector<scene::Ref<scene::Node>> placed;
        for (size_t i = 0; i < MapStars.size(); ++i) {
            // Adding 0.5 turns a share from the centre into an anchor: the first star, at (-0.38,
            // 0.41), is anchored at (0.12, 0.91) and is 28 units wide and high.
            const MapStar& star = MapStars[i];
            scene::Node& node =
                ui::AddChild(stars, fmt::format("Star{}", i + 1),
                             RectTransform::At({0.5f + star.at.x, 0.5f + star.at.y}, {0, 0}, {star.size, star.size}));
            // Decoration only, so it must not catch taps meant for something else.
            node.Add<ui::Image>({.sprite = "fx-glint", .color = theme::Stars, .raycastTarget = false});
            placed.emplace_back(node);
        }
        // The list of stars is moved into the arranger, so `placed` is not to be used after this.
        map.Add<GalaxyStarArranger>({.center = scene::Ref(map), .stars = std::move(placed)});

        // The lane is drawn in the world under the map, as the camera sees it.
        scene.CreateRoot("MapCamera").Add<world::Camera2D>({.size = MapCameraSize, .background = theme::SpaceTop});
        // A root of its own, outside the canvas, with points taken as world positions. It has to
        // exist before the helper, which is given a reference to it.
        auto& lane = scene.CreateRoot("MapLane").Add<world::LineRenderer>({.points = MapLane,
                                                                           .worldSpace = true,
                                                                           .startWidth = 6,
                                                                           .endWidth = 6,
                                                                           .startColor = theme::Selection,
                                                                           .endColor = theme::Selection});

        // The template runs once per marker wanted and returns the node it added to the parent.
        // The return type is spelled out because a lambda would otherwise try to return the node
        // by value.
        auto& helper = map.Add<MissionMapGenerationHelper>({
            .markerTemplate = [](scene::Node& parent) -> scene::Node& {
                // Starts at the parent's centre with no offset.
                scene::Node& marker = ui::AddChild(parent, "Marker", RectTransform::At({0.5f, 0.5f}, {0, 0}, {96, 96}));
                marker.Add<ui::Image>({.sprite = "explore-marker", .color = theme::Selection, .raycastTarget = false});
                return marker;
            },
            .lineRenderer = scene::Ref(lane),
            .layout = {.missionsToSpawnCount = 12, .spiralCount = 3, .spiralSpacing = 90, .positionVariation = 30},
        });
        kit::ButtonParts generate = kit::Button(
            root, {.name = "Generate", .label = "Generate", .rect = RectTransform::At({0.5f, 0}, {0, 60}, {480, 150})});
        // Added last, as it ties together the button and the helper made above. It sits on the
        // button's node, so it follows that node being enabled and disabled.
        generate.node.Add<GenerateOnClick>({.button = scene::Ref(generate.button), .helper = scene::Ref(helper)});
    });
}

}  // namespace px::presentation::explore
