#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "game/domain/level_upgrades/level_upgrade_config.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/talents/talent_configs.h"

namespace px::game_save {

// What the content can ever give, for the values of a save whose domain the record alone does not bound.
struct SaveLimits {
    // Int stack id to the most of it the content can ever award; the stacks of ids not listed are bounded by the
    // int range only.
    std::map<std::string, int32_t, std::less<>> intStackCeilings;

    // The extractors and drones, each of which the game builds as an object of the battle, and the drillers, each of
    // which adds an attack object to every run of the drill, come only from the
    // award-item level upgrades, bought once per prestige level of a ship unless the upgrade keeps its level
    // through prestige, and from the bonus-unit talents' share of those hires. Their sum is the ceiling of each of
    // the two stacks. A unit that no upgrade hires (a reduced set of content) gets no ceiling, nor do the other
    // stacks an upgrade awards, which may have other sources.
    static SaveLimits FromContent(std::span<const level_upgrades::AwardItemLevelUpgradeConfig* const> awardUpgrades,
                                  const prestige::PrestigeConfig& prestige,
                                  std::span<const talents::BonusSpaceUnitTalentConfig* const> bonusUnitTalents);
};

}  // namespace px::game_save
