#pragma once

#include <memory>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/virtual_camera.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/attack_presenter.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle/drone_shot_presenter.h"
#include "game/presentation/battle/floating_text.h"
#include "game/presentation/battle/hit_presenters.h"
#include "game/presentation/battle/morvantis_presenter.h"
#include "game/presentation/battle/orbiter_presenters.h"
#include "game/presentation/battle/weakspot_presenters.h"

namespace px::presentation::battle {

// The side of an extractor's art, world units.
inline constexpr float ExtractorArtSize = 0.65f;

// How many views of each kind are made up front: the most shown at once.
struct BattlePoolSizes {
    // The gathered numbers rise from the crystal's top, one each 0.2 s for 0.8 s at the most: none is dropped.
    int floatingTexts = 5;
    // What an anomaly earns and the pebbles' word both rise from the crystal's face, one at a time: a late game
    // sets off hundreds a second, and more would lie on one another over the crystal.
    int faceTexts = 1;
    // A late game keeps thousands of anomalies alive: a few markers over the crystal stay easy to tap without hiding
    // it, and the anomalies beyond them go unmarked, with one warning each time the anomalies are delivered.
    int anomalyMarkers = 6;
    // Each plays a quarter of a second: the day-30 save sets off up to 172 at once.
    int explosions = 480;
    // Per ship collection; the drill, the extractors' pebbles and their splits get their own. In a window the first
    // frames of the day-30 save take a third of a second each, and one of the 24 that were enough headless ran dry.
    int projectilesPerShip = 64;
    // The drill throws faster with every driller it holds: up to 27 asteroids in flight from the day-3 save, 52
    // from the day-30 one.
    int drillAsteroids = 72;
    // The extractors circle beyond the crystal's rim, so their pebbles fly about 0.7 s.
    int pebbles = 640;
    int pebbleSplits = 80;
    int droneShots = 16;
};

struct BattleSettings {
    BattlePoolSizes pools;
    // Follows the first extractor when given.
    scene::Ref<world::VirtualCamera> extractorCamera;
    // Drones in orbit are hidden over this progress range: the far half of their ellipse, behind the crystal.
    Vec2 droneHiddenRange{0.04f, 0.46f};
};

// What the battle views are made of, for tests and for scenes that place more around them.
struct BattleViews {
    scene::Ref<MorvantisPresenter> morvantis;
    scene::Ref<scene::Node> crystal;
    // The gathered numbers over the crystal's top.
    scene::Ref<FloatingTextCollectionPresenter> floatingTexts;
    // What anomalies earn and the pebbles' word, where they happen.
    scene::Ref<FloatingTextCollectionPresenter> faceTexts;
    scene::Ref<WeakspotsCollectionPresenter> weakspots;
    std::vector<scene::Ref<AttackCollectionPresenter>> projectiles;
    scene::Ref<ExplosionAttackHitPresenter> explosions;
    scene::Ref<AttackerDroneCollectionPresenter> drones;
    scene::Ref<DroneShotPresenter> droneShots;
    scene::Ref<OrbitingAttackersCollectionPresenter> extractors;
};

struct FloatingTextsSettings {
    std::shared_ptr<cameras::CameraReactiveAsset> camera;
    // The texts rise from over this node's position plus worldPoint, or over worldPoint alone.
    scene::Ref<scene::Node> follow;
    Vec2 worldPoint{0, 0};
    int count = 8;
    float randomPositionRangeX = 170;
    float randomPositionRangeY = 0;
    kit::theme::Type type = kit::theme::FloatingNumber;
    // A steady rise keeps the numbers of one place a constant height apart: the later never catches up. A number
    // starts just above its place.
    FloatingTextPresenter::RiseSettings rise{.from = 0, .to = -2.1f, .ease = animation::Ease::Linear};
    FloatingTextPresenter::FadeSettings fade;
};

// A pool of rising numbers over a place of the world, on `canvas` (a screen canvas's node or a node filling one).
scene::Ref<FloatingTextCollectionPresenter> BuildFloatingTexts(scene::Node& canvas,
                                                               const FloatingTextsSettings& settings);

// The battle as the game page shows it: the target with its tap button and feedback, the projectiles and hits of
// every attacker, the anomaly markers, the floating numbers, the drones and the extractors. World objects go under
// `world`; the tap button, the markers and the numbers go on `canvas`, a screen canvas's node (or a node filling
// one), kept over the world through the assets' camera.
BattleViews BuildBattle(scene::Node& world, scene::Node& canvas, const BattleAssets& assets,
                        const BattleSettings& settings = {});

}  // namespace px::presentation::battle
