/*
 * Checks the rules for equipment, sets, crafting rarities and heroes in two ways. Faults that one
 * text replacement can cause are listed as edits of the copied sheets. Faults that need many
 * heroes changed at once are made in the loaded records, which then go straight to CheckContent
 * without passing through a file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content_check.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class MetaProgressionRulesTest : public testing::EditedContentTest {};

TEST_F(MetaProgressionRulesTest, EachBrokenEquipmentOrHeroRuleIsReportedAtItsRow) {
    constexpr std::string_view Items = "sheets/equipment.csv", Sets = "sheets/equipment_sets.csv",
                               Rarities = "sheets/equipment_crafting_item_rarities.csv", Heroes = "sheets/heroes.csv";
    // Several cases share a row and differ in the rule they expect, so the rule's words tell them
    // apart. Row 0 marks faults of something absent or of a total, such as a rarity that has gone,
    // which no single line holds.
    const testing::BrokenSheet cases[] = {
        {Rarities, "Essential,Essential,#B8C4D6,60,equipment-crafting-item-0", "Essential,Essential,#B8C4D6,60,gold", 2,
         "which is no crafting item"},
        {Rarities, "Legendary,", "Mythic,", 0, "Legendary is missing"},
        {"sheets/starting_inventory.csv", "StartingInventory.int\n", "StartingInventory.int\n,random-crafting-item:1\n",
         2, "random crafting item"},
        {Items, "0.05,AddToMultiplier", "0.05,Add", 2, "is not AddToMultiplier"},
        {Items, "0.12,AddToMultiplier", "0.03,AddToMultiplier", 2, "levels hold totals"},
        {Items, "equipment-crafting-item-0:6|equipment-crafting-item-6:1",
         "equipment-crafting-item-0:6|equipment-crafting-item-0:1", 2, "more than once"},
        {Items, "KineticStrikerDamage,Rod Damage,0.05", "KineticDamage,Rod Damage,0.05", 2, "does not create"},
        {Sets, "lattice,Lattice,1,", "lattice,Lattice,5,", 0, "not 0 to 3"},
        {Sets, "hard-currency:75", "", 3, "has no reward"},
        {Sets, "hard-currency:500", "", 2, "completing every set"},
        {Items, ",vanguard,0,", ",nowhere,0,", 2, "which does not exist"},
        {Heroes, "Mothership,commander", "Mothership,captain", 2, "neither \"manager\" nor \"commander\""},
        {"sheets/heroes_gacha.csv", "commander,1", "captain,1", 0, "has no draw weight"},
        {"sheets/heroes_rarities.csv", "commander,Commander", "captain,Captain", 0, "has no look"},
        {"sheets/heroes_sets.csv", "Mothership,5", "Researchship,5", 0, "the heroes of Mothership have no set"},
        {Heroes, "hero-xp:10,OrbitingAttackerDamage,Extractor Damage,0.06,AddToMultiplier",
         "hero-xp:10,OrbitingAttackerDamage,Extractor Damage,0.06,Add", 2, "neither AddToMultiplier nor Multiply"},
        {Heroes, "hero-xp:10,OrbitingAttackerDamage", "shards:10,OrbitingAttackerDamage", 2, "not one int amount"},
        {Heroes, "1,1,5,1,1,hero-xp:10,OrbitingAttackerDamage", "1,1,12,1,1,hero-xp:10,OrbitingAttackerDamage", 2,
         "does not rise"},
        {Heroes, ",5,25,15,", ",5,30,15,", 2, "caps it at 30"},
    };
    // Every rule runs on each edit, and one edit may break several of them. A case passes as long
    // as its own violation is among those found.
    ExpectEachReported(cases);
}

TEST_F(MetaProgressionRulesTest, AShipWhoseHeroesAllMovedAwayIsReported) {
    // A text edit would reach just the first matching hero, while this fault needs each Mothership
    // hero moved. The records are a copy read from the shipped folder, so changing them touches no
    // file.
    game::GameContentRecords records = game::ReadGameContentRecords(shipped_);
    for (auto& hero : records.heroes.heroes) {
        if (hero.buildingToAssignId == "Mothership") hero.buildingToAssignId = "Researchship";
    }
    // Other rules may object to the move as well, for instance over the sizes of the sets, so the
    // test searches the list and prints its length on failure.
    const std::vector<Violation> violations = CheckContent({.records = records, .folder = shipped_});
    EXPECT_TRUE(std::ranges::any_of(violations, [](const Violation& violation) {
        return ToString(violation) == "sheets/heroes.csv: no hero belongs to Mothership";
    })) << violations.size();
}

TEST_F(MetaProgressionRulesTest, WithoutAHeroFromTierOneTheDrawIsReported) {
    game::GameContentRecords records = game::ReadGameContentRecords(shipped_);
    // Raising every hero to tier 2 leaves the draw with nobody to give at tier 1.
    for (auto& hero : records.heroes.heroes) hero.buildingToBeUnlockedTier = 2;
    const std::vector<Violation> violations = CheckContent({.records = records, .folder = shipped_});
    // The change must upset this one rule and no other. The assertion stops the test before the
    // index below could read an empty list.
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(ToString(violations[0]), "sheets/heroes.csv: no hero can come from the draw at tier 1");
}

}  // namespace
}  // namespace px::content_check
