#include "game/presentation/game_screen/game_screen.h"

#include <functional>
#include <optional>
#include <string>

#include "common/scene_management/load_pop_up_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/battle_views.h"
#include "game/presentation/battle/morvantis_progress_presenter.h"
#include "game/presentation/battle/world_anchor.h"
#include "game/presentation/camera/game_page_camera_rig.h"
#include "game/presentation/claimable_missions/claimable_mission_widget.h"
#include "game/presentation/damage_statistics/damage_statistics_scenes.h"
#include "game/presentation/game_screen/level_label.h"
#include "game/presentation/ship_detail/ship_detail_pop_up_scene.h"
#include "game/presentation/ships/ship_views.h"
#include "game/presentation/starfield/star_field.h"
#include "game/presentation/top_bar/top_bar_scene.h"

namespace px::presentation::game_screen {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Canvases from the back: the battle's tap area and markers, then the heads-up display. Pop-ups sit far above.
constexpr int BattleCanvasOrder = 2;
constexpr int HudCanvasOrder = 10;

// Below the top bar's row of counters. Rectangles are placed by the corner of their anchor.
constexpr float LevelRowTop = -150;
constexpr float LevelRowWidth = 520;
// From the canvas's centre line: right of the top ship, and as wide as the narrowest canvas leaves.
constexpr float MissionWidgetLeft = 150;
constexpr Vec2 MissionWidgetSize{326, 260};

// Rewards start at a point of the window; the top bar's icons fly in its canvas's units.
std::function<Vec2(Vec2)> WindowToCanvas(scene::Node& canvas) {
    return [canvas = scene::Ref(canvas)](Vec2 pixel) {
        const std::optional<Vec2> point = canvas ? battle::PixelToCanvas(*canvas, pixel) : std::nullopt;
        return point.value_or(pixel);
    };
}

void BuildHud(scene::Node& canvas, const GameScreenAssets& assets, ships::ShipViewsSettings& shipSettings) {
    top_bar::BuildTopBar(canvas, assets.topBar, {.projectSource = WindowToCanvas(canvas)});

    // The level being played and how far the crystal is broken, under the counters on the left.
    scene::Node& level =
        ui::AddChild(canvas, "Level", RectTransform::At({0, 1}, {theme::Margin, LevelRowTop}, {LevelRowWidth, 110}));
    ui::Label& levelText = kit::Text(level, {.name = "LevelText",
                                             .text = "Level 1",
                                             .type = theme::Heading,
                                             .horizontal = text::HorizontalAlign::Left,
                                             .rect = RectTransform::At({0.5f, 1}, {0, 0}, {LevelRowWidth, 60}),
                                             .outline = theme::WorldTextOutline});
    kit::ProgressBarParts progress = kit::ProgressBar(
        level, {.name = "LevelProgress", .rect = RectTransform::At({0.5f, 0}, {0, 8}, {LevelRowWidth, 36})});
    level.Add<LevelLabel>({.model = {.asset = assets.battle.levels}, .label = scene::Ref(levelText)});
    level.Add<battle::MorvantisProgressPresenter>(
        {.model = {.asset = assets.battle.morvantis}, .progressSlider = scene::Ref(progress.bar)});

    // The damage per second opens the statistics; the settings sit under it.
    damage_statistics::BuildTotalDamagePerSecondButton(
        canvas, assets.damage, RectTransform::At({1, 1}, {-theme::Margin, LevelRowTop}, {320, 110}));
    kit::ButtonParts settings = kit::Button(
        canvas, {.name = "SettingsButton",
                 .icon = "icon-settings",
                 .rect = RectTransform::At({1, 1}, {-theme::Margin, LevelRowTop - 110 - theme::Gap}, {130, 130})});
    settings.node.Add<scene_management::LoadPopUpButton>({.model = {.asset = assets.settings.loader},
                                                          .popUpSceneController = assets.settings.popUpSceneController,
                                                          .button = scene::Ref(settings.button)});

    // The boosts a player can watch for, and the offer that turns up now and then, down the left side.
    ads::BuildTimedAdBoostButton(
        canvas, assets.ads, RectTransform::At({0, 1}, {theme::Margin, LevelRowTop - 110 - theme::Gap}, {250, 130}));
    ads::BuildInstantIncomeOfferButton(
        canvas, assets.ads,
        RectTransform::At({0, 1}, {theme::Margin, LevelRowTop - 2 * (110 + theme::Gap) - 60}, {250, 130}));

    // Until the Mothership stands, the way to build it.
    // Its ship is handed in by the Mothership's view.
    ship_detail::MissionControlBuildPanelParts buildPanel =
        ship_detail::BuildMissionControlBuildPanel(canvas, {.inventory = assets.shipDetail.inventory});
    shipSettings.mothershipBuildPanel = scene::Ref<ships::BuildingPresenter::BuildPanel>(buildPanel.presenter);

    // The active claimable mission, under the settings and right of the ship at the top, clear of the ships at
    // the sides on the widest canvas.
    if (assets.claimableMissions) {
        claimable_missions::BuildClaimableMissionWidget(
            canvas, *assets.claimableMissions,
            {.anchorMin = {0.5f, 1},
             .anchorMax = {0.5f, 1},
             .pivot = {0, 1},
             .position = {MissionWidgetLeft, LevelRowTop - 110 - 130 - 2 * theme::Gap - 12},
             .size = MissionWidgetSize});
    }
}

void BuildGameScreen(scene::Scene& scene, ui::UiSystem& ui, const GameScreenAssets& assets) {
    // The cameras stay when another page hides the screen; everything else hangs under the scene's root, which
    // the scene manager switches.
    camera::BuildGamePageCameraRig(scene, {.ui = ui, .cameraAsset = assets.battle.camera});

    scene::Node& root = scene.CreateRoot(std::string(GameSceneName));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui_kit::SceneActiveHandler>({});
    starfield::BuildStarField(root.AddChild("Space"), assets.battle.camera);

    scene::Node& battleCanvas = root.AddChild("BattleCanvas");
    battleCanvas.Add<ui::Canvas>({.system = ui, .sortingOrder = BattleCanvasOrder});
    battle::BuildBattle(root.AddChild("Battle"), battleCanvas, assets.battle);

    scene::Node& hud = root.AddChild("Hud");
    hud.Add<ui::Canvas>({.system = ui, .sortingOrder = HudCanvasOrder});
    ships::ShipViewsSettings shipSettings{.ui = ui};
    BuildHud(hud, assets, shipSettings);

    ships::BuildShipViews(root.AddChild("Ships"), assets.ships, shipSettings);
}

}  // namespace

void RegisterGameScreen(scene::SceneManager& scenes, ui::UiSystem& ui, const GameScreenAssets& assets) {
    scenes.Register(std::string(GameSceneName),
                    [&ui, assets](scene::Scene& scene) { BuildGameScreen(scene, ui, assets); });
    damage_statistics::RegisterDamageStatPopUpScene(scenes, ui, assets.damage);
    ship_detail::RegisterShipDetailPopUp(scenes, ui, assets.shipDetail, {.crewTab = true});
}

}  // namespace px::presentation::game_screen
