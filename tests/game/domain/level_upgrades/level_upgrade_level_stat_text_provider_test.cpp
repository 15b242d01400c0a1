/*
 * Checks the text shown beside an upgrade: the current estimate or held amount, followed by a
 * coloured gain for the next level. Tests register stats and upgrades first, then add ships, which
 * build the upgrades, and only then ask for a text, because the provider is created on first use.
 * Upgrades change the shared stats or the inventory, and the provider turns those into text. A
 * change becomes visible after a runtime frame, so tests advance one before reading again.
 */
#include "game/domain/level_upgrades/level_upgrade_level_stat_text_provider.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"
#include "game/domain/ships/passive_buildings.h"

namespace px::level_upgrades {
namespace {

using battle_testing::BattleRuntime;
using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;
using processing_pipelines::ProcessingPipelineStatProperty;

template <typename T>
struct StatUnderTest {
    std::shared_ptr<ProcessingPipelineStat<T>> stat = std::make_shared<ProcessingPipelineStat<T>>();
    std::shared_ptr<ProcessingPipelineStatProperty<T>> property;
};

// A kinetic striker (damage 10, attack 1.5 s, reload 0.5 s: 25 a second) and a mothership (5 extractors of 3
// damage at 2 ticks a second: 30 a second), each with the upgrades a test gives it, and a research ship whose
// "Researchers1" awards one "researchers" a level. Ship prestige row n multiplies upgrade values by n.
class StatTextTest : public ::testing::Test {
protected:
    StatTextTest() {
        AddStat<BigDouble>("KineticStrikerDamage", BigDouble(10));
        AddStat<float>("KineticStrikerAttackDuration", 1.5f);
        AddStat<float>("KineticStrikerReloadTime", 0.5f);
        AddStat<BigDouble>("OrbitingAttackerDamage", BigDouble(3));
        AddStat<float>("OrbitingAttackerTicksPerSecond", 2.0f);
        inventory_->Add("orbiting-attackers", int32_t{5});
    }

    template <typename T>
    void AddStat(const std::string& id, T base) {
        // One stat object goes into both maps: upgrades put their modifiers on it, and the
        // property adds the base value for reading. emplace keeps an existing entry, so calling
        // this again for the same id changes nothing.
        auto stat = std::make_shared<ProcessingPipelineStat<T>>();
        stats_.emplace(id, stat);
        properties_.emplace(id, std::make_shared<ProcessingPipelineStatProperty<T>>(id, stat, base));
    }

    // Level n of `values` puts that value onto the stat (entry 0 is level 1).
    void AddStatUpgrade(const std::string& id, const std::string& stat, std::vector<double> values, int32_t level = 0,
                        bool excluded = false) {
        // Only registers the config and the starting level; AddShip builds the upgrade later.
        // Until then a test can still alter the config through statConfigs_.
        auto config = std::make_shared<ProcessingPipelineLevelUpgradeConfig>();
        config->id = id;
        config->isExcludedFromPrestige = excluded;
        // Levels and costs each get an empty entry 0, so that level n sits at index n. The costs
        // stay empty because the tests call LevelUp directly.
        config->levels.emplace_back();
        config->levelUpCosts.emplace_back();
        for (double value : values) {
            config->levels.push_back({{{stat, BigDouble(value), Mode::Add}}});
            config->levelUpCosts.emplace_back();
        }
        statConfigs_.push_back(config);
        pending_.push_back({id, level});
    }

    // Registers a ship together with its upgrades. The ship object is a DroneHubBuilding whatever
    // config it is given, so the config type alone decides which damage formula applies. Stat
    // upgrades must be registered beforehand, since Build turns an unknown id into an item
    // upgrade.
    void AddShip(std::shared_ptr<ships::BuildingConfig> config, std::vector<std::string> upgradeIds,
                 int32_t prestigeLevel = 1) {
        config->levelUpgradeIds = upgradeIds;
        for (int i = 0; i < 3; ++i) config->tierUpShardCosts.emplace_back("shards", BigDouble(10));
        const prestige::PrestigeBuildingConfig table{
            config->id, {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(1), BigDouble(1)}, {BigDouble(1), BigDouble(1)}}};
        std::vector<LevelUpgradePtr> owned;
        for (const std::string& id : upgradeIds) owned.push_back(Build(id));
        auto ship = std::make_shared<ships::DroneHubBuilding>(config, table, inventory_, owned, 1, prestigeLevel);
        for (const LevelUpgradePtr& upgrade : owned) {
            auto& base = dynamic_cast<LevelUpgrade&>(*upgrade);
            // The prestige level is bound before Initialize, so the upgrade already knows its
            // prestige row when it starts up.
            base.BindShipPrestigeLevel(ship->PrestigeLevel());
            base.Initialize();
        }
        buildings_.TryAdd(config->id, ship);
    }

    // Builds the upgrade for an id at its registered level, or at 0 if none was registered. A
    // matching stat config makes a stat upgrade; otherwise an item upgrade with five levels is
    // made.
    LevelUpgradePtr Build(const std::string& id) {
        int32_t level = 0;
        for (const auto& [pendingId, pendingLevel] : pending_)
            if (pendingId == id) level = pendingLevel;
        // Row 1 leaves upgrade values unchanged and row 2 multiplies them by 4. The address is
        // handed to the upgrade, which works because a deque does not move its elements when it
        // grows at the end; a vector could.
        const prestige::PrestigeLevelUpgradeConfig* table = &prestigeTables_.emplace_back(
            prestige::PrestigeLevelUpgradeConfig{id, {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(1), BigDouble(4)}}});
        LevelUpgradePtr upgrade;
        for (const auto& config : statConfigs_) {
            if (config->id == id) {
                upgrade = std::make_shared<ProcessingPipelineLevelUpgrade>(
                    config, table, inventory_, stats_, std::make_shared<ProcessingPipelineStat<BigDouble>>(), level);
            }
        }
        if (!upgrade) {
            auto config = std::make_shared<AwardItemLevelUpgradeConfig>();
            config->id = id;
            for (int i = 0; i <= 5; ++i) {
                config->levelUpCosts.emplace_back();
                // Each level from 1 to 5 awards one researcher, and entry 0 awards none.
                config->levels.push_back(
                    {inventory::SerializableInventoryItemCollection({}, {{"researchers", i == 0 ? 0 : 1}}, {}, {})});
            }
            upgrade = std::make_shared<AwardItemLevelUpgrade>(config, table, inventory_, level);
        }
        upgrades_.emplace(id, upgrade);
        return upgrade;
    }

    // Creates the provider on the first call and reuses it afterwards. The prestige tables are
    // copied into it at that moment, so ships have to be added before the first text is requested.
    LevelUpgradeLevelStatTextProvider& Provider() {
        if (!provider_) {
            auto controller = std::make_shared<LevelUpgradeLevelController>(inventory_, buildings_, upgrades_);
            provider_ = std::make_unique<LevelUpgradeLevelStatTextProvider>(
                stats_, upgrades_, buildings_, properties_, controller, inventory_,
                prestige::PrestigeConfig({}, {prestigeTables_.begin(), prestigeTables_.end()}), crashReporter_);
        }
        return *provider_;
    }

    std::string Text(const std::string& id) { return Provider().GetCurrentValueStatText(id).Value(); }

    // The expected suffix for a gain, including the space that separates it from the current
    // value.
    static std::string Bonus(const std::string& amount) { return " <color=#ED849E>+" + amount + "</color>"; }

    BattleRuntime runtime_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    StatsById stats_;
    StatPropertiesById properties_;
    std::vector<std::shared_ptr<ProcessingPipelineLevelUpgradeConfig>> statConfigs_;
    std::vector<std::pair<std::string, int32_t>> pending_;
    // The upgrades keep pointers into it.
    std::deque<prestige::PrestigeLevelUpgradeConfig> prestigeTables_;
    UpgradesById upgrades_;
    ships::BuildingsById buildings_;
    std::shared_ptr<battle_testing::RecordingCrashReporter> crashReporter_ =
        std::make_shared<battle_testing::RecordingCrashReporter>();
    // Declared last and so destroyed first, while the upgrades, ships and stats it was built from
    // still exist.
    std::unique_ptr<LevelUpgradeLevelStatTextProvider> provider_;
};

// The config type selects the formula 5 * damage / (attack + reload), which with the fixture's
// durations is 2.5 times the damage.
std::shared_ptr<ships::BuildingConfig> Striker() {
    auto config = std::make_shared<ships::KineticStrikerBuildingConfig>();
    config->id = "KineticStrikerBuilding";
    return config;
}

std::shared_ptr<ships::BuildingConfig> Mothership() {
    auto config = std::make_shared<ships::MissionControlConfig>();
    config->id = "Mothership";
    return config;
}

TEST_F(StatTextTest, StatTextShowsTheShipsEstimateAndTheNextLevelsGainUntilTheTop) {
    AddStatUpgrade("StrikerDamage1", "KineticStrikerDamage", {10, 20, 30});
    AddShip(Striker(), {"StrikerDamage1"});
    const rx::ReadOnlyProperty<std::string>& text = Provider().GetCurrentValueStatText("StrikerDamage1");
    // 10 damage gives 25; level 1 would raise the damage to 20 and the estimate to 50, a gain of
    // 25.
    EXPECT_EQ(text.Value(), "25 dmg/s" + Bonus("25")) << "level 0 describes the gain of reaching level 1";
    // The same property is returned each time, so a view can hold on to it.
    EXPECT_EQ(&Provider().GetCurrentValueStatText("StrikerDamage1"), &text);

    upgrades_.at("StrikerDamage1")->LevelUp();
    EXPECT_EQ(text.Value(), "25 dmg/s" + Bonus("25")) << "rebuilt at the next update, not at once";
    runtime_.Frame(1.0f / 60);
    // Levels replace each other instead of adding up: 10 + 10 gives 50 now, and 10 + 20 would give
    // 75.
    EXPECT_EQ(text.Value(), "50 dmg/s" + Bonus("25")) << "level 1 (20 damage) reverted, level 2 (30) applied";

    upgrades_.at("StrikerDamage1")->LevelUp();
    upgrades_.at("StrikerDamage1")->LevelUp();
    runtime_.Frame(1.0f / 60);
    // 10 + 30 damage at level 3 gives 100, and with no further level the gain is left out
    // altogether.
    EXPECT_EQ(text.Value(), "100 dmg/s") << "the top level shows only the estimate";
}

TEST_F(StatTextTest, TheTapUpgradeReadsPerTapAndCountsInTheFormulaRefreshTheEstimate) {
    AddStatUpgrade("TapDamage1", "OrbitingAttackerDamage", {1, 2});
    AddShip(Mothership(), {"TapDamage1"});
    const rx::ReadOnlyProperty<std::string>& text = Provider().GetCurrentValueStatText("TapDamage1");
    // 5 * 3 * 2 = 30 now and 5 * 4 * 2 = 40 at level 1.
    EXPECT_EQ(text.Value(), "30 dmg/tap" + Bonus("10"));

    // No stat or level changes here, only a count the formula reads. With 10 attackers the
    // estimate is 60 and level 1 would make it 80.
    inventory_->Add("orbiting-attackers", int32_t{5});
    runtime_.Frame(1.0f / 60);
    EXPECT_EQ(text.Value(), "60 dmg/tap" + Bonus("20"));
}

TEST_F(StatTextTest, AfterAPrestigeLevelZeroRevertsTheCarriedOverTopLevel) {
    // Carried over: the top level's 30 at prestige row 1 (x1); next: level 1's 10 at prestige row 2 (x4).
    AddStatUpgrade("StrikerDamage1", "KineticStrikerDamage", {10, 20, 30});
    AddShip(Striker(), {"StrikerDamage1"}, /*prestigeLevel=*/2);
    // Now (10 + 30) * 2.5 = 100. Level 1 would swap the 30 for 10 * 4 = 40, giving 125. Without
    // taking the carried-over 30 off first, the gain would come out as 100.
    EXPECT_EQ(Text("StrikerDamage1"), "100 dmg/s" + Bonus("25"));
}

TEST_F(StatTextTest, ItemTextShowsTheHeldAmountAndRefreshesOnlyOnAdditionsOrLevels) {
    auto research = std::make_shared<ships::ResearchBuildingConfig>();
    research->id = "Researchship";
    pending_.push_back({"Researchers1", 2});
    AddShip(research, {"Researchers1"});
    // Starting at level 2 awards nothing by itself, so the two researchers are added by hand.
    inventory_->Add("researchers", int32_t{2});
    const rx::ReadOnlyProperty<std::string>& text = Provider().GetCurrentValueStatText("Researchers1");
    EXPECT_EQ(text.Value(), "2" + Bonus("1"));

    ASSERT_TRUE(inventory_->TryRemove("researchers", int32_t{1}));
    runtime_.Frame(1.0f / 60);
    // One researcher is left, but the text keeps the old amount until something is added or a
    // level gained.
    EXPECT_EQ(text.Value(), "2" + Bonus("1")) << "spending does not refresh";
    inventory_->Add("researchers", int32_t{3});
    runtime_.Frame(1.0f / 60);
    // 2 - 1 + 3 = 4, so the refresh reads the amount actually held and not the sum of additions.
    EXPECT_EQ(text.Value(), "4" + Bonus("1"));

    for (int i = 0; i < 3; ++i) upgrades_.at("Researchers1")->LevelUp();
    runtime_.Frame(1.0f / 60);
    // Three level-ups reach level 5 and award one researcher each: 4 + 3 = 7.
    EXPECT_EQ(text.Value(), "7") << "at the top the held amount alone";
    // The whole run must also pass without a non-fatal report.
    EXPECT_TRUE(crashReporter_->nonFatals.empty());
}

template <class E>
std::string ErrorOf(auto f) {
    try {
        f();
    } catch (const E& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(StatTextTest, ConfigurationFaultsThrow) {
    AddStatUpgrade("Shrink1", "KineticStrikerDamage", {10, 5});
    AddStatUpgrade("Twice1", "KineticStrikerDamage", {10});
    // Index 1 is level 1, the level whose gain is described at level 0. This has to happen before
    // AddShip builds the upgrade.
    statConfigs_.back()->levels[1].modifiers.push_back({"KineticStrikerDamage", BigDouble(1), Mode::Add});
    AddShip(Striker(), {"Shrink1", "Twice1"});

    EXPECT_EQ(ErrorOf<std::invalid_argument>([&] { Text("Nope"); }), "levelUpgradeId: Level upgrade not found: Nope");
    EXPECT_EQ(ErrorOf<std::logic_error>([&] { Text("Twice1"); }),
              "Twice1 Only single modifiers are supported in description generation! Modifiers count: 2");
    // Level 1 gives 20 damage and an estimate of 50, but level 2 would drop to 15 damage and 37.5.
    // A loss is reported as an error, not shown as a negative gain.
    upgrades_.at("Shrink1")->LevelUp();
    EXPECT_EQ(ErrorOf<std::logic_error>([&] { Text("Shrink1"); }),
              "DPS delta is not positive for Shrink1 new Dps : 37.5 current Dps: 50");
}

TEST_F(StatTextTest, AZeroGainIsNoFaultWhereTheShownEstimateRoundsItsDurationsInFloats) {
    // 0.2f + 0.3f rounds down to 0.5f, so the shown estimate lies a little above the exact one.
    properties_.erase("KineticStrikerAttackDuration");
    // The old entries must leave both maps, because AddStat does not overwrite an existing id.
    properties_.erase("KineticStrikerReloadTime");
    stats_.erase("KineticStrikerAttackDuration");
    stats_.erase("KineticStrikerReloadTime");
    AddStat<float>("KineticStrikerAttackDuration", 0.2f);
    AddStat<float>("KineticStrikerReloadTime", 0.3f);
    // Levels 1 and 2 add the same 10, so the true gain is zero. At 20 damage the shown estimate is
    // 100 / 0.5 = 200 and the exact one about 199.999994; that tiny negative difference must read
    // as +0 and not throw as a real loss does.
    AddStatUpgrade("StrikerDamage1", "KineticStrikerDamage", {10, 10}, /*level=*/1);
    AddShip(Striker(), {"StrikerDamage1"});
    EXPECT_TRUE(Text("StrikerDamage1").ends_with(Bonus("0")));
}

TEST_F(StatTextTest, AShipWithoutDamageHasNoEstimate) {
    auto research = std::make_shared<ships::ResearchBuildingConfig>();
    research->id = "Researchship";
    // The upgrade changes a damage stat, but the estimate goes by the ship, and a research ship
    // has no formula.
    AddStatUpgrade("Lab1", "KineticStrikerDamage", {1});
    AddShip(research, {"Lab1"});
    EXPECT_THROW(Text("Lab1"), std::out_of_range);
}

}  // namespace
}  // namespace px::level_upgrades
