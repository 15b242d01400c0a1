#pragma once

#include <array>
#include <string_view>

namespace px::ids {

// Ship ids: keys of saved maps and of the ship sheets.
struct BuildingIds {
    static constexpr std::string_view SanctuaryBuilding = "SanctuaryBuilding";
    static constexpr std::string_view RocketHubBuilding = "RocketHubBuilding";
    static constexpr std::string_view MissionControlBuilding = "Mothership";
    static constexpr std::string_view ResearchBuilding = "Researchship";
    static constexpr std::string_view DroneHubBuilding = "DroneHubBuilding";
    static constexpr std::string_view SolarMirrorBuilding = "SolarMirrorBuilding";
    static constexpr std::string_view AsteroidDrillBuilding = "AsteroidDrillBuilding";
    static constexpr std::string_view KineticStrikerBuilding = "KineticStrikerBuilding";
    static constexpr std::string_view LaserBuilding = "LaserBuilding";
    static constexpr std::string_view AntiMatterReactorBuilding = "AntiMatterReactorBuilding";

    static constexpr std::array<std::string_view, 10> All = {
        RocketHubBuilding,   MissionControlBuilding,    ResearchBuilding,      DroneHubBuilding,
        SanctuaryBuilding,   KineticStrikerBuilding,    AsteroidDrillBuilding, LaserBuilding,
        SolarMirrorBuilding, AntiMatterReactorBuilding,
    };

    // The ship's slot on the map within its selection layer (0 or 1). Throws std::out_of_range for another layer
    // or for a ship that is not in that layer.
    static int GetWorldPositionIndex(std::string_view buildingId, int selectionLayer);
};

}  // namespace px::ids
