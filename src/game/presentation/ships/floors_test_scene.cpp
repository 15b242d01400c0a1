/*
 * Builds a playable scene with a four-floor tower, its roof and three buttons, and registers it
 * under its scene name. The tower's nodes come first, then the canvas, whose showcase component
 * links the buttons to the tower through scene refs. A tap on a look button passes through Unlock,
 * which rejects it while a build runs or the tower is full, to the Build routine, which awaits the
 * tower, moves the roof and refreshes the count label. The look names given to the floors must
 * match those sent by the buttons.
 */
#include "game/presentation/ships/floors_test_scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "game/kit/button.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/camera/game_page_camera_rig.h"
#include "game/presentation/ships/building_floor_presenter.h"
#include "game/presentation/ships/building_tower_presenter.h"

namespace px::presentation::ships {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

constexpr int FloorCount = 4;
constexpr Vec2 FloorSize{3.2f, 1.6f};
// Smaller than the floor height of 1.6, so neighbouring floors overlap by 0.3.
constexpr float FloorStep = 1.3f;
constexpr Vec2 TowerBase{0, -2.2f};

world::SpriteRenderer& AddSprite(scene::Node& node, std::string sprite, Vec2 size, int order) {
    return node.Add<world::SpriteRenderer>({.sprite = std::move(sprite), .size = size, .order = order});
}

// Three blocks that fly in to build a floor.
BuildAnimationPresenter& AddFloorBuild(scene::Node& floor, int index) {
    scene::Node& holder = floor.AddChild("Blocks");
    scene::Node& origin = holder.AddChild("BlockOrigin");
    // Local to the floor, so each floor's blocks start 2.4 below that floor rather than from one
    // shared spot.
    origin.SetLocalPosition({0, -2.4f});
    std::vector<scene::Ref<scene::Node>> blocks;
    constexpr std::array<const char*, 3> sprites{"ship-block-ivory", "ship-block-steel", "ship-block-crystal"};
    for (int i = 0; i < 3; ++i) {
        scene::Node& block = holder.AddChild("Block" + std::to_string(i));
        // Centres at x −1, 0 and 1 with blocks 1.1 wide cover −1.55 to 1.55, nearly the whole 3.2
        // width of the floor, with a slight overlap between blocks.
        block.SetLocalPosition({(static_cast<float>(i) - 1) * 1.0f, 0});
        // The floor index rotates the sprite order: floor 0 gets ivory, steel, crystal and floor 1
        // gets steel, crystal, ivory. Orders 40 to 42 are above those of the floors, the roof and
        // the silhouette, so the blocks can cover them.
        AddSprite(block, sprites[static_cast<size_t>((i + index) % 3)], {1.1f, 1.1f}, 40 + i);
        blocks.emplace_back(block);
    }
    return floor.AddChild("Build").Add<BuildAnimationPresenter>(
        {.blockOrigin = scene::Ref(origin), .blocks = std::move(blocks)});
}

BuildingFloorPresenter& AddFloor(scene::Node& tower, int index) {
    scene::Node& floor = tower.AddChild("Floor" + std::to_string(index));
    floor.SetLocalPosition({0, static_cast<float>(index) * FloorStep});
    // Orders fall from 20 on floor 0 to 17 on floor 3, which settles which floor wins where two
    // overlap.
    auto& art = AddSprite(floor, "ship-floor-habitat", FloorSize, 20 - index);
    BuildAnimationPresenter& build = AddFloorBuild(floor, index);

    // Both looks drive the same renderer, so a floor shows one of them at a time. Habitat loops
    // over two sprites; Foundry has a single one.
    BuildingFloorPresenter::SpriteSheetAnimation lights;
    lights.isLoop = true;
    lights.playbackSpeed = 0.6f;
    lights.spriteRenderer = scene::Ref(art);
    lights.sprites = {"ship-floor-habitat", "ship-floor-habitat-lit"};
    BuildingFloorPresenter::SpriteSheetAnimation foundry;
    foundry.spriteRenderer = scene::Ref(art);
    foundry.sprites = {"ship-floor-foundry"};
    // These keys are what Unlock passes on as the look; a name not listed here makes
    // OnFloorUnlocked fail.
    return floor.Add<BuildingFloorPresenter>(
        {.buildAnimation = scene::Ref(build), .floorConfigs = {{"Habitat", {lights}}, {"Foundry", {foundry}}}});
}

// Drives the tower: each tap stacks the next floor in a look and puts the roof on top; the reset counts again.
class TowerShowcase final : public scene::Component {
public:
    struct Settings {
        scene::Ref<BuildingTowerPresenter> tower;
        scene::Ref<scene::Node> roof;
        scene::Ref<ui::Button> addHabitat;
        scene::Ref<ui::Button> addFoundry;
        scene::Ref<ui::Button> reset;
        scene::Ref<ui::Label> count;
    };
    explicit TowerShowcase(Settings settings) : settings_(std::move(settings)) {}

protected:
    // Subscribes on every enable and relies on OnDisabled to empty the bag; otherwise a second
    // enable would make one tap act twice.
    void OnEnabled() override {
        auto click = [this](const scene::Ref<ui::Button>& button, auto action) {
            if (ui::Button* found = button.Get()) subscriptions_ += found->OnClick().Subscribe(action);
        };
        click(settings_.addHabitat, [this] { Unlock("Habitat"); });
        click(settings_.addFoundry, [this] { Unlock("Foundry"); });
        // Only the count and the roof are reset: the floors stay visible, and the next tap builds
        // the first floor again in the chosen look.
        click(settings_.reset, [this] {
            if (BuildingTowerPresenter* tower = settings_.tower.Get()) tower->SetActive();
            Describe();
        });
        Describe();
    }
    void OnDisabled() override { subscriptions_.Clear(); }

private:
    void Unlock(std::string look) {
        BuildingTowerPresenter* tower = settings_.tower.Get();
        // The count check keeps the tower from throwing past its last floor. The building_ check
        // is needed as well, because the count rises only partway through a build and a quick
        // second tap would still see the old one.
        if (!tower || tower->UnlockedFloorCount() >= FloorCount || building_) return;
        building_ = true;
        StartRoutine(&TowerShowcase::Build, this, std::move(look)).Forget();
    }

    tasks::Task<> Build(std::string look) {
        BuildingTowerPresenter* tower = settings_.tower.Get();
        // Hidden during the build, as its old place is where the next floor goes.
        if (scene::Node* roof = settings_.roof.Get()) roof->SetActive(false);
        co_await tower->OnFloorUnlocked(std::move(look), true);
        building_ = false;
        if (scene::Node* roof = settings_.roof.Get()) {
            // The count is read after the await and so includes the new floor. This puts the roof
            // 1.2 above the centre of the top floor: one floor gives 1.3 − 0.65 + 0.55 = 1.2, and
            // four floors give 5.1 with the top floor at 3.9.
            roof->SetLocalPosition(
                {0, static_cast<float>(tower->UnlockedFloorCount()) * FloorStep - FloorStep * 0.5f + 0.55f});
            roof->SetActive(true);
        }
        Describe();
    }

    void Describe() {
        ui::Label* label = settings_.count.Get();
        BuildingTowerPresenter* tower = settings_.tower.Get();
        if (!label || !tower) return;
        label->SetText(fmt::format(
            "Floors {}",
            kit::Tinted(fmt::format("{} / {}", tower->UnlockedFloorCount(), FloorCount), theme::Selection)));
    }

    Settings settings_;
    rx::SubscriptionBag subscriptions_;
    // True from an accepted tap until the tower has finished that floor; Unlock ignores further
    // taps meanwhile.
    bool building_ = false;
};

// Creates the floors, silhouette and roof before the components that refer to them, since both the
// tower and the showcase take their refs at construction.
void BuildFloorsTest(scene::Scene& scene, ui::UiSystem& ui) {
    auto cameraAsset = std::make_shared<cameras::CameraReactiveAsset>();
    camera::BuildGamePageCameraRig(scene, {.ui = ui, .cameraAsset = cameraAsset});

    scene::Node& towerNode = scene.CreateRoot("Tower");
    towerNode.SetLocalPosition(TowerBase);
    scene::Node& silhouette = towerNode.AddChild("Silhouette");
    // Placed at the tower's origin, which is also where floor 0 stands, and of the same size, so
    // it stands in for the first floor. Order 30 lies between the floor art and the flying blocks.
    AddSprite(silhouette, "ship-floor-habitat", FloorSize, 30).SetColor(theme::Line);
    silhouette.SetActive(false);
    BuildingTowerPresenter::Settings tower{.silhouetteSprite = scene::Ref(silhouette), .heightPerFloor = FloorStep};
    // List order is unlock order, and AddFloor uses the same index for the height, so the tower
    // grows upwards.
    for (int i = 0; i < FloorCount; ++i) tower.floorPresenters.emplace_back(AddFloor(towerNode, i));
    scene::Node& roof = towerNode.AddChild("Roof");
    // The tower and the showcase share this one roof: the tower hides it on a reset, the showcase
    // places and shows it after a build.
    tower.roofTransform = scene::Ref(AddSprite(roof, "ship-roof", {FloorSize.x, FloorSize.y}, 25));
    roof.SetActive(false);
    auto& towerPresenter = towerNode.Add<BuildingTowerPresenter>(std::move(tower));

    scene::Node& canvas = scene.CreateRoot("FloorsTestCanvas");
    canvas.Add<ui::Canvas>({.system = ui, .sortingOrder = 10});
    kit::Text(canvas, {.name = "Title",
                       .text = "Tower " + kit::Tinted("test", theme::Selection),
                       .type = theme::Heading,
                       .rect = RectTransform::At({0, 1}, {40, -55}, {420, 80}),
                       .outline = theme::WorldTextOutline});
    ui::Label& count = kit::Text(canvas, {.name = "FloorCount",
                                          .text = "",
                                          .type = theme::Heading,
                                          .rect = RectTransform::At({1, 1}, {-40, -55}, {360, 80}),
                                          .outline = theme::WorldTextOutline});
    kit::ButtonParts habitat = kit::Button(canvas, {.name = "AddHabitat",
                                                    .style = kit::ButtonStyle::Spend,
                                                    .label = "Habitat floor",
                                                    .rect = RectTransform::At({0.5f, 0}, {-230, 330}, {420, 130})});
    kit::ButtonParts foundry = kit::Button(canvas, {.name = "AddFoundry",
                                                    .style = kit::ButtonStyle::Spend,
                                                    .label = "Foundry floor",
                                                    .rect = RectTransform::At({0.5f, 0}, {230, 330}, {420, 130})});
    kit::ButtonParts reset = kit::Button(canvas, {.name = "ResetCount",
                                                  .style = kit::ButtonStyle::Neutral,
                                                  .label = "Count again",
                                                  .rect = RectTransform::At({0.5f, 0}, {0, 170}, {420, 130})});
    canvas.Add<TowerShowcase>({.tower = scene::Ref(towerPresenter),
                               .roof = scene::Ref(roof),
                               .addHabitat = scene::Ref(habitat.button),
                               .addFoundry = scene::Ref(foundry.button),
                               .reset = scene::Ref(reset.button),
                               .count = scene::Ref(count)});
}

}  // namespace

void RegisterFloorsTestScene(const TestSceneContext& context) {
    // The builder runs later and holds the UI system by reference, so that system must outlive the
    // registration; the context itself is not kept.
    context.scenes.Register(std::string(FloorsTestSceneName),
                            [&ui = context.ui](scene::Scene& scene) { BuildFloorsTest(scene, ui); });
}

}  // namespace px::presentation::ships
