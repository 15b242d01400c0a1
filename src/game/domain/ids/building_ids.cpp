/*
 * Finds a ship's map slot by searching a fixed table with one row for each selection layer.
 */
#include "game/domain/ids/building_ids.h"

#include <stdexcept>
#include <string>

namespace px::ids {

int BuildingIds::GetWorldPositionIndex(std::string_view buildingId, int selectionLayer) {
    // A ship's position in its row is the result, so reordering a row moves ships: LaserBuilding
    // in layer 1 gives 3, while in layer 0 it throws.
    static constexpr std::array<std::array<std::string_view, 5>, 2> layers = {{
        {SanctuaryBuilding, RocketHubBuilding, MissionControlBuilding, ResearchBuilding, DroneHubBuilding},
        {SolarMirrorBuilding, AsteroidDrillBuilding, KineticStrikerBuilding, LaserBuilding, AntiMatterReactorBuilding},
    }};
    if (selectionLayer < 0 || selectionLayer > 1) {
        throw std::out_of_range("selectionLayer: Unknown selectionLayer: " + std::to_string(selectionLayer));
    }
    const auto& layer = layers[static_cast<size_t>(selectionLayer)];
    for (size_t i = 0; i < layer.size(); ++i) {
        if (layer[i] == buildingId) return static_cast<int>(i);
    }
    throw std::out_of_range("buildingId: Unknown buildingId: " + std::string(buildingId));
}

}  // namespace px::ids
