/*
 * Tests the content check from end to end: the shipped content must pass, and each deliberate
 * fault must be reported at its place. Faults are made by editing sheet text in a working folder
 * or by changing records in memory, and then run through the check. The last test covers the
 * runner's printed output and return value.
 */
#include "content_check.h"

#include <string>

#include <gtest/gtest.h>

#include "edited_content.h"

namespace px::content_check {
namespace {

namespace fs = std::filesystem;

class ContentCheckTest : public testing::EditedContentTest {};

TEST_F(ContentCheckTest, TheShippedContentKeepsEveryRule) {
    // Each violation becomes a failure of its own, so one run lists all that is wrong with the
    // content and not just the first fault.
    for (const Violation& violation :
         CheckContent({.records = game::ReadGameContentRecords(shipped_), .folder = shipped_})) {
        ADD_FAILURE() << ToString(violation);
    }
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(shipped_, out), 0);
    EXPECT_NE(out.str().find("keep every rule"), std::string::npos) << out.str();
}

TEST_F(ContentCheckTest, EachBrokenRuleIsReportedAtItsRow) {
    // The file edited and the file reported are separate because a fault can surface elsewhere:
    // lowering a number in drones.csv is reported in level_upgrades.csv, whose upgrades bring the
    // cooldown down to 0.
    struct Case {
        std::string_view file, what, with;
        // Where the violation is reported; row -1 when the row does not matter.
        std::string_view reportedFile;
        int row;
        std::string_view rule;
    };
    constexpr std::string_view Levels = "sheets/levels.csv", Upgrades = "sheets/level_upgrades.csv",
                               Ships = "sheets/ships.csv", Prestige = "sheets/prestige.csv";
    // The same edit can break different rules. Weakspot renamed to Total is blamed on row 5, where
    // the name stands, but renamed to Anomaly it is reported at row 0 as missing. In the cost
    // case, dropping shards:1600 leaves 9 costs for 10 levels; in the prestige case, dropping one
    // line leaves RocketHubDamage with 2 levels against its ship's 3.
    const Case cases[] = {
        {Levels, "1,60,1,0.9,shards:18,,Multiply,0.3", "1,60,1,0.9,shards:18,,Multiply,1", Levels, 2,
         "no tap modifier"},
        {Levels, "1,60,", "1,0,", Levels, 2, "has no health"},
        {Levels, "shards:18,", "gems:18,", Levels, 2, "not restored at start-up"},
        {Levels, "shards:18,,", ",shards:18,", Levels, 2, "in the int column"},
        {"sheets/damage_statistics.csv", "Weakspot,", "Total,", "sheets/damage_statistics.csv", 5, "never a source"},
        {"sheets/damage_statistics.csv", "Weakspot,", "Anomaly,", "sheets/damage_statistics.csv", 0,
         "\"Weakspot\" is missing"},
        {Upgrades, ",OrbitingAttackerDamage,2,", ",OrbitingDamage,2,", Upgrades, -1, "does not create"},
        {Upgrades, ",AsteroidDrillTicksPerAttackDuration,1,", ",AsteroidDrillTicksPerAttackDuration,1.5,", Upgrades, -1,
         "whole-number"},
        {Upgrades, ",OrbitingAttackerDamage,1.5,Multiply", ",OrbitingAttackerDamage,0,Multiply", Upgrades, -1, "by 0"},
        {Upgrades, ",RocketHubTicksPerSecond,0.2,", ",RocketHubTicksPerSecond,-2,", Upgrades, -1, "can fall to"},
        {"sheets/drones.csv", ",2,2,3,8,", ",2,2,0,8,", Upgrades, -1,
         "\"AttackerDroneAttackCooldownSeconds\" can fall to 0 (lowered first by DroneHubCooldown)"},
        {Upgrades, ",OrbitingAttackerDamage,4,", ",OrbitingAttackerDamage,1,", Upgrades, -1, "makes it weaker"},
        {Upgrades, ",OrbitingAttackerDamage,4,Add", ",OrbitingAttackerDamage,4,AddToMultiplier", Upgrades, -1,
         "another stat or stage"},
        {Prestige, "RocketHubDamage,1,1,,1\n,2,100,,10\n", "RocketHubDamage,1,1,,1\n", Prestige, -1,
         "has 2 levels, that of its ship RocketHubBuilding has 3"},
        {Ships, "RocketHubEngineers|", "RocketHubEngineers|MothershipExtractors|", Upgrades, 2, "more than one ship"},
        {Ships, "|RocketHubRate", "", Upgrades, -1, "belongs to no ship"},
        {Ships, "|RocketHubRate", "|RocketHubRate|", Ships, -1, "which is no level upgrade"},
        {Upgrades, "anomaly,2,1,", "anomaly,9,1,", Upgrades, -1, "outside the tiers 1 to 5"},
        {Upgrades, "Hire {0},false,shards:3.2e6", "Hire {0},false,knowledge:3.2e6", Upgrades, -1, "costs no shards"},
        {Upgrades, ",shards:1600,1,", ",,1,", Upgrades, -1, "has 10 levels but 9 costs"},
        {Ships, "SanctuaryBoostExtractors|", "", Ships, -1, "lack its default"},
        {Upgrades, "{0},true,shards:16000,1,WeakspotDamage", "{0},false,shards:16000,1,WeakspotDamage", Upgrades, -1,
         "not excluded from prestige"},
        {Ships, "|RocketHubRate", "|TapDamage1", Ships, -1, "reserved"},
        {"sheets/idle_income.csv", "7200,60,", "7200,10,", "sheets/idle_income.csv", 2, "at least 20 s"},
        {"sheets/extractors.csv", "Extractor,extractor,", "Extractor,extractor-missing,", "sheets/extractors.csv", 2,
         "not in art/"},
    };
    for (const Case& broken : cases) {
        // Undoes the edit of the case before, so that each case is judged with a single fault in
        // place.
        Reset();
        // An edit that does not apply would leave the content unbroken, so the test stops here and
        // shows the text it was looking for.
        ASSERT_TRUE(Edit(broken.file, broken.what, broken.with)) << broken.what;
        std::vector<Violation> violations;
        // Some faults already stop the reading of the sheets, before there are violations to
        // return. Turning that error into a violation with the same file, row and text lets one
        // expectation serve both kinds.
        try {
            violations = Check();
        } catch (const game::ContentError& error) {
            violations.push_back({error.File(), error.Row(), error.Problem()});
        }
        ExpectReported(violations, broken.reportedFile, broken.row, broken.rule, broken.with);
    }
}

TEST_F(ContentCheckTest, AShipWithoutAPrestigeTableIsReported) {
    game::GameContentRecords records = game::ReadGameContentRecords(shipped_);
    // Copied into a vector of its own because a table has to be erased from it.
    std::vector<prestige::PrestigeBuildingConfig> ships(records.prestige.PrestigeBuildingConfigs().begin(),
                                                        records.prestige.PrestigeBuildingConfigs().end());
    std::erase_if(ships, [](const auto& table) { return table.buildingId == "Researchship"; });
    // The new config is built completely from the old one's values before the assignment replaces
    // the old one.
    const auto upgrades = records.prestige.PrestigeLevelUpgradeConfigs();
    records.prestige = prestige::PrestigeConfig(std::move(ships), {upgrades.begin(), upgrades.end()});

    // Compares the whole list, so the missing table must give exactly this violation and set off
    // no other rule. Row 0 is used because no row of the sheet is at fault.
    EXPECT_EQ(CheckContent({.records = records, .folder = shipped_}),
              (std::vector<Violation>{{"sheets/prestige.csv", 0, "the ship Researchship has no prestige table"}}));
}

TEST_F(ContentCheckTest, ARunPrintsEachViolationAndFails) {
    ASSERT_TRUE(Edit("sheets/levels.csv", "1,60,", "1,0,"));
    std::ostringstream out;
    // Returns 1 when there are violations, against 0 for the shipped content, so a caller can tell
    // the outcome without reading the text.
    EXPECT_EQ(RunContentCheck(folder_, out), 1);
    EXPECT_NE(out.str().find("sheets/levels.csv:2: level 1 has no health\n"), std::string::npos) << out.str();

    // The health fault is still in the folder, yet the output below must hold the missing file
    // alone: content that cannot be read ends the run before the rules are applied. With no row to
    // name, the message has no number after the file.
    fs::remove(folder_ / "sheets/ships.csv");
    std::ostringstream missing;
    EXPECT_EQ(RunContentCheck(folder_, missing), 1);
    EXPECT_EQ(missing.str(), "sheets/ships.csv: the file is missing or cannot be read\n");
}

}  // namespace
}  // namespace px::content_check
