/*
 * Checks that save data controllers copy live game state into the records they are given, by
 * building each controller over a record the test also holds, changing the game side and reading
 * the record back. No file is written: the shared record is the result. Where announcements are
 * counted, the subscription is made after construction and before Initialize, so the count
 * includes what initialization announces and leaves out the constructor.
 */
#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"
#include "game/domain/game_save/idle_income_save_data_controller.h"
#include "game/domain/game_save/level_save_data_controller.h"
#include "game/domain/game_save/level_upgrades_save_data_controller.h"

namespace px::game_save {
namespace {

// An upgrade whose one moving part is its level: LevelUp raises the property by one, with no cost
// or limit, and observers of the property learn of it there.
class FakeUpgrade final : public level_upgrades::ILevelUpgrade {
public:
    explicit FakeUpgrade(std::string id) { config_.id = std::move(id); }
    struct UpgradeConfig final : level_upgrades::LevelUpgradeConfig {};
    const level_upgrades::LevelUpgradeConfig& Config() const override { return config_; }
    const prestige::PrestigeLevelUpgradeConfig* PrestigeConfig() const override { return nullptr; }
    const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const override { return level; }
    std::span<const inventory::InventoryItem> GetCostForLevel(int32_t) override { return {}; }
    void LevelUp() override { level.Set(level.Value() + 1); }

    UpgradeConfig config_;
    // Starts at 4 rather than 0, so a 4 found in the record must have been copied from here and
    // cannot be a default.
    rx::Property<int32_t> level{4};
};

// A ship that a test drives by setting its public properties; the Try methods refuse and change
// nothing. IsUnlocked and CanPrestige read one property, and the two costs share another, so
// neither pair can be set apart.
class FakeShip final : public ships::IBuilding {
public:
    const ships::BuildingConfig& Config() const override { return *config; }
    const prestige::PrestigeBuildingConfig& PrestigeConfig() const override { return prestigeConfig; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return unlocked; }
    const rx::ReadOnlyProperty<int32_t>& Tier() const override { return tier; }
    std::span<const inventory::InventoryItem> UnlockCost() const override { return {}; }
    std::span<const ships::LevelUpgradePtr> Upgrades() const override { return {}; }
    const rx::ReadOnlyProperty<int32_t>& PrestigeLevel() const override { return prestige; }
    const rx::ReadOnlyProperty<bool>& CanPrestige() const override { return unlocked; }
    const rx::ReadOnlyProperty<ships::ItemList>& TierUpCost() const override { return cost; }
    const rx::ReadOnlyProperty<ships::ItemList>& PrestigeCost() const override { return cost; }
    bool TryTierUp() override { return false; }
    bool TryUnlock() override { return false; }
    ships::PrestigeResult TryPrestige() override { return ships::PrestigeResult::CantAfford; }

    std::shared_ptr<const ships::BuildingConfig> config;
    prestige::PrestigeBuildingConfig prestigeConfig{"", {}};
    rx::Property<bool> unlocked{true};
    rx::Property<int32_t> tier{2};
    rx::Property<int32_t> prestige{1};
    rx::Property<ships::ItemList> cost{{}};
};

class FakeLevels final : public levels::ILevelController {
public:
    std::span<const levels::LevelConfig> LevelConfigs() const override { return {}; }
    rx::Observable<rx::Unit> OnLevelStarted() const override { return {}; }
    rx::Observable<rx::Unit> OnLevelCompleted() const override { return {}; }
    const rx::ReadOnlyProperty<int>& CurrentLevel() const override { return level; }
    const rx::ReadOnlyProperty<levels::LevelConfig>& CurrentLevelConfig() const override { return config; }
    // Moves the number and raises nothing through OnLevelCompleted, so a record that keeps up has
    // followed CurrentLevel.
    void CompleteLevel() override { level.Set(level.Value() + 1); }

    rx::Property<int> level{3};
    rx::Property<levels::LevelConfig> config{{}};
};

TEST(LevelUpgradesSaveDataControllerTest, EveryUpgradeHasItsLevelFromConstructionOn) {
    auto record = std::make_shared<level_upgrades::LevelUpgradesSaveData>();
    auto upgrade = std::make_shared<FakeUpgrade>("laser-damage");
    LevelUpgradesSaveDataController controller(record, {upgrade});
    EXPECT_EQ(record->levelsPerId.at("laser-damage"), 4);
    int changes = 0;
    const rx::Subscription counted = controller.OnSaveDataChangedAsObservable().Subscribe([&] { ++changes; });
    controller.Initialize();
    upgrade->LevelUp();
    EXPECT_EQ(record->levelsPerId.at("laser-damage"), 5);
    // Initialize and the single level-up give two announcements between them.
    EXPECT_EQ(changes, 2);
    controller.Dispose();
    upgrade->LevelUp();
    // The upgrade now stands at 6; the record keeping 5 shows that Dispose ended the mirroring.
    EXPECT_EQ(record->levelsPerId.at("laser-damage"), 5);
}

TEST(IdleIncomeSaveDataControllerTest, LeavesTheTrackersRecordAloneAndAnnouncesOnlyItsInitialization) {
    const DateTimeOffset sampled = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12));
    auto record = std::make_shared<idle_income::IdleIncomeSaveData>(
        idle_income::IdleIncomeSaveData{.lastStoredDps = BigDouble(250.0), .lastTrackedTimestamp = sampled});
    // The first argument is null, so Initialize, Dispose and Save must get by without it here.
    IdleIncomeSaveDataController controller(nullptr, record);
    int changes = 0;
    const rx::Subscription counted = controller.OnSaveDataChangedAsObservable().Subscribe([&] { ++changes; });
    controller.Initialize();
    EXPECT_EQ(changes, 1);
    controller.Dispose();
    controller.Save();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(*record,
              (idle_income::IdleIncomeSaveData{.lastStoredDps = BigDouble(250.0), .lastTrackedTimestamp = sampled}));
}

TEST(LevelSaveDataControllerTest, MirrorsLevelHealthAndEveryShipIncludingOnesTheFileLacked) {
    auto record = std::make_shared<levels::LevelSaveData>();
    // The buildings below have no such ship; its stored tier must survive the mirroring, while
    // LaserBuilding, which the record lacks, is added beside it with tier 2.
    record->buildingTiers["Mothership"] = 2;
    auto ship = std::make_shared<FakeShip>();
    auto target = std::make_shared<battle_testing::FakeTarget>();
    target->health.Set(BigDouble(7.5, 3));
    auto levelController = std::make_shared<FakeLevels>();
    ships::BuildingsById buildings;
    buildings.TryAdd("LaserBuilding", ship);
    LevelSaveDataController controller(record, buildings, target, levelController);
    controller.Initialize();

    EXPECT_EQ(record->level, 3);
    EXPECT_EQ(ToBigNumber(record->morvantisHealth), BigDouble(7.5, 3));
    EXPECT_EQ(record->buildingTiers, (std::map<std::string, int32_t>{{"LaserBuilding", 2}, {"Mothership", 2}}));
    EXPECT_EQ(record->buildingPrestigeLevels.at("LaserBuilding"), 1);

    // Initialize is not called again, so the record has to follow both properties by itself.
    ship->tier.Set(3);
    levelController->CompleteLevel();
    EXPECT_EQ(record->buildingTiers.at("LaserBuilding"), 3);
    EXPECT_EQ(record->level, 4);
}

}  // namespace
}  // namespace px::game_save
