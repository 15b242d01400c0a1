#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/game_save/game_save_data.h"

// Stored saves of a game well under way, which the scripted games in tests/play start from. They follow the
// shipped content: its ship ids, ten tiers (0..9) per ship and each upgrade's levels (1 up to its row count). After a
// deliberate change to the content or the encoding, PX_UPDATE_SAVE_FIXTURES=1 rewrites them from the records below.
namespace px::game_save {
namespace {

// The last save is as late as the scripted games start, so they open with no time away.
const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));

struct Upgrade {
    const char* id;
    int32_t maxLevel;
    // The unit each level hires, if any.
    const char* unitItem = nullptr;
};

struct Ship {
    const char* id;
    std::vector<Upgrade> upgrades;
};

// In build order, as the content lists them.
const std::vector<Ship>& Ships() {
    static const std::vector<Ship> ships{
        {"Mothership",
         {{"MothershipExtractors", 20, "orbiting-attackers"},
          {"MothershipExtractorDamage", 10},
          {"MothershipExtractorRate", 5},
          {"MothershipPebbleSplit", 5},
          {"MothershipSplitDepth", 3}}},
        {"RocketHubBuilding",
         {{"RocketHubEngineers", 10, "rocket-hub-engineer"},
          {"RocketHubDamage", 10},
          {"RocketHubRate", 5},
          {"RocketHubAftershock", 10},
          {"RocketHubShrapnel", 10}}},
        {"KineticStrikerBuilding",
         {{"KineticStrikerReloaders", 10, "kinetic-striker-reloader"},
          {"KineticStrikerDamage", 10},
          {"KineticStrikerPower", 5},
          {"KineticStrikerReload", 5},
          {"KineticStrikerSwiftRods", 5}}},
        {"DroneHubBuilding",
         {{"DroneHubDrones", 20, "attacker-drones"},
          {"DroneHubAnomalyDamage", 10},
          {"DroneHubAnomalySpawns", 3},
          {"DroneHubCooldown", 5},
          {"DroneHubLingering", 5}}},
        {"AsteroidDrillBuilding",
         {{"AsteroidDrillDrillers", 10, "asteroid-drill-driller"},
          {"AsteroidDrillDamage", 10},
          {"AsteroidDrillTicks", 3},
          {"AsteroidDrillCooldown", 5},
          {"AsteroidDrillQuickRuns", 5}}},
        {"Researchship",
         {{"ResearchshipResearchers", 10, "researchers"},
          {"ResearchshipOperators", 10, "operators"},
          {"ResearchshipKnowledge", 10},
          {"ResearchshipFuseStudy", 5}}},
        {"SolarMirrorBuilding",
         {{"SolarMirrorGlaziers", 10, "solar-mirror-glazier"},
          {"SolarMirrorDamage", 10},
          {"SolarMirrorAttacks", 3},
          {"SolarMirrorCooldown", 5}}},
        {"SanctuaryBuilding",
         {{"SanctuaryPreachers", 10, "sanctuary-preacher"}, {"SanctuaryEnergy", 10}, {"SanctuaryKnowledge", 10}}},
        {"LaserBuilding",
         {{"LaserGunners", 10, "laser-gunner"}, {"LaserDamage", 10}, {"LaserAttacks", 3}, {"LaserCooldown", 10}}},
        {"AntiMatterReactorBuilding",
         {{"AntiMatterReactorTechnicians", 10, "anti-matter-reactor-technician"},
          {"AntiMatterReactorDamage", 10},
          {"AntiMatterReactorAttacks", 3},
          {"AntiMatterReactorChain", 5},
          {"AntiMatterReactorCooldown", 10}}},
    };
    return ships;
}

GameSaveData Started(int32_t sessions, double playtimeSeconds) {
    GameSaveData root;
    root.CreateIfNull(Noon);
    MetaSaveData& meta = *root.metaSaveData;
    meta.sdkUserId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    meta.sessionCount = sessions;
    meta.firstSessionTimestamp = DateTimeOffset::FromUtc(Noon.UtcDateTime() - TimeSpan::FromDays(20));
    meta.lastSaveTimestamp = Noon;
    meta.firstSessionAppVersion = "1.0.0";
    meta.lastSaveAppVersion = "1.0.0";
    meta.totalPlaytimeSeconds = playtimeSeconds;
    return root;
}

// An upgrade level above every upgrade's last.
constexpr int32_t MaxedOut = 1000;

// Builds a ship at a tier and prestige level with each of its upgrades at `upgradeLevel` (capped at its last).
void Build(GameSaveData& root, const Ship& ship, int32_t tier, int32_t prestigeLevel, int32_t upgradeLevel) {
    root.levelSaveData->buildingTiers[ship.id] = tier;
    root.levelSaveData->buildingPrestigeLevels[ship.id] = prestigeLevel;
    for (const Upgrade& upgrade : ship.upgrades) {
        const int32_t level = std::min(upgradeLevel, upgrade.maxLevel);
        root.levelUpgradesSaveData->levelsPerId[upgrade.id] = level;
        if (upgrade.unitItem && level > 0) {
            root.inventorySaveData->intStackableItemAmounts[upgrade.unitItem] = level;
            root.inventorySaveData->hasOwnedItem[upgrade.unitItem] = true;
        }
    }
}

void Hold(GameSaveData& root, BigDouble shards, int32_t hardCurrency) {
    inventory::InventorySaveData& items = *root.inventorySaveData;
    items.bigNumberStackableItemAmounts["shards"] = ToSaveableBigNumber(shards);
    items.intStackableItemAmounts["hard-currency"] = hardCurrency;
    items.hasOwnedItem["shards"] = true;
    items.hasOwnedItem["hard-currency"] = true;
}

// Five ships built, the first ones a few tiers up.
GameSaveData MidGame() {
    GameSaveData root = Started(12, 4.0 * 3600);
    root.levelSaveData->level = 14;
    root.levelSaveData->morvantisHealth = SaveableBigDouble{.mantissa = 2.5, .exponent = 5};
    const int32_t tiers[] = {5, 4, 3, 2, 1};
    for (size_t i = 0; i < 5; ++i) Build(root, Ships()[i], tiers[i], 1, tiers[i] + 1);
    Hold(root, BigDouble(3.2, 5), 140);
    root.idleIncomeSaveData->lastStoredDps = BigDouble(1.8, 3);
    return root;
}

// All ten ships at high tiers with their upgrades bought out; the Mothership and the Rocket Hub stand at their
// last tier with every upgrade at its last level, so either can prestige.
GameSaveData LateGame() {
    GameSaveData root = Started(60, 40.0 * 3600);
    root.levelSaveData->level = 36;
    root.levelSaveData->morvantisHealth = SaveableBigDouble{.mantissa = 3.1, .exponent = 7};
    root.levelSaveData->selectedSanctuaryUpgradeId = "SanctuaryBoostExtractors";
    for (size_t i = 0; i < Ships().size(); ++i) {
        const int32_t tier = i < 2 ? 9 : 9 - static_cast<int32_t>(i) / 4;
        Build(root, Ships()[i], tier, i == 1 ? 2 : 1, i < 2 ? MaxedOut : 7);
    }
    Hold(root, BigDouble(4.0, 15), 900);
    root.idleIncomeSaveData->lastStoredDps = BigDouble(6.5, 6);
    return root;
}

// The late game at the last prestige level of the Mothership and the Drone Hub: their runs have hired a hundred
// extractors and launched a hundred drones in all.
GameSaveData EndGame() {
    GameSaveData root = LateGame();
    root.metaSaveData->sessionCount = 140;
    root.metaSaveData->totalPlaytimeSeconds = 120.0 * 3600;
    for (const char* ship : {"Mothership", "DroneHubBuilding"}) root.levelSaveData->buildingPrestigeLevels[ship] = 3;
    auto& units = root.inventorySaveData->intStackableItemAmounts;
    units["orbiting-attackers"] = 100;
    units["attacker-drones"] = 100;
    return root;
}

// The mid game after its first prestiges: four singularity to spend on talents, none of them unlocked yet.
GameSaveData TalentsGame() {
    GameSaveData root = MidGame();
    root.inventorySaveData->intStackableItemAmounts["singularity"] = 4;
    root.inventorySaveData->hasOwnedItem["singularity"] = true;
    return root;
}

// A young game that has found its first gems: only the Mothership built, so that every recruit brings its
// commander, with gems for six recruits and hero xp for four of his levels.
GameSaveData HeroesGame() {
    GameSaveData root = Started(4, 1.0 * 3600);
    root.levelSaveData->level = 6;
    root.levelSaveData->morvantisHealth = SaveableBigDouble{.mantissa = 4.0, .exponent = 3};
    Build(root, Ships()[0], 1, 1, 1);
    Hold(root, BigDouble(1.2, 3), 180);
    root.inventorySaveData->intStackableItemAmounts["hero-xp"] = 100;
    root.inventorySaveData->hasOwnedItem["hero-xp"] = true;
    root.idleIncomeSaveData->lastStoredDps = BigDouble(40);
    return root;
}

// The same young game before any gem was ever held: the heroes are still locked away.
GameSaveData NoGemsGame() {
    GameSaveData root = HeroesGame();
    root.inventorySaveData->intStackableItemAmounts.erase("hard-currency");
    root.inventorySaveData->hasOwnedItem.erase("hard-currency");
    return root;
}

// The young game just past the tutorial with its first gems: enough for one exchange offer and not for a second.
GameSaveData FirstGemsGame() {
    GameSaveData root = NoGemsGame();
    Hold(root, BigDouble(1.2, 3), 40);
    return root;
}

saving::Bytes ReadFixture(const std::string& name) {
    std::ifstream file(std::string(PX_SAVE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(LateGameSavesTest, StoredSavesAreTheRecordsTheyWereWrittenFrom) {
    const bool update = std::getenv("PX_UPDATE_SAVE_FIXTURES") != nullptr;
    for (const auto& [name, record] : {std::pair{"mid-game.save", MidGame()}, std::pair{"late-game.save", LateGame()},
                                       std::pair{"end-game.save", EndGame()}, std::pair{"talents.save", TalentsGame()},
                                       std::pair{"heroes.save", HeroesGame()}, std::pair{"no-gems.save", NoGemsGame()},
                                       std::pair{"first-gems.save", FirstGemsGame()}}) {
        SCOPED_TRACE(name);
        if (update) {
            const saving::Bytes bytes = saving::Encode(record);
            std::ofstream(std::string(PX_SAVE_FIXTURES_DIR) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        const saving::Bytes stored = ReadFixture(name);
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored, saving::Encode(record));
    }
}

}  // namespace
}  // namespace px::game_save
