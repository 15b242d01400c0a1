/*
 * Damages the mission, exploration and rocket sheets one edit at a time and expects each fault at
 * its row. Each case starts from fresh copies and is judged by the full set of rules, so an edit
 * may raise other violations beside the expected one.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class MissionRulesTest : public testing::EditedContentTest {};

TEST_F(MissionRulesTest, EachBrokenMissionRuleIsReportedAtItsRow) {
    constexpr std::string_view Missions = "sheets/missions.csv", Exploration = "sheets/exploration_missions.csv",
                               Rocket = "sheets/exploration_rocket.csv",
                               Upgrades = "sheets/exploration_rocket_upgrades.csv";
    // Many edits sit just past a limit: a speed of 0 where it must be above 0, or 1800.5 where the
    // stat takes whole numbers. Others break a sequence, as when 30 takes the place of 2 and
    // leaves a gap in the numbering. Renaming LuckyChance removes a whole track, so that fault has
    // row 0.
    const testing::BrokenSheet cases[] = {
        {Missions, "MothershipTier2,ReachBuildingTier,1,", "MothershipTier2,ReachBuildingTier,0,", 3, "given twice"},
        {Missions, "ExtractorDamage3,ReachLevelUpgradeLevel,2,", "ExtractorDamage3,ReachLevelUpgradeLevel,40,", 5,
         "follows a gap"},
        {Missions, "Mothership,2,", "Mothership,9,", 3, "which has tiers 1 to"},
        {Missions, "RocketHubBuilding,1,", "RocketBuilding,1,", 5, "names no ship"},
        {Missions, "MothershipExtractors,1,", "MothershipExtractors,0,", 2, "which has levels 1 to"},
        {Missions, "soft-currency:50", "gems:50", 2, "not restored at start-up"},
        {Missions, "Build the Rocket Hub,RocketHubBuilding,", "Build the Rocket Hub,KineticStrikerBuilding,", 6,
         "asks about RocketHubBuilding before any mission has it built"},
        {Exploration, "\n2,The near moon", "\n30,The near moon", 4, "follows a gap"},
        {Exploration, "300,10,equipment-crafting-item-3:1", "300,10,hero-xp:1", 2, "crafting items only"},
        {Exploration, "24,The far shore,", "25,The far shore,", 25, "has no marker"},
        {Rocket, "2,Courier,1.5,", "2,Courier,0,", 3, "no exploration speed above 0"},
        {Rocket, "2,Courier,1.5,100,", "2,Courier,1.5,0,", 3, "can never be reached"},
        {Upgrades, ",,,1,20,500,SpaceExplorationMissionRocketSpeed,", ",,,1,20,500,GameSpeed,", 3,
         "no modifier of the stat SpaceExplorationMissionRocketSpeed"},
        {Upgrades, "MaxIdleTimeSeconds,Autopilot,icon-rocket-autopilot,0,0,0,MaxIdleTimeSeconds,0,",
         "MaxIdleTimeSeconds,Autopilot,icon-rocket-autopilot,0,0,0,,,", 8, "level 0 of the track MaxIdleTimeSeconds"},
        {Upgrades, "LuckyChance,", "Luck,", 0, "no upgrade track \"LuckyChance\""},
        {Upgrades, ",,,1,20,500,MaxIdleTimeSeconds,1800,", ",,,1,20,500,MaxIdleTimeSeconds,1800.5,", 9, "whole-number"},
    };
    // The text to replace must exist in the shipped sheet. When a sheet is reworded, the helper
    // fails the case with the missing text, and the case has to be updated with it.
    ExpectEachReported(cases);
}

}  // namespace
}  // namespace px::content_check
