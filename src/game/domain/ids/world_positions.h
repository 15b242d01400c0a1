#pragma once

#include "engine/math/rect.h"

namespace px::ids {

// Fixed points of the 2D world, in world units; the target sits at the origin.
struct WorldPositions {
    static constexpr Vec2 MorvantisPosition{0.0f, 0.0f};
    static constexpr float MorvantisRadius = 0.25f;
    static constexpr Vec2 RocketHubPosition{-3.5f, -4.75f};
    static constexpr Vec2 RocketHubRocketOffset{0.892f, -1.107f};
    static constexpr Vec2 DroneHubPosition{9.0f, -4.75f};
    static constexpr Vec2 DroneHubDroneOffset{0.0f, 0.1875f};
    static constexpr Vec2 LaserBuildingPosition{6.88f, 5.81f};
    static constexpr Vec2 LaserBuildingAttackOffset{0.0f, -1.05f};
    static constexpr Vec2 AsteroidDrillPosition{-6.88f, 5.81f};
    static constexpr Vec2 SolarMirrorBuildingPosition{-9.5f, 1.5f};
    static constexpr Vec2 AntiMatterReactorPosition{9.5f, 1.5f};
    static constexpr Vec2 KineticStrikerPosition{0.0f, 8.85f};

    // Index 0 to 4; throws std::out_of_range otherwise.
    static Vec2 GetKineticStrikerRodOffset(int index);
    // Index 0 to 8, a 3 × 3 grid row by row; throws std::out_of_range otherwise.
    static Vec2 GetSolarMirrorMirrorOffset(int index);
};

}  // namespace px::ids
