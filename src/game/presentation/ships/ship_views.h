#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/world/virtual_camera.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/world_positions.h"
#include "game/presentation/ships/building_presenter.h"
#include "game/presentation/ships/ship_assets.h"

namespace px::presentation::ships {

// Where a ship stands on the map and the art its configuration names for its buildingSprite and its
// silhouetteSprite (the silhouette is the same art, tinted). The laser's hull on the map is its own art without
// the barrel, which turns as a separate head, whatever its configuration names. The bottom row stands about level
// with the rocket and drone hubs, close under the crystal: the research ship a little lower and the mothership lower
// in its middle, below the extractors' ring round the crystal.
struct ShipLook {
    std::string_view id;
    std::string_view sprite;
    Vec2 position;
};

inline constexpr std::array<ShipLook, 10> ShipLooks{{
    {ids::BuildingIds::SanctuaryBuilding, "ship-sanctuary", {-7.67f, -4.75f}},
    {ids::BuildingIds::RocketHubBuilding, "ship-rocket-hub", ids::WorldPositions::RocketHubPosition},
    {ids::BuildingIds::MissionControlBuilding, "ship-mothership", {0.67f, -6.4f}},
    {ids::BuildingIds::ResearchBuilding, "ship-research", {4.83f, -5.0f}},
    {ids::BuildingIds::DroneHubBuilding, "ship-drone-hub", ids::WorldPositions::DroneHubPosition},
    {ids::BuildingIds::SolarMirrorBuilding, "ship-solar-mirror", ids::WorldPositions::SolarMirrorBuildingPosition},
    {ids::BuildingIds::AsteroidDrillBuilding, "ship-drill", ids::WorldPositions::AsteroidDrillPosition},
    {ids::BuildingIds::KineticStrikerBuilding, "ship-striker", ids::WorldPositions::KineticStrikerPosition},
    {ids::BuildingIds::LaserBuilding, "ship-laser", ids::WorldPositions::LaserBuildingPosition},
    {ids::BuildingIds::AntiMatterReactorBuilding, "ship-reactor", ids::WorldPositions::AntiMatterReactorPosition},
}};

// Throws std::out_of_range for an id that is no ship.
const ShipLook& LookOf(std::string_view id);

// The side length of a ship's art, world units.
inline constexpr float ShipArtSize = 2.4f;
// How far down the screen, as a share of its height, a ship's focus camera frames the ship while the ship detail
// pop-up shows it: between the top bar's counters, in two rows on the narrowest screen, and the pop-up's sheet.
inline constexpr float FocusedShipDepth = 0.26f;

// The side length of a ship's tap area, world units: at least the look's touch area of 130 canvas units where the
// fleet is framed on the narrowest screen.
inline constexpr float ShipTapAreaSize = 2.9f;

// What others reach of one ship view.
struct ShipViewParts {
    std::string id;
    scene::Ref<scene::Node> root;
    scene::Ref<BuildingPresenter> presenter;
    // Where the ship's shots leave it; it follows the ship's bob.
    scene::Ref<scene::Node> fireOrigin;
    // Where a tutorial's pointer points at the ship.
    scene::Ref<scene::Node> pointerAnchor;
    scene::Ref<world::VirtualCamera> focusCamera;
    // The tap area, named after the ship id.
    scene::Ref<ui::Button> button;
};

struct ShipViewsSettings {
    ui::UiSystem& ui;
    // The camera the ships' tap areas are seen through; none means the UI's world view.
    std::shared_ptr<const cameras::CameraReactiveAsset> tapAreaCamera;
    // Above the game page's camera, so that it takes over while the pop-up shows its ship.
    int focusCameraPriority = 30;
    // Half the screen's height, world units: a ship's art is about a quarter of the screen high.
    float focusCameraSize = 4.6f;
    // The mission-control ship's build panel, when the page has one.
    scene::Ref<BuildingPresenter::BuildPanel> mothershipBuildPanel;
};

// The ten ships under parent, each at its place, each reading its slot of the assets.
std::vector<ShipViewParts> BuildShipViews(scene::Node& parent, const ShipAssets& assets,
                                          const ShipViewsSettings& settings);

}  // namespace px::presentation::ships
