#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_config.h"

namespace px::space_exploration {

// Every stat by id, as the rocket and its upgrades put their modifiers on them.
using StatsById = std::map<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStat>, std::less<>>;

inline constexpr std::string_view RocketXpItemId = "rocket-xp";
inline constexpr std::string_view SoftCurrencyItemId = "soft-currency";
inline constexpr std::string_view RocketSpeedStatId = "SpaceExplorationMissionRocketSpeed";

// The stat under `id`. Throws std::out_of_range when there is none.
processing_pipelines::IProcessingPipelineStat& StatNamed(const StatsById& stats, std::string_view id);

// Applies each modifier in order, keeping the handles in `handles`.
void ApplyModifiers(const StatsById& stats, std::span<const RocketModifierConfig> modifiers,
                    std::vector<processing_pipelines::ModifierHandle>& handles);

// Disposes every handle and empties the list.
void RemoveModifiers(std::vector<processing_pipelines::ModifierHandle>& handles);

}  // namespace px::space_exploration
