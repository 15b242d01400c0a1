#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::energy {

inline constexpr std::string_view EnergyTestSceneName = "t_Energy";

// "t_Energy": the top bar's energy indicator and the energy pop-up's body over an energy system of its own (five
// points at most, one back every ten minutes, three held at the start), with "SpendEnergy", which spends a point
// when one is affordable, and "AddInfiniteEnergy", which adds a minute of infinite energy.
void RegisterEnergyTestScene(const TestSceneContext& context);

}  // namespace px::presentation::energy
