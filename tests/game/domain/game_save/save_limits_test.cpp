/*
 * Works out from a small made-up content how many of each hired unit a save may hold. Hires builds
 * upgrades that award units, and the test hands them to SaveLimits::FromContent with prestige rows
 * and one talent. It compares the whole map, so a missing or an extra unit fails as well.
 */
#include "game/domain/game_save/save_limits.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace px::game_save {
namespace {

using level_upgrades::AwardItemLevelUpgradeConfig;
using Ints = inventory::StackableInventoryItem<int32_t>;

std::shared_ptr<AwardItemLevelUpgradeConfig> Hires(const char* unit, int levels, bool keptThroughPrestige = false) {
    auto config = std::make_shared<AwardItemLevelUpgradeConfig>();
    config->isExcludedFromPrestige = keptThroughPrestige;
    // Level 0 is a row that awards nothing, so an upgrade of 10 levels has 11 rows and awards 10 x
    // 2 = 20 units.
    config->levels.resize(1);
    for (int i = 0; i < levels; ++i) {
        config->levels.push_back(
            {.itemsToAward = inventory::SerializableInventoryItemCollection({}, {Ints(unit, 2)}, {}, {})});
    }
    return config;
}

TEST(SaveLimits, ExtractorsDronesAndDrillersAreHiredOncePerPrestigeLevelPlusTheirTalentsShare) {
    // The default row, then three prestige levels of the most any ship has.
    const prestige::PrestigeConfig prestige(
        {{.buildingId = "Mothership", .levelConfigs = std::vector<prestige::PrestigeBuildingLevelConfig>(4)},
         {.buildingId = "DroneHub", .levelConfigs = std::vector<prestige::PrestigeBuildingLevelConfig>(2)}},
        {});
    // For every 5 drones hired the talent adds 2: 40 hired drones bring 16 more, which makes a
    // ceiling of 56.
    auto factory = std::make_shared<talents::BonusSpaceUnitTalentConfig>();
    factory->spaceUnitId = "attacker-drones";
    factory->hireIncrement = 5;
    factory->bonusSpaceUnits = 2;
    const std::vector upgrades = {Hires("orbiting-attackers", 10), Hires("attacker-drones", 5),
                                  Hires("attacker-drones", 5, true), Hires("hard-currency", 3),
                                  Hires("asteroid-drill-driller", 4)};
    const std::vector<const AwardItemLevelUpgradeConfig*> raw = {
        upgrades[0].get(), upgrades[1].get(), upgrades[2].get(), upgrades[3].get(), upgrades[4].get()};
    const std::vector<const talents::BonusSpaceUnitTalentConfig*> bonus = {factory.get()};

    // The ship with the most prestige levels sets the factor for every unit, so drones count three
    // times although DroneHub has only one level past its default row. Extractors come to 10 x 2 x
    // 3 = 60 and drillers to 4 x 2 x 3 = 24.
    const SaveLimits limits = SaveLimits::FromContent(raw, prestige, bonus);

    // Gems an upgrade awards may come from anywhere else too: they get no ceiling.
    EXPECT_EQ(limits.intStackCeilings, (std::map<std::string, int32_t, std::less<>>{
                                           {"asteroid-drill-driller", 24},
                                           {"attacker-drones", 40 + 40 / 5 * 2},  // 10 x 3 prestige levels, 10 once
                                           {"orbiting-attackers", 60},
                                       }));
}

}  // namespace
}  // namespace px::game_save
