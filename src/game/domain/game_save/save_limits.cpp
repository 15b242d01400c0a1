#include "game/domain/game_save/save_limits.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "game/domain/ids/item_ids.h"

namespace px::game_save {

SaveLimits SaveLimits::FromContent(std::span<const level_upgrades::AwardItemLevelUpgradeConfig* const> awardUpgrades,
                                   const prestige::PrestigeConfig& prestige,
                                   std::span<const talents::BonusSpaceUnitTalentConfig* const> bonusUnitTalents) {
    // Every ship can be taken through the most prestige levels any ship has: an upper bound for each upgrade.
    int64_t prestigeLevels = 1;
    for (const prestige::PrestigeBuildingConfig& ship : prestige.PrestigeBuildingConfigs()) {
        prestigeLevels = std::max<int64_t>(prestigeLevels, ship.MaxPrestigeLevel());
    }
    std::map<std::string, int64_t, std::less<>> hires;
    for (const auto& upgrade : awardUpgrades) {
        const int64_t passes = upgrade->isExcludedFromPrestige ? 1 : prestigeLevels;
        for (const auto& level : upgrade->levels) {
            for (const auto& stack : level.itemsToAward.IntItems()) {
                if (stack.Amount() > 0) hires[stack.Id()] += int64_t{stack.Amount()} * passes;
            }
        }
    }
    std::map<std::string, int64_t, std::less<>> totals = hires;
    for (const auto& talent : bonusUnitTalents) {
        const auto hired = hires.find(talent->spaceUnitId);
        if (hired == hires.end() || talent->hireIncrement < 1 || talent->bonusSpaceUnits <= 0) continue;
        totals[talent->spaceUnitId] += hired->second / talent->hireIncrement * talent->bonusSpaceUnits;
    }
    SaveLimits limits;
    // The extractors and drones are a battle object each; every driller adds a strike, an attack object, to each of
    // the drill's runs.
    for (const std::string_view unit : {ids::ItemIds::Match::Extractors, ids::ItemIds::Match::AttackerDrones,
                                        ids::ItemIds::Match::AsteroidDrillDriller}) {
        const auto total = totals.find(unit);
        if (total == totals.end()) continue;
        limits.intStackCeilings.emplace(
            unit, static_cast<int32_t>(std::min<int64_t>(total->second, std::numeric_limits<int32_t>::max())));
    }
    return limits;
}

}  // namespace px::game_save
