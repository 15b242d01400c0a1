#pragma once

#include "game/domain/ships/building.h"

namespace px::ships {

// Ships with no behaviour beyond the base: other features read them. The mothership's prestige row scales the
// extractors' damage, the drone hub's the anomalies' base damage.
class MissionControlBuilding final : public Building {
public:
    using Building::Building;
};

class DroneHubBuilding final : public Building {
public:
    using Building::Building;
};

class ResearchBuilding final : public Building {
public:
    using Building::Building;
};

}  // namespace px::ships
