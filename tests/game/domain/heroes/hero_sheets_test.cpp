/*
 * Feeds short CSV texts to the hero sheet readers and checks the configurations they return. In
 * the nested sheets a blank cell continues the entry above it, so one hero or set can spread over
 * several rows, and a filled cell opens the next entry at its own depth. Each reader gets its
 * table from ReadSheetFile, and a cell that cannot be read surfaces as a SheetError.
 */
#include <gtest/gtest.h>

#include "common/sheets/table.h"
#include "game/domain/heroes/building_modifier_hero_collection_config.h"
#include "game/domain/heroes/building_modifier_hero_config.h"
#include "game/domain/heroes/building_modifier_hero_gacha_config.h"
#include "game/domain/heroes/building_modifier_hero_rarity_config.h"

namespace px::heroes {
namespace {

using processing_pipelines::Mode;

TEST(HeroSheets, HeroesReadTheirStarRowsAndLevelRowsFromTheSameRows) {
    // Star rows and level rows are grouped independently. The second line fills only modifier
    // cells, so it adds a modifier to level 1; the third opens star level 2 and level 2 together;
    // the fourth opens level 3 alone. A new Id starts the next hero.
    const auto heroes = BuildingModifierHeroConfig::AllFromSheet(sheets::ReadSheetFile(
        "heroes.csv",
        "Id,DisplayName,Description,BuildingToAssignId,RarityId,UnlockedIcon,LockedIcon,BuildingToBeUnlockedId,"
        "BuildingToBeUnlockedTier,StarLevel,MaxLevel,ShardsRequired,Level,LevelUpCost.int,Modifier.Id,"
        "Modifier.DisplayName,Modifier.Value,Modifier.Mode\n"
        "vesna,Vesna,Aims,LaserBuilding,commander,hero-vesna,hero-locked-1,LaserBuilding,2,1,2,1,1,hero-xp:5,"
        "LaserDamage,Damage,0.1,AddToMultiplier\n"
        ",,,,,,,,,,,,,,Speed,Speed,2,Add\n"
        ",,,,,,,,,2,3,4,2,hero-xp:9,LaserDamage,Damage,0.2,AddToMultiplier\n"
        ",,,,,,,,,,,,3,hero-xp:14,LaserDamage,Damage,0.3,AddToMultiplier\n"
        "oru,Oru,Drills,AsteroidDrillBuilding,manager,hero-oru,hero-locked-2,,1,1,1,1,1,hero-xp:1,Drill,Drill,5,"
        "Add\n"));
    ASSERT_EQ(heroes.size(), 2u);
    const BuildingModifierHeroConfig& vesna = heroes[0];
    EXPECT_EQ(vesna.rarityId, "commander");
    EXPECT_EQ(vesna.buildingToBeUnlockedTier, 2);
    // The pairs are the level cap and the shards required, after a blank row 0 that makes the star
    // level the index.
    EXPECT_EQ(vesna.starLevels, (std::vector<BuildingModifierHeroConfig::StarLevel>{{}, {2, 1}, {3, 4}}));
    EXPECT_EQ(vesna.MaxStarLevel(), 2);
    // Three levels from the sheet and the blank row 0 make four.
    ASSERT_EQ(vesna.levels.size(), 4u);
    EXPECT_EQ(vesna.levels[1].modifiers.size(), 2u);
    EXPECT_EQ(vesna.levels[3].modifiers[0].value, BigDouble(0.3));
    EXPECT_EQ(heroes[1].levels[1].modifiers[0].mode, Mode::Add);
}

TEST(HeroSheets, SetBonusesDrawAndRarities) {
    const auto sets = BuildingModifierHeroCollectionConfig::FromSheet(
        sheets::ReadSheetFile("heroes_sets.csv",
                              "HeroSetBuildingId,SetMinHeroLevel,Modifier.Id,Modifier.Value,Modifier.Mode\n"
                              "LaserBuilding,1,LaserDamage,0.1,AddToMultiplier\n"
                              ",,LaserSpeed,1,Add\n"
                              ",5,LaserDamage,0.5,AddToMultiplier\n"));
    // The building is named once and left blank below, so the rows belong to one set. The second
    // line has no minimum level and joins its modifier to the row for level 1; the 5 opens a new
    // row.
    ASSERT_EQ(sets.heroSetConfigs.size(), 1u);
    const auto& rows = sets.heroSetConfigs[0].setLevelConfigs;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].modifiers.size(), 2u);
    EXPECT_EQ(rows[1].minHeroLevel, 5);

    const auto gacha = BuildingModifierHeroGachaConfig::FromSheet(
        sheets::ReadSheetFile("heroes_gacha.csv", "SingleRollCost,RarityId,Weight\n50,manager,3\n,commander,1\n"));
    // The cost stands on the first row alone, while each row gives a rarity and its weight.
    EXPECT_EQ(gacha.singleRollCost, 50);
    EXPECT_EQ(gacha.GachaWeightsByRarityId(),
              (std::map<std::string, float, std::less<>>{{"commander", 1}, {"manager", 3}}));

    const auto rarities = BuildingModifierHeroRarityConfig::AllFromSheet(
        sheets::ReadSheetFile("heroes_rarities.csv", "Id,DisplayName,Color\nmanager,Manager,#3FA9F5\n"));
    ASSERT_EQ(rarities.size(), 1u);
    EXPECT_EQ(rarities[0].color, *Color::Parse("#3FA9F5"));
    // A colour name is not accepted in place of the hexadecimal form.
    EXPECT_THROW(BuildingModifierHeroRarityConfig::AllFromSheet(
                     sheets::ReadSheetFile("heroes_rarities.csv", "Id,DisplayName,Color\nmanager,Manager,blue\n")),
                 sheets::SheetError);
}

}  // namespace
}  // namespace px::heroes
