#include "game/presentation/space_exploration/space_exploration_test_scene.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_root.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/button.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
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
    void OnCreated() override {
        sample_ = std::make_unique<SpaceExplorationSample>(GetEngine().GetClock(), settings_.state, settings_.assets);
        // The pop-up acts on the mission in flight.
        for (const auto& mission : sample_->missions) {
            if (mission->IsInProgress().Value()) settings_.assets.selectedMission->SetValue(mission);
        }
    }
    void OnDestroyed() override { sample_.reset(); }

private:
    Settings settings_;
    std::unique_ptr<SpaceExplorationSample> sample_;
};

scene::Node& TestRoot(scene::Scene& scene, ui::UiSystem& ui, std::string name) {
    scene::Node& root = scene.CreateRoot(std::move(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui});
    return root;
}

// Stands in for the pop-up's scene loader: closing hides the pop-up.
class HidingLoader final : public scene_management::ISceneLoader {
public:
    explicit HidingLoader(scene::Ref<scene::Node> popUp) : popUp_(std::move(popUp)) {}
    void Load(std::optional<std::string>) override {
        if (scene::Node* node = popUp_.Get()) node->SetActive(true);
    }
    void Unload() override {
        if (scene::Node* node = popUp_.Get()) node->SetActive(false);
    }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

private:
    scene::Ref<scene::Node> popUp_;
    std::shared_ptr<scene_management::IScene> scene_;
};

tasks::Task<> WaitASecond(MissionPtr) {
    co_await tasks::Delay(1.0);
}

void RegisterPage(const TestSceneContext& context, std::string_view name, State state) {
    ui::UiSystem& ui = context.ui;
    context.scenes.Register(std::string(name), [&ui, state](scene::Scene& scene) {
        SpaceExplorationAssets assets;
        scene::Node& root = TestRoot(scene, ui, "ExploreTest");
        root.Add<SampleHolder>({.assets = assets, .state = state});
        BuildSpaceExplorationPage(root, assets);
    });
}

// Lays the map out afresh at every tap.
class GenerateOnClick final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
        scene::Ref<MissionMapGenerationHelper> helper;
    };
    explicit GenerateOnClick(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        if (ui::Button* button = settings_.button.Get()) {
            click_ = button->OnClick().Subscribe([this] {
                if (MissionMapGenerationHelper* helper = settings_.helper.Get()) helper->Generate(CurrentRandom());
            });
        }
    }
    void OnDisabled() override { click_.Dispose(); }

private:
    Settings settings_;
    rx::Subscription click_;
};

// The lane the map helper follows, in the map's units from its centre.
const std::vector<Vec2> MapLane = {{-360, -620}, {300, -380}, {-280, 0}, {320, 380}, {-200, 640}};

}  // namespace

void RegisterSpaceExplorationTestScenes(const TestSceneContext& context) {
    RegisterPage(context, ExploreTestSceneName, State::UnderWay);
    RegisterPage(context, ExploreFreshTestSceneName, State::Fresh);
    RegisterPage(context, ExploreChartedTestSceneName, State::Charted);

    ui::UiSystem& ui = context.ui;
    context.scenes.Register(std::string(SkipMissionTimerTestSceneName), [&ui](scene::Scene& scene) {
        SpaceExplorationAssets assets;
        scene::Node& root = TestRoot(scene, ui, "SkipMissionTimerTest");
        root.Add<SampleHolder>({.assets = assets, .state = State::UnderWay});
        scene::Node& space = ui::AddChild(root, "Space", RectTransform::Stretch());
        space.Add<ui::Image>({.sprite = "bg-space"});
        auto& popUp = BuildSkipMissionTimerPopUp(root, assets, &WaitASecond);
        assets.skipPopUpLoader->SetValue(std::make_shared<HidingLoader>(scene::Ref(popUp.GetNode())));
    });

    context.scenes.Register(std::string(MissionMapTestSceneName), [&ui](scene::Scene& scene) {
        scene::Node& root = TestRoot(scene, ui, "MissionMapTest");
        scene::Node& space = ui::AddChild(root, "Space", RectTransform::Stretch());
        space.Add<ui::Image>({.sprite = "bg-space"});
        kit::PanelParts panel = kit::Panel(
            root,
            {.name = "Map", .rect = RectTransform::Stretch(theme::Margin, 260, theme::Margin, 120), .slideIn = false});
        scene::Node& map = ui::AddChild(panel.body, "Lane", RectTransform::Stretch());
        auto& helper = map.Add<MissionMapGenerationHelper>({
            .markerTemplate = [](scene::Node& parent) -> scene::Node& {
                scene::Node& marker = ui::AddChild(parent, "Marker", RectTransform::At({0.5f, 0.5f}, {0, 0}, {96, 96}));
                marker.Add<ui::Image>({.sprite = "explore-marker", .color = theme::Selection, .raycastTarget = false});
                return marker;
            },
            .linePositions = MapLane,
            .layout = {.missionsToSpawnCount = 12, .spiralCount = 3, .spiralSpacing = 90, .positionVariation = 30},
        });
        kit::ButtonParts generate = kit::Button(
            root, {.name = "Generate", .label = "Generate", .rect = RectTransform::At({0.5f, 0}, {0, 60}, {480, 150})});
        helper.Generate(CurrentRandom());
        generate.node.Add<GenerateOnClick>({.button = scene::Ref(generate.button), .helper = scene::Ref(helper)});
    });
}

}  // namespace px::presentation::explore
