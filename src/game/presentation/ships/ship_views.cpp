/*
 * Builds the node trees of the ships in ShipLooks and joins them to their presenters.
 * BuildShipView nests nodes for bobbing, shaking and facing, hangs the ship's sprites, blocks and
 * lock marks on them, and gathers references in one BuildingPresenter::Settings. A helper chosen
 * by the ship's id adds moving parts and the kind's own presenter, and reports the shot origin and
 * extra nodes to reveal through KindParts. The BuildingPresenter is added last, because the filled
 * settings are moved into it. Presenters receive asset slots instead of ships, so the trees can be
 * built before the model exists.
 */
#include "game/presentation/ships/ship_views.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "common/cameras/set_ui_camera.h"
#include "common/ui/selectables/custom_button.h"
#include "engine/animation/animation_curve.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "game/kit/theme.h"
#include "game/presentation/ships/ship_hover.h"
#include "game/presentation/ships/ship_tap_guard.h"

namespace px::presentation::ships {

namespace {

namespace theme = kit::theme;
using ids::BuildingIds;

// Drawing order within a ship: what hides behind the hull, the hull, what sits on it, the silhouette that covers
// them all while the ship is locked (the unlock shows the hull before the blocks are in place), the blocks, the
// effects. The laser's beam goes under the crystal (drawn at 0) as the other shots do, so that it ends at the
// crystal's face instead of crossing it; it leaves the barrel's tip, beyond the hull.
enum Order : int {
    BeamOrder = -2,
    BehindHullOrder = 15,
    HullOrder = 20,
    OnHullOrder = 25,
    SilhouetteOrder = 30,
    // The nine blocks are drawn at 40 to 48, so EffectOrder has to stay above 48. The lock's glow
    // and padlock use 31 and 32, just below.
    BlockOrder = 40,
    EffectOrder = 50,
};

// World units per canvas unit. The tap canvas is 2.9 / 0.01 = 290 units wide, and this scale
// brings it back to 2.9 world units on the map.
constexpr float TapCanvasScale = 0.01f;
constexpr std::array<std::string_view, 3> BlockSprites{"ship-block-ivory", "ship-block-steel", "ship-block-crystal"};

// Returns the new renderer so that a caller can tint it or hand it to a presenter. The order is a
// plain int because callers add offsets to the named values.
world::SpriteRenderer& AddSprite(scene::Node& node, std::string_view sprite, Vec2 size, int order,
                                 Vec2 pivot = {0.5f, 0.5f}) {
    return node.Add<world::SpriteRenderer>(
        {.sprite = std::string(sprite), .size = size, .pivot = pivot, .order = order});
}

// Sparks that burst out of a ship when it ascends.
particles::ParticleSystem& AddAscentBurst(scene::Node& parent) {
    // With a rate of 0 and no start of its own, the burst has to be set off through the reference
    // kept in tierUpParticles. Sparks hold full brightness for 60% of their life: one that lives
    // 0.9 s starts to fade at 0.54 s.
    return parent.AddChild("TierUpParticles")
        .Add<particles::ParticleSystem>({.sprite = "fx-spark",
                                         .playOnStart = false,
                                         .rate = 0,
                                         .lifetime = {0.5f, 0.9f},
                                         .speed = {1.6f, 3.6f},
                                         .radius = 0.4f,
                                         .size = {0.12f, 0.3f},
                                         .color = {.min = theme::Stars, .max = theme::Selection},
                                         .drag = 1.5f,
                                         .alphaOverLife = animation::AnimationCurve({{0, 1}, {0.6f, 1}, {1, 0}}),
                                         .blend = render::BlendMode::Additive,
                                         .maxParticles = 96,
                                         .order = EffectOrder});
}

// A looping stream of glints, off until the kind view plays it.
particles::ParticleSystem& AddGlints(scene::Node& node, Color color, float rate, float radius, float speed) {
    // The given speed is the upper limit and half of it the lower. The cap of 64 leaves room at
    // the rates used here: 40 glints a second, living at most 0.6 s, make about 24 at once.
    return node.Add<particles::ParticleSystem>({.sprite = "fx-glint",
                                                .playOnStart = false,
                                                .rate = rate,
                                                .lifetime = {0.3f, 0.6f},
                                                .speed = {speed * 0.5f, speed},
                                                .radius = radius,
                                                .size = {0.08f, 0.2f},
                                                .color = {.min = color, .max = theme::TextMain},
                                                .alphaOverLife = animation::AnimationCurve({{0, 0}, {0.3f, 1}, {1, 0}}),
                                                .blend = render::BlendMode::Additive,
                                                .maxParticles = 64,
                                                .order = EffectOrder});
}

// Turns art drawn pointing up towards the parent's origin. atan2 gives the direction from the ship
// to the origin; a quarter turn comes off because unrotated art already points along +y. A ship at
// (0, -5) gets π/2 - π/2 = 0, and one at (-5, 0) gets 0 - π/2, a quarter turn clockwise.
float FacingRotation(Vec2 position) {
    return std::atan2(-position.y, -position.x) - std::numbers::pi_v<float> / 2;
}

// Nine blocks over the ship's place and the point below it they fly in from.
struct Blocks {
    scene::Node* origin;
    std::vector<scene::Ref<scene::Node>> blocks;
};

// Lays the grid from the bottom row up. The seed is the ship's index in ShipLooks and shifts
// sprites and tilts, so that ships next to each other in the table start with different blocks.
Blocks AddBlocks(scene::Node& parent, size_t seed) {
    scene::Node& holder = parent.AddChild("Blocks");
    Blocks built{.origin = &holder.AddChild("BlockOrigin"), .blocks = {}};
    built.origin->SetLocalPosition({0, -2.6f});
    // The step is 2.4 * 0.3 = 0.72, so block centres lie at -0.72, 0 and 0.72. A block's side is
    // 12% longer, about 0.81, so neighbours overlap by about 0.09.
    const float step = ShipArtSize * 0.3f;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto index = static_cast<size_t>(row) * 3 + static_cast<size_t>(column);
            scene::Node& block = holder.AddChild("Block" + std::to_string(index));
            block.SetLocalPosition({(static_cast<float>(column) - 1) * step, (static_cast<float>(row) - 1) * step});
            // The remainder 0, 1 or 2 becomes a tilt of -0.08, 0 or 0.08 radians. The sprite is
            // picked by the same remainder, so a sprite keeps one tilt, and with three blocks to a
            // row a column repeats one sprite.
            block.SetLocalRotation(0.08f * static_cast<float>((index + seed) % 3) - 0.08f);
            AddSprite(block, BlockSprites[(index + seed) % BlockSprites.size()], {step * 1.12f, step * 1.12f},
                      BlockOrder + static_cast<int>(index));
            built.blocks.emplace_back(block);
        }
    }
    return built;
}

// The tap area: a world canvas over the ship with one button named after it.
scene::Ref<ui::Button> AddTapArea(scene::Node& root, std::string_view id, ui::UiSystem& ui,
                                  const std::shared_ptr<const cameras::CameraReactiveAsset>& camera) {
    scene::Node& canvasNode = root.AddChild("TapCanvas");
    canvasNode.SetLocalScale({TapCanvasScale, TapCanvasScale});
    const Vec2 size{ShipTapAreaSize / TapCanvasScale, ShipTapAreaSize / TapCanvasScale};
    canvasNode.Add<ui::Canvas>({.system = ui, .space = ui::Canvas::Space::World, .worldSize = size});
    canvasNode.Add<ShipTapGuard>();
    if (camera) canvasNode.Add<cameras::SetUICamera>({.uiCamera = camera, .deleteExistingCamera = false});
    // Stretched over the canvas, so the button covers the full square of ShipTapAreaSize.
    scene::Node& area = ui::AddChild(canvasNode, std::string(id), ui::RectTransform::Stretch());
    area.Add<ui::Blocker>();
    return scene::Ref(area.Add<ui_kit::CustomButton>({}));
}

// What a kind helper reports besides the settings it fills. fireOrigin stays null for a ship
// without a launch point of its own; preReveal lists nodes to enable along with the hull during
// the build animation.
struct KindParts {
    std::vector<scene::Ref<scene::Node>> preReveal;
    scene::Node* fireOrigin = nullptr;
};

void AddStriker(scene::Node& view, scene::Node& bob, scene::Node& body, BuildingPresenter::Settings& settings,
                KindParts& kind) {
    KineticStrikerBuildingPresenter::Settings striker{
        .idleAnimationTarget = scene::Ref(bob), .rodStartPositionY = 0.5f, .rodEndPositionY = 1.12f};
    for (int i = 0; i < 5; ++i) {
        scene::Node& rod = body.AddChild("Rod" + std::to_string(i));
        // The art faces the target, so the rods' row is mirrored along x.
        rod.SetLocalPosition({-ids::WorldPositions::GetKineticStrikerRodOffset(i).x * 1.2f, striker.rodEndPositionY});
        AddSprite(rod, "ship-striker-part-rod", {0.22f, 0.66f}, BehindHullOrder);
        striker.attackRods.emplace_back(rod);
    }
    // Hung on Bob and not on Body, so the art's facing rotation does not swing the offset. Rod 2
    // is the middle one of the five.
    kind.fireOrigin = &bob.AddChild("FireOrigin");
    kind.fireOrigin->SetLocalPosition({0, ids::WorldPositions::GetKineticStrikerRodOffset(2).y});
    settings.kineticStrikerPresenter =
        scene::Ref(view.AddChild("KineticStrikerView").Add<KineticStrikerBuildingPresenter>(std::move(striker)));
}

// The presenter gets Bob for the idle motion and Shake for the rattle, so neither movement
// replaces the other. The bit starts at topDrillPosition and has 1.02 - 0.62 = 0.4 to travel
// outwards along the art's facing.
void AddDrill(scene::Node& view, scene::Node& bob, scene::Node& shake, scene::Node& body,
              BuildingPresenter::Settings& settings, KindParts& kind) {
    scene::Node& bit = body.AddChild("DrillBit");
    AddSprite(bit, "ship-drill-part-bit", {0.62f, 0.62f}, BehindHullOrder);
    bit.SetLocalPosition({0, 0.62f});
    kind.fireOrigin = &bob.AddChild("FireOrigin");
    kind.fireOrigin->SetLocalPosition(px::ships::AsteroidDrillBuilding::AttackOffset);
    settings.asteroidDrillPresenter = scene::Ref(view.AddChild("AsteroidDrillView")
                                                     .Add<AsteroidDrillBuildingPresenter>({
                                                         .moveTarget = scene::Ref(bit),
                                                         .shakeTarget = scene::Ref(shake),
                                                         .idleAnimationTarget = scene::Ref(bob),
                                                         .topDrillPosition = {0, 0.62f},
                                                         .bottomDrillPosition = {0, 1.02f},
                                                         .shakeStrength = {0.05f, 0.05f},
                                                     }));
}

// The launch point hangs on the root: the hover on Shake moves the hull and the waiting rocket but
// leaves this point at the domain's offset.
void AddRocketHub(scene::Node& view, scene::Node& root, scene::Node& body, BuildingPresenter::Settings& settings,
                  KindParts& kind) {
    scene::Node& rocket = body.AddChild("NextRocket");
    AddSprite(rocket, "ship-rocket-hub-part-rocket", {0.26f, 0.78f}, BehindHullOrder);
    kind.fireOrigin = &root.AddChild("FireOrigin");
    kind.fireOrigin->SetLocalPosition(ids::WorldPositions::RocketHubRocketOffset);
    settings.rocketHubPresenter = scene::Ref(view.AddChild("RocketHubView")
                                                 .Add<RocketHubBuildingPresenter>({
                                                     .rocketMask = scene::Ref(rocket),
                                                     .maskPosition = {0.05f, 0.62f},
                                                 }));
}

void AddLaser(scene::Node& view, scene::Node& bob, scene::Node& body, BuildingPresenter::Settings& settings,
              KindParts& kind) {
    // The head turns about its mount; its barrel points along the head's −x.
    scene::Node& head = body.AddChild("LaserHead");
    head.SetLocalPosition({0, 4.0f / 256 * ShipArtSize});
    scene::Node& headArt = head.AddChild("HeadArt");
    // A quarter turn anticlockwise takes the art's up to -x, the barrel's direction. The sprite's
    // pivot, at 0.484 of its height, lies on the head node, so the picture turns about that point
    // and not about its centre.
    headArt.SetLocalRotation(std::numbers::pi_v<float> / 2);
    AddSprite(headArt, "ship-laser-part-head", {ShipArtSize, ShipArtSize}, OnHullOrder, {0.5f, 0.484f});
    scene::Node& origin = head.AddChild("LaserOrigin");
    origin.SetLocalPosition({-0.8f, 0});
    kind.preReveal.emplace_back(head);
    kind.fireOrigin = &origin;

    // At rest the barrel points up, the way the ship flies.
    scene::Node& laserView = view.AddChild("LaserView");
    laserView.SetLocalRotation(-std::numbers::pi_v<float> / 2);
    // The points are world coordinates, so the rotation of this view does not turn them. Both
    // start at the origin as a beam without length, and the renderer stays off until it is enabled
    // through the presenter's reference.
    auto& beam = laserView.AddChild("Beam").Add<world::LineRenderer>({.points = {{0, 0}, {0, 0}},
                                                                      .worldSpace = true,
                                                                      .startWidth = 0.16f,
                                                                      .endWidth = 0.1f,
                                                                      .startColor = theme::TextMain,
                                                                      .endColor = theme::Hard,
                                                                      .order = BeamOrder,
                                                                      .blend = render::BlendMode::Additive});
    beam.SetEnabled(false);
    auto& impact = AddGlints(laserView.AddChild("Impact"), theme::Hard, 40, 0.25f, 2.5f);
    auto& charge = AddGlints(laserView.AddChild("Charge"), theme::Hard, 24, 0.3f, 0.8f);
    auto& attack = AddGlints(laserView.AddChild("Muzzle"), theme::TextMain, 30, 0.08f, 1.5f);
    settings.laserBuildingPresenter = scene::Ref(laserView.Add<LaserBuildingPresenter>({
        .laserBuildingMoveTarget = scene::Ref(bob),
        .laserHeadSprite = scene::Ref(head),
        .laserOrigin = scene::Ref(origin),
        .impactParticles = scene::Ref(impact),
        .chargeParticles = scene::Ref(charge),
        .attackParticles = scene::Ref(attack),
        .laserBeamLineRenderer = scene::Ref(beam),
    }));
}

// The left portal comes first in both lists, so entry i of portalScaleTargets and of
// portalParticles belongs to the same portal. The glints sit on the portal's own node and so move
// with it.
void AddReactor(scene::Node& view, scene::Node& bob, scene::Node& body, BuildingPresenter::Settings& settings,
                KindParts& kind) {
    AntiMatterReactorBuildingPresenter::Settings reactor{.moveTarget = scene::Ref(bob)};
    for (float side : {-1.0f, 1.0f}) {
        scene::Node& portal = body.AddChild(side < 0 ? "PortalLeft" : "PortalRight");
        portal.SetLocalPosition({side * 0.56f, 0.0f});
        AddSprite(portal, "ship-reactor-part-portal", {0.6f, 0.6f}, OnHullOrder);
        reactor.portalScaleTargets.emplace_back(portal);
        reactor.portalParticles.emplace_back(AddGlints(portal, theme::Singularity, 10, 0.22f, 0.6f));
        kind.preReveal.emplace_back(portal);
    }
    kind.fireOrigin = &bob.AddChild("FireOrigin");
    settings.antiMatterReactorBuildingPresenter =
        scene::Ref(view.AddChild("AntiMatterReactorView").Add<AntiMatterReactorBuildingPresenter>(std::move(reactor)));
}

// This kind adds no moving parts, just the node to bob and a shot origin at the offset of mirror
// 4.
void AddSolarMirror(scene::Node& view, scene::Node& bob, BuildingPresenter::Settings& settings, KindParts& kind) {
    kind.fireOrigin = &bob.AddChild("FireOrigin");
    kind.fireOrigin->SetLocalPosition(ids::WorldPositions::GetSolarMirrorMirrorOffset(4));
    settings.solarMirrorBuildingPresenter =
        scene::Ref(view.AddChild("SolarMirrorView").Add<SolarMirrorBuildingPresenter>({.moveTarget = scene::Ref(bob)}));
}

ShipViewParts BuildShipView(scene::Node& parent, const ShipLook& look, const ShipAssets& assets,
                            const ShipViewsSettings& views, size_t index) {
    const std::string id(look.id);
    scene::Node& root = parent.AddChild("Ship_" + id);
    root.SetLocalPosition(look.position);
    // The views that move the ship write its bobbing world position into `bob`.
    scene::Node& bob = root.AddChild("Bob");
    // Bobbing, shaking and facing have a node each, so a position on Bob, an offset on Shake and a
    // rotation on Art add up instead of overwriting one another. What must hold still, such as the
    // lock marks and the tap area, hangs on the root.
    scene::Node& shake = bob.AddChild("Shake");
    scene::Node& art = shake.AddChild("Art");
    const bool faces = look.id == BuildingIds::KineticStrikerBuilding || look.id == BuildingIds::AsteroidDrillBuilding;
    if (faces) art.SetLocalRotation(FacingRotation(look.position));

    BuildingPresenter::Settings settings{
        .model = {.asset = assets.Ship(look.id)},
        .detailPopUp = assets.detailPopUp,
        .detailPopUpPresentationController = assets.detailPopUpPresentationController,
    };
    scene::Node& silhouette = art.AddChild("Silhouette");
    AddSprite(silhouette, look.sprite, {ShipArtSize, ShipArtSize}, SilhouetteOrder).SetColor(theme::Line);
    settings.silhouetteSprites.emplace_back(*silhouette.Get<world::SpriteRenderer>());

    scene::Node& body = art.AddChild("Body");
    const bool turningHead = look.id == BuildingIds::LaserBuilding;
    auto& hull =
        AddSprite(body, turningHead ? "ship-laser-part-base" : look.sprite, {ShipArtSize, ShipArtSize}, HullOrder);
    // The laser's base is not the art in its look, so it is kept out of the sprites and the
    // animation that the presenter treats as the building's picture.
    if (!turningHead) {
        settings.buildingSprites.emplace_back(hull);
        settings.buildingSpriteAnimation.spriteRenderer = scene::Ref(hull);
    }
    settings.buildingSpriteAnimation.isLoop = true;
    settings.unlockedObjects.emplace_back(body);

    scene::Node& lock = root.AddChild("Locked");
    AddSprite(lock.AddChild("Glow"), "ui-glow", {1.4f, 1.4f}, SilhouetteOrder + 1)
        .SetColor(theme::Selection.WithAlpha(0.35f));
    AddSprite(lock.AddChild("Padlock"), "icon-lock", {0.62f, 0.62f}, SilhouetteOrder + 2);
    settings.lockedObjects.emplace_back(lock);

    scene::Node& kinds = root.AddChild("KindViews");
    KindParts kind;
    if (look.id == BuildingIds::KineticStrikerBuilding) AddStriker(kinds, bob, body, settings, kind);
    if (look.id == BuildingIds::AsteroidDrillBuilding) AddDrill(kinds, bob, shake, body, settings, kind);
    if (look.id == BuildingIds::RocketHubBuilding) AddRocketHub(kinds, root, body, settings, kind);
    if (look.id == BuildingIds::LaserBuilding) AddLaser(kinds, bob, body, settings, kind);
    if (look.id == BuildingIds::AntiMatterReactorBuilding) AddReactor(kinds, bob, body, settings, kind);
    if (look.id == BuildingIds::SolarMirrorBuilding) AddSolarMirror(kinds, bob, settings, kind);
    if (look.id == BuildingIds::DroneHubBuilding) {
        kind.fireOrigin = &root.AddChild("FireOrigin");
        kind.fireOrigin->SetLocalPosition(ids::WorldPositions::DroneHubDroneOffset);
    }
    // The returned parts dereference this pointer, so it has to be set for any ship. The
    // sanctuary, the mothership and the research ship get their origin here.
    if (!kind.fireOrigin) kind.fireOrigin = &bob.AddChild("FireOrigin");
    // The attack ships bob with their game position; the others hover on their own.
    const bool bobs = look.id == BuildingIds::KineticStrikerBuilding || look.id == BuildingIds::AsteroidDrillBuilding ||
                      look.id == BuildingIds::LaserBuilding || look.id == BuildingIds::SolarMirrorBuilding ||
                      look.id == BuildingIds::AntiMatterReactorBuilding;
    // On the other five ships the hover would add a second bob to the one written into Bob, and on
    // the drill it would share Shake with the rattle.
    if (!bobs) shake.Add<ShipHover>({});

    // The blocks hang beside the art and not under Body, so they can show while the hull is still
    // switched off, and they stay unrotated.
    const Blocks blocks = AddBlocks(bob, index);
    std::vector<scene::Ref<scene::Node>> preReveal{scene::Ref(body)};
    preReveal.insert(preReveal.end(), kind.preReveal.begin(), kind.preReveal.end());
    settings.buildAnimation = scene::Ref(root.AddChild("BuildAnimation")
                                             .Add<BuildAnimationPresenter>({
                                                 .blockOrigin = scene::Ref(*blocks.origin),
                                                 .blocks = blocks.blocks,
                                                 .objectsToEnablePreReveal = std::move(preReveal),
                                             }));
    settings.tierUpParticles = scene::Ref(AddAscentBurst(bob));
    if (look.id == BuildingIds::MissionControlBuilding) settings.mothershipBuildPanel = views.mothershipBuildPanel;

    // Frames the ship between the top bar and the sheet of the pop-up that shows it.
    scene::Node& focus = root.AddChild("FocusCamera");
    // The camera aims below the ship so that the ship appears high on the screen. With the
    // defaults it sits 4.6 * (1 - 0.52) = 2.208 lower; the view reaches 4.6 above its centre, so
    // the ship is 2.392 under the top edge, and 2.392 / 9.2 = 0.26.
    focus.SetLocalPosition({0, -views.focusCameraSize * (1 - 2 * FocusedShipDepth)});
    auto& focusCamera =
        focus.Add<world::VirtualCamera>({.priority = views.focusCameraPriority, .size = views.focusCameraSize});
    settings.focusCamera = scene::Ref(focusCamera);

    scene::Node& pointer = root.AddChild("PointerAnchor");
    pointer.SetLocalPosition({0, ShipArtSize * 0.45f});
    const scene::Ref<ui::Button> button = AddTapArea(root, id, views.ui, views.tapAreaCamera);
    settings.button = button;

    // The settings must not be read after this move; the references that the result needs are kept
    // in locals.
    auto& presenter = root.Add<BuildingPresenter>(std::move(settings));
    return {.id = id,
            .root = scene::Ref(root),
            .presenter = scene::Ref(presenter),
            .fireOrigin = scene::Ref(*kind.fireOrigin),
            .pointerAnchor = scene::Ref(pointer),
            .focusCamera = scene::Ref(focusCamera),
            .button = button};
}

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run.
const ShipLook& LookOf(std::string_view id) {
    for (const ShipLook& look : ShipLooks)
        if (look.id == id) return look;
    throw std::out_of_range("No ship has the id " + std::string(id));
}

// Entry i of the result belongs to ShipLooks[i]. One WeaponSoundPresenter serves the whole fleet,
// since it is given the shared attacks slot and not a ship's.
std::vector<ShipViewParts> BuildShipViews(scene::Node& parent, const ShipAssets& assets,
                                          const ShipViewsSettings& settings) {
    std::vector<ShipViewParts> parts;
    parts.reserve(ShipLooks.size());
    parent.AddChild("WeaponSounds")
        .Add<WeaponSoundPresenter>({.model = {.asset = assets.attacks}, .sounds = assets.weaponSounds});
    for (size_t i = 0; i < ShipLooks.size(); ++i)
        parts.push_back(BuildShipView(parent, ShipLooks[i], assets, settings, i));
    return parts;
}

}  // namespace px::presentation::ships
