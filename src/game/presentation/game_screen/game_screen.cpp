#include "game/presentation/game_screen/game_screen.h"

#include <functional>
#include <optional>
#include <string>

#include "common/onboarding/onboarding_scene_loaded_signal_source.h"
#include "common/onboarding/onboarding_scene_toggles.h"
#include "common/reactive_assets/set_reactive_component_asset.h"
#include "common/scene_management/hidden_while_scene_wanted.h"
#include "common/scene_management/load_pop_up_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/onboarding/onboarding_ids.h"
#include "game/kit/button.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/battle_views.h"
#include "game/presentation/battle/morvantis_progress_presenter.h"
#include "game/presentation/battle/world_anchor.h"
#include "game/presentation/battle_pass/battle_pass_scenes.h"
#include "game/presentation/camera/game_page_camera_rig.h"
#include "game/presentation/claimable_missions/claimable_mission_widget.h"
#include "game/presentation/damage_statistics/damage_statistics_scenes.h"
#include "game/presentation/game_screen/level_label.h"
#include "game/presentation/live_ops/live_ops_pop_up_scene.h"
#include "game/presentation/navigation/navigation_bar_scene.h"
#include "game/presentation/onboarding/onboarding_pointer_animation_presenter.h"
#include "game/presentation/ship_detail/ship_detail_pop_up_scene.h"
#include "game/presentation/ships/ship_hover.h"
#include "game/presentation/ships/ship_views.h"
#include "game/presentation/shop/highlightable_offers_bubble_collection_presenter.h"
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
// Room for the widest damage per second the notation writes ("99.9dm") beside its icon.
constexpr float DamageButtonWidth = 360;
constexpr float SettingsGearSize = 84;
// Both sides step down in rows a finger high, so that the controls beside each other line up.
constexpr float SideRowPitch = theme::MinTouch + theme::Gap;
// The running final boost's line hangs this far under the boosts button.
constexpr float BoostIndicatorDrop = 40;

// The top of a control on the left side, in rows under the level's.
constexpr float LeftRowTop(int row) {
    return LevelRowTop - static_cast<float>(row) * SideRowPitch - (row >= 2 ? BoostIndicatorDrop : 0);
}
// The buttons down the left side; the battle pass's stands beside the events' in one row.
constexpr float LeftButtonWidth = 250;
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

// Above the crystal, world units.
constexpr Vec2 TapHintWorldPoint{0, 1.9f};

// What the tutorial switches on the screen.
struct TutorialTargets {
    scene::Node* resourceAndBuildUi = nullptr;
    scene::Node* tapHint = nullptr;
    scene::Node* boostsAlert = nullptr;
};

// The controls down both sides, and the strip of offer bubbles among them.
struct SideColumns {
    scene::Node* sides = nullptr;
    scene::Node* level = nullptr;
    scene::Node* bubbles = nullptr;
};

// Where the fleet may show: from the level's row down to the navigation bar, clear of every control down the sides.
// Each counts whether it shows now or turns up later, so that the view holds still when one does; the offers'
// strip counts by the bubbles it shows.
camera::GamePageCamera::FramingAreaSource FleetArea(scene::Node& canvas, const SideColumns& columns) {
    scene::Node& aboveBar = ui::AddChild(
        canvas, "AboveNavigationBar",
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, -navigation::NavigationBarHeight}});
    return [aboveBar = scene::Ref(aboveBar), sides = scene::Ref(*columns.sides), level = scene::Ref(*columns.level),
            bubbles = scene::Ref<scene::Node>(columns.bubbles)]() -> std::optional<camera::FramingArea> {
        const auto pixels = [](const scene::Node& node) {
            const ui::RectTransform* rect = ui::RectOf(node);
            return rect ? rect->PixelRect() : std::nullopt;
        };
        const std::optional<Rect> free = aboveBar ? pixels(*aboveBar) : std::nullopt;
        const std::optional<Rect> top = level ? pixels(*level) : std::nullopt;
        if (!free || !top || !sides) return std::nullopt;
        camera::FramingArea area{.free = Rect::FromMinMax({free->x, top->y}, free->Max())};
        const auto cover = [&](const scene::Node& node) {
            if (const std::optional<Rect> rect = pixels(node)) area.covered.push_back(*rect);
        };
        for (const scene::Node& control : sides->Children())
            if (&control != bubbles.Get()) cover(control);
        if (bubbles) {
            for (const scene::Node& bubble : bubbles->Children())
                if (bubble.ActiveSelf()) cover(bubble);
        }
        return area;
    };
}

// Each ship's tap area, high and low as it bobs, world units.
std::vector<Rect> FleetRects() {
    const Vec2 half = Vec2{ships::ShipTapAreaSize / 2} + Vec2{0, ships::ShipHover::Settings{}.height};
    std::vector<Rect> rects;
    for (const ships::ShipLook& look : ships::ShipLooks)
        rects.push_back(Rect::FromMinMax(look.position - half, look.position + half));
    return rects;
}

SideColumns BuildHud(scene::Node& canvas, const GameScreenAssets& assets, ships::ShipViewsSettings& shipSettings,
                     TutorialTargets& tutorial) {
    // The counters and the build panel, which the tutorial hides until the first shards are in.
    scene::Node& resourceAndBuild = ui::AddChild(canvas, "ResourceAndBuildUI", RectTransform::Stretch());
    tutorial.resourceAndBuildUi = &resourceAndBuild;

    // The controls down both sides, under the counters, which move them down when they take a second row. The
    // ship pop-up frames its ship in the space they take, so they step aside while it shows; the counters stay.
    scene::Node& sides = ui::AddChild(canvas, "SideControls", RectTransform::Stretch());
    canvas.Add<scene_management::HiddenWhileSceneWanted>(
        {.model = {.asset = assets.shipDetail.popUpLoader}, .objects = {scene::Ref(sides)}});
    top_bar::BuildTopBar(resourceAndBuild, assets.topBar,
                         {.adBoosts = assets.ads.boosts,
                          .projectSource = WindowToCanvas(canvas),
                          .below = {scene::Ref(*ui::RectOf(sides))}});

    // The level being played and how far the crystal is broken, under the counters on the left.
    scene::Node& level = ui::AddChild(
        sides, "Level", RectTransform::At({0, 1}, {theme::Margin, LevelRowTop}, {LevelRowWidth, theme::MinTouch}));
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

    // The damage per second opens the statistics; the settings sit under it. Both take a finger's height.
    damage_statistics::BuildTotalDamagePerSecondButton(
        sides, assets.damage,
        RectTransform::At({1, 1}, {-theme::Margin, LevelRowTop}, {DamageButtonWidth, theme::MinTouch}));
    kit::ButtonParts settings = kit::Button(
        sides, {.name = "SettingsButton",
                .rect = RectTransform::At({1, 1}, {-theme::Margin, LevelRowTop - SideRowPitch}, {130, 130})});
    // The gear as art on the face, which it drops with when pressed: as a sprite in a label it would be the
    // text's size, a speck on the button.
    if (scene::Node* face = settings.node.FindDescendant("Face")) {
        RectTransform::Settings gear = RectTransform::At({0.5f, 0.5f}, {0, 0}, {SettingsGearSize, SettingsGearSize});
        gear.ignoreLayout = true;
        ui::AddChild(*face, "Gear", gear)
            .Add<ui::Image>({.sprite = "icon-settings", .preserveAspect = true, .raycastTarget = false});
    }
    settings.node.Add<scene_management::LoadPopUpButton>({.model = {.asset = assets.settings.loader},
                                                          .popUpSceneController = assets.settings.popUpSceneController,
                                                          .button = scene::Ref(settings.button)});

    // The boosts a player can watch for, and the offer that turns up now and then, down the left side.
    scene::Node& boosts = ads::BuildTimedAdBoostButton(
        sides, assets.ads, RectTransform::At({0, 1}, {theme::Margin, LeftRowTop(1)}, {LeftButtonWidth, 130}));
    tutorial.boostsAlert = boosts.FindDescendant(ads::TimedAdBoostAlertHolderName);
    ads::BuildInstantIncomeOfferButton(
        sides, assets.ads, RectTransform::At({0, 1}, {theme::Margin, LeftRowTop(2)}, {LeftButtonWidth, 130}));
    if (assets.liveOps) {
        live_ops::BuildLiveOpsButton(sides, *assets.liveOps,
                                     RectTransform::At({0, 1}, {theme::Margin, LeftRowTop(3)}, {LeftButtonWidth, 130}));
    }
    // The battle pass beside the events, once the tutorial is over and while its window is open: under them it
    // would stand over the fleet's upper side ships on the widest screens, or push the fleet down and small.
    if (assets.battlePass) {
        scene::Node& holder =
            ui::AddChild(sides, "BattlePassButtonHolder",
                         RectTransform::At({0, 1}, {theme::Margin + LeftButtonWidth + theme::Gap, LeftRowTop(3)},
                                           {LeftButtonWidth, 130}));
        battle_pass::BuildOpenBattlePassButton(
            holder, *assets.battlePass,
            {.enableWhenFlowIsCompletedKey = std::string(px::onboarding::OnboardingFlowIds::HireExtractorFlow),
             .rect = RectTransform::Stretch()});
    }

    SideColumns columns{.sides = &sides, .level = &level};
    // The promoted offers' bubbles, highest first, down the right side under the settings. The game has no kind of
    // highlightable offer yet, so the strip holds no bubble and shows nothing.
    if (assets.offerHighlights) {
        scene::Node& bubbles =
            ui::AddChild(sides, "OfferBubbles",
                         RectTransform::At({1, 1}, {-theme::Margin, LevelRowTop - 2 * SideRowPitch}, {130, 3 * 130}));
        bubbles.Add<ui::ColumnLayout>({.spacing = 0, .childAlignment = ui::align::UpperCenter});
        bubbles.Add<shop::HighlightableOffersBubbleCollectionPresenter>({.model = {.asset = *assets.offerHighlights}});
        columns.bubbles = &bubbles;
    }

    // Until the Mothership stands, the way to build it.
    // Its ship is handed in by the Mothership's view.
    ship_detail::MissionControlBuildPanelParts buildPanel = ship_detail::BuildMissionControlBuildPanel(
        resourceAndBuild,
        {.inventory = assets.shipDetail.inventory,
         .buildButtonAnchor = assets.onboarding.Anchor(onboarding::OnboardingAnchorIds::BuildMothershipButton)});
    shipSettings.mothershipBuildPanel = scene::Ref<ships::BuildingPresenter::BuildPanel>(buildPanel.presenter);

    // The active claimable mission, under the settings and right of the ship at the top, clear of the ships at
    // the sides on the widest canvas.
    if (assets.claimableMissions) {
        claimable_missions::BuildClaimableMissionWidget(
            sides, *assets.claimableMissions,
            {.anchorMin = {0.5f, 1},
             .anchorMax = {0.5f, 1},
             .pivot = {0, 1},
             .position = {MissionWidgetLeft, LevelRowTop - 2 * theme::MinTouch - 2 * theme::Gap - 12},
             .size = MissionWidgetSize});
    }
    return columns;
}

// The hint to tap the target, over the crystal in the world.
scene::Node& BuildTapHint(scene::Node& battleCanvas, const GameScreenAssets& assets) {
    scene::Node& hint = ui::AddChild(battleCanvas, "TapHint", RectTransform::At({0, 0}, {0, 0}, {260, 300}));
    hint.Add<battle::WorldAnchor>({.camera = assets.battle.camera, .worldPoint = TapHintWorldPoint});
    kit::Text(hint, {.name = "TapHintText",
                     .text = "Tap!",
                     .type = theme::Heading,
                     .rect = RectTransform::At({0.5f, 1}, {0, 0}, {260, 70}),
                     .outline = theme::WorldTextOutline});
    scene::Node& bob = ui::AddChild(hint, "TapHintArrow", RectTransform::At({0.5f, 0}, {0, 0}, {170, 170}));
    bob.Add<ui::Image>({.sprite = "tutorial-arrow", .preserveAspect = true, .raycastTarget = false});
    bob.Add<onboarding::OnboardingPointerAnimationPresenter>({.target = scene::Ref(*ui::RectOf(bob))});
    return hint;
}

// The switches the tutorial flows fire, on a root of their own that no page hides, and the signal that tells the
// first flow that the screen is up.
void BuildTutorialToggles(scene::Scene& scene, const GameScreenAssets& assets, const camera::GamePageCameraRig& rig,
                          const TutorialTargets& targets) {
    using px::onboarding::EnableObjectOnOnboardingSignal;
    using px::onboarding::OnboardingFlowIds;
    using px::onboarding::OnboardingSignalIds;
    scene::Node& toggles = scene.CreateRoot("TutorialToggles");
    toggles.Add<px::onboarding::OnboardingSceneLoadedSignalSource>({.model = {.asset = assets.onboarding.signalBus}});
    const auto toggle = [&](std::string_view key, bool byDefault, std::vector<scene::Ref<scene::Node>> objects,
                            std::string_view offOnceFlowCompletes = {}) {
        toggles.Add<EnableObjectOnOnboardingSignal>({.onboardingFlowControllers = assets.onboarding.flows,
                                                     .signalBus = assets.onboarding.signalBus,
                                                     .signalKey = std::string(key),
                                                     .isActiveByDefault = byDefault,
                                                     .disableWhenFlowIsCompletedKey = std::string(offOnceFlowCompletes),
                                                     .objectsToEnable = std::move(objects)});
    };
    const auto node = [](const auto& ref) { return scene::Ref<scene::Node>(ref->GetNode()); };
    toggle(OnboardingSignalIds::DisableResourceAndBuildUI, true, {scene::Ref(*targets.resourceAndBuildUi)});
    toggle(OnboardingSignalIds::EnableMothershipPointer, false, {scene::Ref(*targets.tapHint)});
    toggle(OnboardingSignalIds::EnableMorvantisFocusCamera, false, {node(rig.tutorialFocus[0])});
    toggle(OnboardingSignalIds::EnableExtractorFocusCamera, false, {node(rig.tutorialFocus[1])});
    toggle(OnboardingSignalIds::EnableMothershipFocusCamera, false, {node(rig.tutorialFocus[2])});
    // No flow switches the Mothership's camera off: the first flow's end closes its gate, and the second's that of
    // the extractors' camera, so that none stays on and holds the page's camera still.
    toggle({}, true, {rig.tutorialFocusGates[0], rig.tutorialFocusGates[2]}, OnboardingFlowIds::BuildMothershipFlow);
    toggle({}, true, {rig.tutorialFocusGates[1]}, OnboardingFlowIds::HireExtractorFlow);
    // The first flow holds the screen with its lines and its build button's arrow, and asks for taps on the crystal
    // in between: the boosts' dot waits until it has handed the screen over.
    toggles.Add<EnableObjectOnOnboardingSignal>(
        {.onboardingFlowControllers = assets.onboarding.flows,
         .enableWhenFlowIsCompletedKey = std::string(OnboardingFlowIds::BuildMothershipFlow),
         .objectsToEnable = {scene::Ref(*targets.boostsAlert)}});
}

void BuildGameScreen(scene::Scene& scene, ui::UiSystem& ui, const GameScreenAssets& assets) {
    // The cameras stay when another page hides the screen; everything else hangs under the scene's root, which
    // the scene manager switches.
    const camera::GamePageCameraRig rig =
        camera::BuildGamePageCameraRig(scene, {.ui = ui, .cameraAsset = assets.battle.camera});

    scene::Node& root = scene.CreateRoot(std::string(GameSceneName));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui_kit::SceneActiveHandler>({});
    starfield::BuildStarField(root.AddChild("Space"), assets.battle.camera);

    scene::Node& battleCanvas = root.AddChild("BattleCanvas");
    battleCanvas.Add<ui::Canvas>({.system = ui, .sortingOrder = BattleCanvasOrder});
    battle::BuildBattle(root.AddChild("Battle"), battleCanvas, assets.battle);
    TutorialTargets tutorial;
    tutorial.tapHint = &BuildTapHint(battleCanvas, assets);

    scene::Node& hud = root.AddChild("Hud");
    hud.Add<ui::Canvas>({.system = ui, .sortingOrder = HudCanvasOrder});
    ships::ShipViewsSettings shipSettings{.ui = ui, .tapAreaCamera = assets.battle.camera};
    const SideColumns columns = BuildHud(hud, assets, shipSettings, tutorial);
    if (rig.controls) rig.controls->FrameIn(FleetRects(), FleetArea(hud, columns));

    for (const ships::ShipViewParts& ship : ships::BuildShipViews(root.AddChild("Ships"), assets.ships, shipSettings)) {
        if (ship.id != ids::BuildingIds::MissionControlBuilding || !ship.pointerAnchor) continue;
        ship.pointerAnchor->Add<reactive_assets::SetReactiveComponentAsset<scene::Node>>(
            {.reactiveAsset = assets.onboarding.Anchor(onboarding::OnboardingAnchorIds::Mothership)});
    }
    BuildTutorialToggles(scene, assets, rig, tutorial);
}

}  // namespace

void RegisterGameScreen(scene::SceneManager& scenes, ui::UiSystem& ui, const GameScreenAssets& assets) {
    scenes.Register(std::string(GameSceneName),
                    [&ui, assets](scene::Scene& scene) { BuildGameScreen(scene, ui, assets); });
    damage_statistics::RegisterDamageStatPopUpScene(scenes, ui, assets.damage);
    ship_detail::RegisterShipDetailPopUp(scenes, ui, assets.shipDetail, {.crewTab = true});
}

}  // namespace px::presentation::game_screen
