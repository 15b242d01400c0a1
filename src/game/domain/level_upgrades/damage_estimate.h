#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "game/domain/ships/building_config.h"

namespace px::level_upgrades {

// The current value of a stat by id, and the held amount of an item by id.
using StatReader = std::function<BigDouble(std::string_view statId)>;
using CountReader = std::function<int32_t(std::string_view itemId)>;

// The damage per second a ship deals, estimated from its stats by the kind of its configuration: mission control
// (the extractors), rocket hub, drone hub, asteroid drill, kinetic striker, or any other attack ship. In `Live`
// precision the sums of two durations (and the drone hub's spawn rate) are taken in 32-bit floats, as the game
// shows them; in `Exact` precision everything is a big number, for comparing a simulated stat with the current
// one. Throws std::out_of_range for a ship that deals no damage (sanctuary, research ship).
enum class EstimatePrecision : uint8_t { Live, Exact };

BigDouble EstimateDps(const ships::BuildingConfig& config, const StatReader& stat, const CountReader& count,
                      EstimatePrecision precision = EstimatePrecision::Live);

// Whether the ship's kind has an estimate: it deals damage.
bool HasDpsEstimate(const ships::BuildingConfig& config);

// The item whose count the estimate of this ship's kind follows, or empty.
std::string_view EstimateWorkerItemId(const ships::BuildingConfig& config);

}  // namespace px::level_upgrades
