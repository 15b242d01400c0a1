/*
 * Builds the nodes of a battle under a world root and a canvas, and wires them to the presenters
 * that drive them. BuildBattle runs the other builders and gathers their results in a BattleViews.
 * Fixed pools are created up front, hidden, transparent or parked, while drones and extractors
 * come from build functions handed to pooled lists. The order of the calls matters: drone shots
 * need the drones, anomaly markers need the face texts, and the order of siblings on the canvas
 * decides what lies on top.
 */
#include "game/presentation/battle/battle_views.h"

#include <string>
#include <string_view>

#include "common/ui/selectables/custom_button.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/trail_renderer.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/attack_kinds.h"
#include "game/presentation/battle/world_anchor.h"

namespace px::presentation::battle {

namespace {

namespace theme = kit::theme;
using animation::AnimationCurve;
using ids::AttackPresentationIds;
using ids::BuildingIds;
using particles::ParticleSystem;
using world::SpriteRenderer;
using world::TrailRenderer;

// Sorting orders of the battle's world layer: the crystal at 0. What flies at it is drawn under it, above its halo,
// so that a shot ends where it meets the crystal's face instead of piling up over its heart.
constexpr int GlowOrder = -4;
// One step under the projectiles, so that the head of a trail stays beneath the art that pulls it.
constexpr int TrailOrder = -3;
constexpr int ProjectileOrder = -2;
// The chips a tap knocks off, the sparks of a level's end and the explosions burst out from behind the crystal: they
// show round its rim and between its spires, and a late game that ends a level each second and sets off a couple of
// hundred explosions at once keeps its face clear.
constexpr int BurstOrder = -1;
// Whatever is ordered above 0 covers the crystal's face, so anything that should leave it clear
// needs a negative order.
constexpr int CrystalOrder = 0;
constexpr int ExtractorOrder = 14;
// Above the extractors, so that a drone crossing one stays in view.
constexpr int DroneOrder = 16;
// The tap ring uses this order and the tap glints the next one, 21, so both show over the crystal,
// the extractors and the drones.
constexpr int FeedbackOrder = 20;

// The crystal's art is this many world units across at scale 1: 37% of the width that frames the whole fleet at the
// levels' smallest scale, the most that leaves the extractors' ring room above the bottom row of ships. Anomalies lie
// within two units of its centre, the extractors circle just beyond its rim and the drones' ring crosses it.
constexpr float CrystalSize = 9.0f;
// The halo is this many times as wide as the crystal.
constexpr float HaloGrowth = 1.6f;

// Rich-text tag that puts the shards icon in front of a number. The crystal's gathered numbers and
// the anomalies' texts share it, so a change here shows in both.
const std::string ShardsPrefix = "<sprite=currency-shards>";

// Replaces the alpha and keeps the rest, so the alpha that a theme colour brings along is dropped,
// not multiplied.
Color Alpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

// Keys are time and value over a particle's life: still 0.9 at 60% of it, then down to 0 in the
// last 40%, so that chips and sparks stay readable for most of their flight.
const AnimationCurve FadeOut = AnimationCurve({{0, 1}, {0.6f, 0.9f}, {1, 0}});
// Starts and ends at 0 with its peak at a quarter of the life, so that a particle using it neither
// pops in nor cuts off.
const AnimationCurve Bell = AnimationCurve({{0, 0}, {0.25f, 1}, {1, 0}});

// References into the target's tree that BuildBattle passes on to MorvantisPresenter. The nodes
// themselves belong to the world root; the halo is left out because nothing here drives it.
struct TargetParts {
    scene::Ref<scene::Node> scaleTarget;
    scene::Ref<scene::Node> crystal;
    scene::Ref<ParticleSystem> chips;
    scene::Ref<ParticleSystem> glints;
    scene::Ref<SpriteRenderer> ring;
    scene::Ref<ParticleSystem> pullIn;
    scene::Ref<ParticleSystem> explode;
};

// Builds the crystal with its halo, tap feedback and level-end particles. The feedback and the
// particles hang from the root beside ScaleTarget, not under it, so that scaling the crystal
// leaves them at their own size. Their sizes and speeds are multiples of CrystalSize, so they
// follow a change of it; orders, lifetimes and counts do not.
TargetParts BuildTarget(scene::Node& world) {
    TargetParts parts;
    scene::Node& root = world.AddChild("Morvantis");
    scene::Node& halo = root.AddChild("Halo");
    halo.Add<SpriteRenderer>({.sprite = "ui-glow",
                              .size = {CrystalSize * HaloGrowth, CrystalSize * HaloGrowth},
                              .color = Alpha(theme::NebulaViolet, 0.75f),
                              .order = GlowOrder,
                              .blend = render::BlendMode::Additive,
                              .round = true});
    // Two nested nodes let the presenter scale the outer one and move or turn the inner one
    // without either overwriting the other's transform. Text and tap anchors follow the outer one.
    scene::Node& turning = root.AddChild("ScaleTarget");
    scene::Node& crystal = turning.AddChild("Crystal");
    crystal.Add<SpriteRenderer>({.sprite = "morvantis", .size = {CrystalSize, CrystalSize}, .order = CrystalOrder});
    parts.scaleTarget = turning;
    parts.crystal = crystal;

    // Starts with alpha 0, so it is there but unseen until its colour changes. At 1.15 times the
    // crystal it is 10.35 units wide and shows just outside the 9-unit art.
    scene::Node& ring = root.AddChild("TapRing");
    parts.ring = ring.Add<SpriteRenderer>({.sprite = "fx-ring",
                                           .size = {CrystalSize * 1.15f, CrystalSize * 1.15f},
                                           .color = Alpha(theme::Selection, 0),
                                           .order = FeedbackOrder,
                                           .blend = render::BlendMode::Additive});
    // With a rate of 0 and no play on start, this system emits nothing by itself; chips come only
    // when they are asked for. They start within 2.52 units of the centre at 4.5 to 9.9 units a
    // second, and gravity of 12.6 bends them down, so they clear the rim before they fall.
    parts.chips = root.AddChild("TapChips")
                      .Add<ParticleSystem>({
                          .sprite = "fx-chip",
                          .playOnStart = false,
                          .rate = 0,
                          .lifetime = {0.5f, 0.9f},
                          .speed = {CrystalSize * 0.5f, CrystalSize * 1.1f},
                          .radius = CrystalSize * 0.28f,
                          .size = {CrystalSize * 0.035f, CrystalSize * 0.07f},
                          .rotation = {-3.1f, 3.1f},
                          .angularVelocity = {-6, 6},
                          .gravity = {0, -CrystalSize * 1.4f},
                          .drag = 0.8f,
                          .alphaOverLife = FadeOut,
                          .maxParticles = 120,
                          .order = BurstOrder,
                      });
    // Also emits only on demand, but drawn over the crystal, unlike the chips. The slow speeds,
    // 0.6 units a second at most for 0.6 seconds, keep a glint within 0.36 units of where it
    // appeared. The cap of 24 limits how much additive light can pile up on the face under fast
    // taps.
    parts.glints = root.AddChild("TapGlints")
                       .Add<ParticleSystem>({
                           .sprite = "fx-glint",
                           .playOnStart = false,
                           .rate = 0,
                           .lifetime = {0.35f, 0.6f},
                           .speed = {0.2f, 0.6f},
                           .radius = CrystalSize * 0.3f,
                           .size = {CrystalSize * 0.05f, CrystalSize * 0.1f},
                           .angularVelocity = {-2, 2},
                           .sizeOverLife = Bell,
                           .alphaOverLife = Bell,
                           .blend = render::BlendMode::Additive,
                           .maxParticles = 24,
                           .order = FeedbackOrder + 1,
                       });
    // Negative speeds send the sparks inwards, against the direction of the other bursts. They
    // cover between 9 * 0.7 = 6.3 and 10.8 * 0.8 = 8.64 units, about the spawn radius of 8.1, so
    // they fade out near the heart; change speed, lifetime and radius together. One run emits
    // about 110 * 0.8 = 88 sparks, well under the cap of 160.
    parts.pullIn = root.AddChild("PullIn").Add<ParticleSystem>({
        .sprite = "fx-spark",
        .playOnStart = false,
        .loop = false,
        .duration = 0.8f,
        .rate = 110,
        .lifetime = {0.7f, 0.8f},
        .speed = {-CrystalSize * 1.2f, -CrystalSize},
        .radius = CrystalSize * 0.9f,
        .size = {CrystalSize * 0.03f, CrystalSize * 0.06f},
        .color = {.min = theme::Selection, .max = theme::Hard},
        .rotation = {-3.1f, 3.1f},
        .alphaOverLife = Bell,
        .blend = render::BlendMode::Additive,
        .maxParticles = 160,
        .order = BurstOrder,
    });
    // The counterpart of PullIn: sparks start within 0.9 units of the centre and leave at 7.2 to
    // 19.8 units a second, while the drag slows them. It has no rate of its own, so the number of
    // sparks is up to whoever triggers it.
    parts.explode = root.AddChild("Explode").Add<ParticleSystem>({
        .sprite = "fx-spark",
        .playOnStart = false,
        .rate = 0,
        .lifetime = {0.6f, 1.3f},
        .speed = {CrystalSize * 0.8f, CrystalSize * 2.2f},
        .radius = CrystalSize * 0.1f,
        .size = {CrystalSize * 0.035f, CrystalSize * 0.08f},
        .color = {.min = theme::Stars, .max = theme::Hard},
        .rotation = {-3.1f, 3.1f},
        .drag = 1.6f,
        .alphaOverLife = FadeOut,
        .blend = render::BlendMode::Additive,
        .maxParticles = 120,
        .order = BurstOrder,
    });
    return parts;
}

// Makes a fixed pool of count markers on the canvas and gives it to one collection presenter. Each
// marker is parked at PooledPosition, both as a rectangle and as its anchor's world point, so that
// an unused one starts out of the way. No marker is added later, so count has to cover the
// anomalies that should show at once.
scene::Ref<WeakspotsCollectionPresenter> BuildAnomalyMarkers(scene::Node& canvas, const BattleAssets& assets,
                                                             const scene::Ref<FloatingTextCollectionPresenter>& texts,
                                                             int count) {
    scene::Node& root = ui::AddChild(canvas, "AnomalyMarkers", ui::RectTransform::Stretch());
    std::vector<scene::Ref<WeakspotPresenter>> markers;
    for (int i = 0; i < count; ++i) {
        scene::Node& node = ui::AddChild(root, "Anomaly",
                                         ui::RectTransform::At({0, 0}, WeakspotPresenter::PooledPosition,
                                                               {theme::MinTouch + 20, theme::MinTouch + 20}));
        // Takes the touches for the whole marker rectangle. Both images below turn raycasts off,
        // so without it the larger touch area would have nothing to be hit.
        node.Add<ui::Blocker>();
        auto& button = node.Add<ui_kit::CustomButton>({});
        // Button and anchor are added before the WeakspotPresenter because its settings hold
        // references to both.
        auto& anchor =
            node.Add<WorldAnchor>({.camera = assets.camera, .worldPoint = WeakspotPresenter::PooledPosition});
        // Small and faint over the crystal: the touch area around it is larger than what shows.
        scene::Node& glow = ui::AddChild(node, "AnomalyGlow", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {52, 52}));
        // Blended like the art above it, so that all the markers draw in one batch.
        glow.Add<ui::Image>({.sprite = "ui-glow", .color = Alpha(theme::Stars, 0.25f), .raycastTarget = false});
        scene::Node& art = ui::AddChild(node, "AnomalyArt", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {32, 32}));
        art.Add<ui::Image>({.sprite = "anomaly", .raycastTarget = false});
        markers.emplace_back(node.Add<WeakspotPresenter>(
            {.weakspotController = assets.weakspots, .button = button, .anchor = anchor, .pulse = art}));
    }
    // The texts and the sound belong to the collection, not to the single markers, so one pool of
    // texts serves them all.
    return root.Add<WeakspotsCollectionPresenter>({.model = {.asset = assets.weakspots},
                                                   .floatingTextPresenter = texts,
                                                   .floatingTextPrefix = ShardsPrefix,
                                                   .weakspotPresenters = std::move(markers),
                                                   .triggeredSound = assets.anomalySound});
}

// What a projectile looks like, kept apart from how it flies: the flight comes from the
// presenter's own settings, so one presenter type can serve several looks.
struct Look {
    std::string sprite;
    Vec2 size{1, 1};
    // Radians the art is turned in its view.
    float rotation = 0;
    // Empty means that the projectile gets no trail renderer at all, rather than an invisible one.
    std::optional<TrailRenderer::Settings> trail;
};

TrailRenderer::Settings Trail(Color color, float width, float lifetime) {
    return {.lifetime = lifetime,
            .minVertexDistance = 0.08f,
            .startWidth = width,
            .endWidth = 0,
            .startColor = Alpha(color, 0.85f),
            .endColor = Alpha(color, 0),
            .order = TrailOrder};
}

// A node with the art of a projectile, and its trail on the node itself.
scene::Node& ProjectileNode(scene::Node& parent, const Look& look, scene::Node*& art) {
    scene::Node& node = parent.AddChild("Projectile");
    if (look.trail) node.Add<TrailRenderer>(*look.trail);
    scene::Node& sprite = node.AddChild("Art");
    // Only the art is turned. The node carrying the trail and the presenter keeps its own
    // rotation, so a presenter that turns the node adds to this angle instead of replacing it.
    sprite.SetLocalRotation(look.rotation);
    sprite.Add<SpriteRenderer>({.sprite = look.sprite, .size = look.size, .order = ProjectileOrder});
    art = &sprite;
    return node;
}

// Builds the pool for one presentation id: count views made by build, all switched off, then a
// collection presenter that owns the list and is told which id it shows. build runs only inside
// this call, so it may capture references to the caller's locals.
template <typename Build>
scene::Ref<AttackCollectionPresenter> Projectiles(scene::Node& world, const BattleAssets& assets, std::string_view id,
                                                  int count, const Build& build) {
    scene::Node& root = world.AddChild("Projectiles " + std::string(id));
    std::vector<scene::Ref<AttackPresenter>> views;
    for (int i = 0; i < count; ++i) {
        AttackPresenter& view = build(root);
        // Hides the view until it is fired. This works because the builders put the presenter on
        // the outermost node of the projectile; on a child it would leave the rest of the
        // projectile visible.
        view.GetNode().SetActive(false);
        views.emplace_back(view);
    }
    return root.Add<AttackCollectionPresenter>({.model = {.asset = assets.attacks},
                                                .presentationSourceId = std::string(id),
                                                .attackPresenters = std::move(views)});
}

// Returns a build function for projectiles that need nothing but art, an optional trail and one
// presenter of type Kind. Kind must derive from AttackPresenter and be constructible from its
// Settings.
template <typename Kind>
auto Straight(Look look, typename Kind::Settings settings) {
    // Look and settings are moved into the function, so it does not depend on the arguments, and
    // each call reads the same values: the views of one pool start out identical.
    return [look = std::move(look), settings = std::move(settings)](scene::Node& parent) -> AttackPresenter& {
        scene::Node* art = nullptr;
        scene::Node& node = ProjectileNode(parent, look, art);
        return node.Add<Kind>(settings);
    };
}

// Adds one pool for each presentation id to views.projectiles. An attack kind with a new id needs
// a pool of its own here, since each collection is given exactly one id.
void BuildProjectiles(scene::Node& world, const BattleAssets& assets, const BattlePoolSizes& pools,
                      BattleViews& views) {
    // Seven pools use this size, the two rocket ones and the anomaly fuse among them, so raising
    // it by 10 adds 70 views. The drill, the pebbles and the pebble splits have sizes of their
    // own.
    const int each = pools.projectilesPerShip;

    views.projectiles.push_back(
        Projectiles(world, assets, BuildingIds::KineticStrikerBuilding, each,
                    Straight<KineticStrikerAttackPresenter>(
                        {.sprite = "proj-rod", .size = {0.36f, 1.08f}, .trail = Trail(theme::Selection, 0.18f, 0.18f)},
                        {.easing = AnimationCurve({{0, 0, 0, 0.4f}, {1, 1, 2.2f, 0}})})));

    // Built by hand because the presenter needs the rock as its scaleTarget. Only the art is
    // scaled, while the trail on the parent node keeps its width.
    views.projectiles.push_back(Projectiles(
        world, assets, BuildingIds::AsteroidDrillBuilding, pools.drillAsteroids,
        [](scene::Node& parent) -> AttackPresenter& {
            scene::Node& node = parent.AddChild("Projectile");
            node.Add<TrailRenderer>(Trail(theme::Stars, 0.21f, 0.25f));
            scene::Node& rock = node.AddChild("Art");
            rock.Add<SpriteRenderer>({.sprite = "proj-asteroid", .size = {0.75f, 0.75f}, .order = ProjectileOrder});
            return node.Add<AsteroidDrillAttackPresenter>({.scaleTarget = rock});
        }));

    // Here the presenter moves a child, not its own node, so trail and art both sit on Spot. A
    // trail on the outer node would not follow the light. The presenter also gets the trail
    // itself, which Straight has no way to pass.
    views.projectiles.push_back(Projectiles(
        world, assets, BuildingIds::SolarMirrorBuilding, each, [&assets](scene::Node& parent) -> AttackPresenter& {
            scene::Node& node = parent.AddChild("Projectile");
            scene::Node& spot = node.AddChild("Spot");
            auto& trail = spot.Add<TrailRenderer>(Trail(theme::Stars, 0.27f, 0.3f));
            spot.Add<SpriteRenderer>({.sprite = "proj-light",
                                      .size = {0.7f, 0.7f},
                                      .order = ProjectileOrder,
                                      .blend = render::BlendMode::Additive});
            return node.Add<SolarMirrorAttackPresenter>({.moveTarget = spot,
                                                         .trailRenderer = trail,
                                                         .solarMirrorBuilding = assets.solarMirror,
                                                         .randomizeHitPosition = true,
                                                         .hitPositionRandomizationRange = {0.8f, 0.8f},
                                                         .startPositionAngle = 20});
        }));

    // The hit position is spread over a range of 0.9 in both axes, so that shots fired together do
    // not land on a single point.
    views.projectiles.push_back(
        Projectiles(world, assets, BuildingIds::AntiMatterReactorBuilding, each,
                    Straight<StraightLineAttackPresenter>(
                        {.sprite = "proj-antimatter", .size = {0.75f, 0.75f}, .trail = Trail(theme::Hard, 0.3f, 0.3f)},
                        {.easing = AnimationCurve({{0, 0, 0, 0.5f}, {1, 1, 1.8f, 0}}),
                         .randomizeHitPosition = true,
                         .hitPositionRandomizationRange = {0.9f, 0.9f}})));

    // The art is long in x, 1.6 by 0.4, and has no turn of its own, so alignRotation is what lays
    // the beam along its flight.
    views.projectiles.push_back(Projectiles(
        world, assets, BuildingIds::LaserBuilding, each,
        Straight<StraightLineAttackPresenter>(
            {.sprite = "proj-laser", .size = {1.6f, 0.4f}, .trail = Trail(theme::Hard, 0.18f, 0.12f)},
            {.alignRotation = true, .randomizeHitPosition = true, .hitPositionRandomizationRange = {1.0f, 1.0f}})));

    // Both ids get the same look and flight but separate pools, so double explosions do not use up
    // the views of ordinary rockets.
    for (std::string_view id : {BuildingIds::RocketHubBuilding, AttackPresentationIds::RocketDoubleExplosion}) {
        views.projectiles.push_back(Projectiles(
            world, assets, id, each,
            Straight<RocketAttackPresenter>(
                {.sprite = "proj-rocket", .size = {0.44f, 0.88f}, .trail = Trail(theme::Stars, 0.21f, 0.35f)},
                {.curve = AnimationCurve({{0, 0, 0, 0.6f}, {1, 1, 1.6f, 0}}),
                 .initialStraightUpPointOffset = {0, 3}})));
    }

    views.projectiles.push_back(Projectiles(
        world, assets, ids::AttackerIds::OrbitingAttacker, pools.pebbles,
        Straight<StraightLineAttackPresenter>(
            {.sprite = "proj-pebble", .size = {0.32f, 0.32f}, .trail = Trail(theme::Selection, 0.11f, 0.15f)},
            {.alignRotation = true})));

    // Smaller than the pebble above, 0.26 against 0.32, with a thinner trail, so that the pieces
    // read as parts of it. They have their own presenter type and run on its default settings.
    views.projectiles.push_back(Projectiles(
        world, assets, AttackPresentationIds::PebbleSplit, pools.pebbleSplits,
        Straight<PebbleSplitAttackPresenter>(
            {.sprite = "proj-pebble", .size = {0.26f, 0.26f}, .trail = Trail(theme::Selection, 0.09f, 0.15f)}, {})));

    views.projectiles.push_back(
        Projectiles(world, assets, AttackPresentationIds::AnomalyFuse, each,
                    Straight<StraightLineAttackPresenter>(
                        {.sprite = "proj-light", .size = {0.45f, 0.45f}, .trail = Trail(theme::Stars, 0.16f, 0.2f)},
                        {.alignRotation = true})));
}

// A pool of short flashes shared by all explosions. They draw behind the crystal, so that many at
// once brighten its rim and not its face.
scene::Ref<ExplosionAttackHitPresenter> BuildExplosions(scene::Node& world, const BattleAssets& assets, int count) {
    scene::Node& root = world.AddChild("Explosions");
    std::vector<scene::Ref<scene::Node>> effects;
    for (int i = 0; i < count; ++i) {
        scene::Node& effect = root.AddChild("Explosion");
        scene::Node& flash = effect.AddChild("Flash");
        // A small, brief flash without sparks.
        auto& sprite = flash.Add<SpriteRenderer>({.sprite = "fx-explosion",
                                                  .size = {1.1f, 1.1f},
                                                  .order = BurstOrder,
                                                  .blend = render::BlendMode::Additive});
        // The flash lasts 0.25 seconds, the same as explosionDurationSeconds below. Change both
        // together, or the effect and the time its node is shown for no longer agree.
        effect.Add<HitEffect>({.flash = sprite, .flashTo = 1, .flashAlpha = 0.6f, .flashDuration = 0.25f});
        effect.SetActive(false);
        effects.emplace_back(effect);
    }
    return root.Add<ExplosionAttackHitPresenter>({.model = {.asset = assets.attacks},
                                                  .explosionDurationSeconds = 0.25f,
                                                  .explosionPresenters = std::move(effects)});
}

// Sets up a list that makes its drones through a build function instead of filling a counted pool
// here. The number shown is capped at 100, however many drones the model holds.
scene::Ref<AttackerDroneCollectionPresenter> BuildDrones(scene::Node& world, const BattleAssets& assets,
                                                         Vec2 hiddenRange) {
    scene::Node& root = world.AddChild("Drones");
    // The build function keeps assets by reference and hiddenRange by copy, so the BattleAssets
    // object must live as long as the list can still ask for new drones.
    AttackerDroneCollectionPresenter::Views::Settings list{
        .manager = assets.pooledViews,
        .viewTemplate = {.name = "Drone",
                         .build = [&assets, hiddenRange](scene::Node& parent) -> AttackerDronePresenter& {
                             scene::Node& node = parent.AddChild("Drone");
                             scene::Node& art = node.AddChild("DroneArt");
                             // Names no sprite: only size and order are fixed here, and the
                             // presenter gets the renderer to work with.
                             auto& sprite = art.Add<SpriteRenderer>({.size = {0.45f, 0.45f}, .order = DroneOrder});
                             return node.Add<AttackerDronePresenter>({.morvantisController = assets.morvantis,
                                                                      .sprite = sprite,
                                                                      .progressDisabledRange = hiddenRange});
                         }},
        .parent = root,
        .useTemplatePositionAndRotation = false};
    return root.Add<AttackerDroneCollectionPresenter>(
        {.model = {.asset = assets.drones}, .maxPresentationCount = 100, .attackers = std::move(list)});
}

// Needs the finished drone collection, since the shots refer to it. The model it listens to is
// that of the anomalies, the same one the markers use, not that of the drones. Each shot starts
// inactive, with trail and art on one node, so switching that node shows or hides both.
scene::Ref<DroneShotPresenter> BuildDroneShots(scene::Node& world, const BattleAssets& assets,
                                               const scene::Ref<AttackerDroneCollectionPresenter>& drones, int count) {
    scene::Node& root = world.AddChild("DroneShots");
    std::vector<scene::Ref<scene::Node>> shots;
    for (int i = 0; i < count; ++i) {
        scene::Node& shot = root.AddChild("DroneShot");
        shot.Add<TrailRenderer>(Trail(theme::Gain, 0.13f, 0.15f));
        shot.Add<SpriteRenderer>({.sprite = "proj-drone-shot", .size = {0.9f, 0.33f}, .order = ProjectileOrder});
        shot.SetActive(false);
        shots.emplace_back(shot);
    }
    return root.Add<DroneShotPresenter>({.model = {.asset = assets.weakspots},
                                         .drones = drones,
                                         .shots = std::move(shots),
                                         .sound = assets.droneShotSound});
}

// Works like the drones' list, with the same cap of 100, but the build function captures nothing
// and the collection also gets the camera passed in as followCamera.
scene::Ref<OrbitingAttackersCollectionPresenter> BuildExtractors(scene::Node& world, const BattleAssets& assets,
                                                                 const scene::Ref<world::VirtualCamera>& camera) {
    scene::Node& root = world.AddChild("Extractors");
    OrbitingAttackersCollectionPresenter::Views::Settings list{
        .manager = assets.pooledViews,
        .viewTemplate = {.name = "Extractor",
                         .build = [](scene::Node& parent) -> OrbitingAttackerPresenter& {
                             scene::Node& node = parent.AddChild("Extractor");
                             auto& sprite = node.AddChild("ExtractorArt")
                                                .Add<SpriteRenderer>({.size = {ExtractorArtSize, ExtractorArtSize},
                                                                      .order = ExtractorOrder});
                             return node.Add<OrbitingAttackerPresenter>({.sprite = sprite});
                         }},
        .parent = root};
    return root.Add<OrbitingAttackersCollectionPresenter>({.model = {.asset = assets.extractors},
                                                           .maxPresentationCount = 100,
                                                           .followCamera = camera,
                                                           .attackers = std::move(list)});
}

}  // namespace

// Builds a pool of texts around one anchored root. Only the root carries a WorldAnchor, so a
// single anchor places the whole pool and each text needs just its offset from it. BuildBattle
// calls this twice, so that long-lived numbers and short words cannot take each other's views.
scene::Ref<FloatingTextCollectionPresenter> BuildFloatingTexts(scene::Node& canvas,
                                                               const FloatingTextsSettings& settings) {
    scene::Node& root = ui::AddChild(canvas, "FloatingTexts", ui::RectTransform::At({0, 0}, {0, 0}, {0, 0}));
    root.Add<WorldAnchor>({.camera = settings.camera, .follow = settings.follow, .worldPoint = settings.worldPoint});
    std::vector<scene::Ref<FloatingTextPresenter>> texts;
    for (int i = 0; i < settings.count; ++i) {
        scene::Node& node = ui::AddChild(
            root, "FloatingText",
            ui::RectTransform::At({0.5f, 0.5f}, FloatingTextCollectionPresenter::MoveToPosition, {560, 96}));
        // Alpha 0 keeps an idle text invisible while its node stays active. Raycasts stay off
        // because these texts lie over the crystal and the markers, and would otherwise swallow
        // taps meant for them.
        auto& group = node.Add<ui::CanvasGroup>({.alpha = 0, .interactable = false, .blocksRaycasts = false});
        ui::Label& label = kit::Text(node, {.name = "FloatingTextLabel",
                                            .type = settings.type,
                                            .color = theme::TextMain,
                                            .outline = theme::WorldTextOutline});
        auto& view = label.GetNode().Add<ui_kit::TextView>({.label = label});
        texts.emplace_back(node.Add<FloatingTextPresenter>(
            {.text = view, .graphic = group, .rise = settings.rise, .fade = settings.fade}));
    }
    return root.Add<FloatingTextCollectionPresenter>({.camera = settings.camera,
                                                      .floatingNumbers = std::move(texts),
                                                      .randomPositionRangeX = settings.randomPositionRangeX,
                                                      .randomPositionRangeY = settings.randomPositionRangeY});
}

// Puts the whole battle together and returns the references to its views. The nodes belong to
// world and canvas, so the result stays usable only as long as those two trees do.
BattleViews BuildBattle(scene::Node& world, scene::Node& canvas, const BattleAssets& assets,
                        const BattleSettings& settings) {
    BattleViews views;
    TargetParts target = BuildTarget(world);
    views.crystal = target.crystal;
    BuildProjectiles(world, assets, settings.pools, views);
    views.explosions = BuildExplosions(world, assets, settings.pools.explosions);
    views.extractors = BuildExtractors(world, assets, settings.extractorCamera);
    views.drones = BuildDrones(world, assets, settings.droneHiddenRange);
    views.droneShots = BuildDroneShots(world, assets, views.drones, settings.pools.droneShots);

    // The tap area starts far off the canvas with no size, so it cannot catch a touch before its
    // anchor has placed it. It is added before the markers and so lies beneath them: a tap on an
    // anomaly reaches the marker and not the crystal.
    scene::Node& tap = ui::AddChild(canvas, "Target", ui::RectTransform::At({0, 0}, {-10000, -10000}, {0, 0}));
    tap.Add<ui::Blocker>();
    auto& button = tap.Add<ui_kit::CustomButton>({});
    // Follows the node that gets scaled and covers 9 * 0.85 = 7.65 units, a little less than the
    // art, so that touches at the corners of the square do not count as hits.
    tap.Add<WorldAnchor>({.camera = assets.camera,
                          .follow = target.scaleTarget,
                          .worldSize = Vec2{CrystalSize * 0.85f, CrystalSize * 0.85f}});

    // The gathered numbers rise from the crystal's top, never over its heart, fast enough that each clears the one
    // before it.
    views.floatingTexts =
        BuildFloatingTexts(canvas, {.camera = assets.camera,
                                    .follow = target.scaleTarget,
                                    .worldPoint = {0, CrystalSize * 0.5f},
                                    .count = settings.pools.floatingTexts,
                                    .rise = {.from = 0, .to = -3.6f, .ease = animation::Ease::Linear}});
    // Words on the crystal's face are smaller, short-lived and barely rise, so that they stay under the gathered
    // numbers.
    views.faceTexts = BuildFloatingTexts(canvas, {.camera = assets.camera,
                                                  .count = settings.pools.faceTexts,
                                                  .randomPositionRangeX = 40,
                                                  .type = theme::Caption,
                                                  .rise = {.from = 0.5f, .to = 0, .duration = 0.5f},
                                                  .fade = {.duration = 0.25f, .delay = 0.25f}});
    // The face texts must exist by now, as the markers' collection keeps a reference to them.
    views.weakspots = BuildAnomalyMarkers(canvas, assets, views.faceTexts, settings.pools.anomalyMarkers);
    // Words read above the markers they rise from.
    views.faceTexts->GetNode().SetAsLastSibling();
    // Moved last of the two, so the final order from back to front is markers, face texts,
    // gathered numbers. Swapping these calls would put the small words over the numbers.
    views.floatingTexts->GetNode().SetAsLastSibling();

    // Comes after the target, the tap button and the floating texts because it is handed
    // references to all of them. It has a node of its own outside the crystal's tree, so scaling
    // or hiding the crystal does not touch the presenter.
    scene::Node& presenter = world.AddChild("MorvantisPresenter");
    views.morvantis = presenter.Add<MorvantisPresenter>({.model = {.asset = assets.morvantis},
                                                         .levels = assets.levels,
                                                         .flyingIcons = assets.flyingIcons,
                                                         .scaleTarget = target.scaleTarget,
                                                         .crystal = target.crystal,
                                                         .tapButton = button,
                                                         .floatingTextPresenter = views.floatingTexts,
                                                         .floatingTextPrefix = ShardsPrefix,
                                                         .damageSoundFX = assets.damageSound,
                                                         .levelCompleteSoundFX = assets.levelCompleteSound,
                                                         .tapSoundFX = assets.tapSounds,
                                                         .pullInParticles = target.pullIn,
                                                         .explodeParticles = target.explode,
                                                         .tapChips = target.chips,
                                                         .tapGlints = target.glints,
                                                         .tapRing = target.ring});
    // Draws its words from the face texts, the same pool the anomalies use, so the size of that
    // pool has to allow for both at once.
    scene::Node& split = world.AddChild("PebbleSplits");
    split.Add<PebbleAttackSplitPresenter>(
        {.model = {.asset = assets.pebbles}, .floatingTextCollectionPresenter = views.faceTexts});
    return views;
}

}  // namespace px::presentation::battle
