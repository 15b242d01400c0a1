/*
 * Checks the life of a ship from unlock through tier-ups to prestige, with the shard balance as
 * proof of what was charged. Ship creates a building from saved values, Earn adds shards to the
 * inventory that the ships of one test share, and NextFrame runs the update at which CanPrestige
 * is sampled. The Try methods act at once and judge the current state themselves, so the flag can
 * lag behind what they would answer. A refused attempt leaves the shards untouched.
 */
#include "game/domain/ships/building.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "core/tasks/scheduler.h"

namespace px::ships {
namespace {

struct FakeUpgradeConfig final : level_upgrades::LevelUpgradeConfig {};

class FakeUpgrade final : public level_upgrades::ILevelUpgrade {
public:
    // One entry per level including level 0, so the last index is the top level: maxLevel 1 gives
    // two entries.
    explicit FakeUpgrade(int32_t maxLevel) { config_.levelUpCosts.resize(static_cast<size_t>(maxLevel) + 1); }

    const level_upgrades::LevelUpgradeConfig& Config() const override { return config_; }
    const prestige::PrestigeLevelUpgradeConfig* PrestigeConfig() const override { return nullptr; }
    const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const override { return level_; }
    std::span<const inventory::InventoryItem> GetCostForLevel(int32_t) override { return {}; }
    // Neither charges nor stops at the top level; a test must call it just as often as it needs.
    void LevelUp() override { level_.Set(level_.Value() + 1); }

private:
    FakeUpgradeConfig config_;
    rx::Property<int32_t> level_{0};
};

BigDouble Shards(const inventory::IInventoryItemCollection& inventory) {
    auto stack = inventory.GetStackableItem<BigDouble>("shards");
    // No stack exists until shards are first added, and that reads as zero.
    return stack ? stack->Amount() : BigDouble::Zero();
}

// Tier-up prices 100, 250, 600 (MaxTier 3), unlock price 1000, prestige rows 0..3 (MaxPrestigeLevel 3) with
// shard cost multipliers 0, 1, 10, 100.
class BuildingTest : public testing::Test {
protected:
    BuildingTest() {
        auto config = std::make_shared<MissionControlConfig>();
        config->id = "Mothership";
        config->shardUnlockCost = {"shards", BigDouble(1000)};
        // Entry 0 is a placeholder that keeps the index equal to the tier it leads to.
        for (double cost : {0.0, 100.0, 250.0, 600.0}) config->tierUpShardCosts.emplace_back("shards", BigDouble(cost));
        config_ = std::move(config);
        for (double multiplier : {0.0, 1.0, 10.0, 100.0}) {
            // The factor 0 of row 0 makes any price computed from it zero, so a ship that wrongly
            // used this row would pay nothing.
            table_.levelConfigs.push_back({BigDouble(multiplier), BigDouble(multiplier)});
        }
    }

    std::unique_ptr<Building> Ship(int32_t savedTier, int32_t savedPrestigeLevel,
                                   std::vector<LevelUpgradePtr> upgrades = {}) {
        return std::make_unique<Building>(config_, table_, inventory_, std::move(upgrades), savedTier,
                                          savedPrestigeLevel);
    }
    void Earn(double shards) { inventory_->Add("shards", BigDouble(shards)); }
    void NextFrame() {
        // The frame number goes up before each update, so no two updates share one.
        scheduler_.BeginFrame({.frameCount = ++frame_, .deltaTime = 1.0f / 60, .unscaledDeltaTime = 1.0f / 60});
        scheduler_.RunPoint(tasks::FramePoint::Update);
    }

    tasks::Scheduler scheduler_;
    RuntimeScope runtime_{{.scheduler = &scheduler_}};
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<const BuildingConfig> config_;
    prestige::PrestigeBuildingConfig table_{"Mothership", {}};
    int64_t frame_ = 0;
};

TEST_F(BuildingTest, UnlockPaysOnceAndStartsAtTierAndPrestigeLevelOne) {
    auto ship = Ship(0, 0);
    EXPECT_FALSE(ship->IsUnlocked().Value());
    EXPECT_EQ(ship->Tier().Value(), 0);
    EXPECT_EQ(ship->PrestigeLevel().Value(), 0);

    Earn(999);
    EXPECT_FALSE(ship->TryUnlock());
    EXPECT_FALSE(ship->IsUnlocked().Value());
    EXPECT_EQ(Shards(*inventory_), BigDouble(999));

    // 999 + 1001 = 2000, so 1000 are left after paying. That would cover a second unlock, which
    // shows that the refusal below comes from the ship's state and not from its price.
    Earn(1001);
    EXPECT_TRUE(ship->TryUnlock());
    EXPECT_TRUE(ship->IsUnlocked().Value());
    EXPECT_EQ(ship->Tier().Value(), 1);
    EXPECT_EQ(ship->PrestigeLevel().Value(), 1);
    EXPECT_EQ(Shards(*inventory_), BigDouble(1000));

    EXPECT_FALSE(ship->TryUnlock());  // already unlocked: nothing is charged twice
    EXPECT_EQ(Shards(*inventory_), BigDouble(1000));
}

TEST_F(BuildingTest, TierUpChargesTheNextEntryTimesTheCurrentPrestigeRow) {
    auto ship = Ship(1, 2);
    // Going from tier 1 to 2 costs entry 2 times row 2: 250 * 10 = 2500.
    const ItemList expected{inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(2500))};
    EXPECT_EQ(ship->TierUpCost().Value(), expected);

    Earn(2499);
    EXPECT_FALSE(ship->TryTierUp());
    EXPECT_EQ(ship->Tier().Value(), 1);
    // Brings the balance to 8500, exactly 2500 for tier 2 plus 600 * 10 = 6000 for tier 3.
    Earn(1 + 6000);
    EXPECT_TRUE(ship->TryTierUp());
    EXPECT_TRUE(ship->TryTierUp());
    EXPECT_EQ(ship->Tier().Value(), 3);
    EXPECT_EQ(Shards(*inventory_), BigDouble(0));

    // At the top tier an empty cost means there is nothing to buy, not that the next tier is free;
    // trying anyway throws.
    EXPECT_TRUE(ship->TierUpCost().Value().empty());
    try {
        ship->TryTierUp();
        FAIL() << "expected a logic error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't tier up. Ship is at max tier already.");
    }
}

TEST_F(BuildingTest, LockedShipCannotTierUpForFree) {
    auto ship = Ship(0, 0);
    // The price would be 100 * 0 = 0 from prestige row 0, which even an empty inventory can pay,
    // so the lock itself has to refuse.
    EXPECT_FALSE(ship->TryTierUp());
    EXPECT_EQ(ship->Tier().Value(), 0);
}

TEST_F(BuildingTest, SavedStateIsClampedAndAnUnlockedShipReadsARealPrestigeRow) {
    struct Case {
        int32_t savedTier, savedPrestigeLevel, tier, prestigeLevel;
        bool unlocked;
    };
    // Values above the top are cut to 3 and negative ones raised to 0. In the second case tier 2
    // means unlocked, so prestige level 0 is lifted to 1 and row 0 is not used.
    for (const Case& c :
         {Case{12, 9, 3, 3, true}, Case{2, 0, 2, 1, true}, Case{0, 0, 0, 0, false}, Case{-1, -4, 0, 0, false}}) {
        auto ship = Ship(c.savedTier, c.savedPrestigeLevel);
        EXPECT_EQ(ship->Tier().Value(), c.tier) << c.savedTier;
        EXPECT_EQ(ship->PrestigeLevel().Value(), c.prestigeLevel) << c.savedPrestigeLevel;
        EXPECT_EQ(ship->IsUnlocked().Value(), c.unlocked) << c.savedTier;
    }
}

TEST_F(BuildingTest, PrestigeReportsTheFirstBlockerInOrder) {
    auto behind = std::make_shared<FakeUpgrade>(2);
    // Enough for any price in the table, so money is not the blocker in these calls.
    Earn(1e9);
    // Tier and upgrade both block here, and the tier is reported first.
    EXPECT_EQ(Ship(2, 1, {behind})->TryPrestige(), PrestigeResult::NotAtMaxTier);
    EXPECT_EQ(Ship(3, 1, {behind})->TryPrestige(), PrestigeResult::NotAllUpgradesMaxed);
    // Tier and upgrade block here too, but the prestige limit comes before both.
    EXPECT_EQ(Ship(1, 3, {behind})->TryPrestige(), PrestigeResult::AtMaxPrestigeLevel);
    EXPECT_EQ(Shards(*inventory_), BigDouble(1e9));
}

TEST_F(BuildingTest, PrestigePaysTheNextRowAndResetsTheTier) {
    auto maxed = std::make_shared<FakeUpgrade>(1);
    // Its top level is 1, so one step is enough to stop it from blocking.
    maxed->LevelUp();
    auto ship = Ship(3, 1, {maxed});
    // The unlock price times the row of the next level: 1000 * 10 = 10000.
    const ItemList expected{inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(10000))};
    EXPECT_EQ(ship->PrestigeCost().Value(), expected);

    Earn(9999);
    EXPECT_EQ(ship->TryPrestige(), PrestigeResult::CantAfford);
    EXPECT_EQ(ship->PrestigeLevel().Value(), 1);

    Earn(1);
    EXPECT_EQ(ship->TryPrestige(), PrestigeResult::Success);
    EXPECT_EQ(ship->PrestigeLevel().Value(), 2);
    EXPECT_EQ(ship->Tier().Value(), 1);
    EXPECT_EQ(Shards(*inventory_), BigDouble(0));

    auto top = Ship(3, 3);
    NextFrame();
    // There is no row above level 3, so the cost is empty and the flag stays off even at the top
    // tier.
    EXPECT_TRUE(top->PrestigeCost().Value().empty());
    EXPECT_FALSE(top->CanPrestige().Value());
}

TEST_F(BuildingTest, CanPrestigeIsSampledAtTheUpdateAndIgnoresShardsAlone) {
    auto upgrade = std::make_shared<FakeUpgrade>(1);
    Earn(1e6);
    auto ship = Ship(3, 1, {upgrade});
    NextFrame();
    EXPECT_FALSE(ship->CanPrestige().Value());  // the upgrade is below its top level

    upgrade->LevelUp();
    EXPECT_FALSE(ship->CanPrestige().Value());  // not before the next update
    NextFrame();
    EXPECT_TRUE(ship->CanPrestige().Value());

    // Earning the missing shards alone leaves the flag as it was, and the prestige still goes through.
    auto poor = Ship(3, 2);
    // Moving to level 3 costs 1000 * 100 = 100000, so with an empty balance the flag is sampled as
    // false.
    inventory_->TryRemove("shards", Shards(*inventory_));
    NextFrame();
    EXPECT_FALSE(poor->CanPrestige().Value());
    Earn(1e6);
    NextFrame();
    EXPECT_FALSE(poor->CanPrestige().Value());
    // TryPrestige checks the price itself and does not rely on the flag.
    EXPECT_EQ(poor->TryPrestige(), PrestigeResult::Success);

    // Spending them elsewhere leaves a lit flag lit; the prestige is then refused for its price.
    Earn(1e6);
    auto rich = Ship(3, 2);
    NextFrame();
    EXPECT_TRUE(rich->CanPrestige().Value());
    inventory_->TryRemove("shards", Shards(*inventory_));
    NextFrame();
    EXPECT_TRUE(rich->CanPrestige().Value());
    EXPECT_EQ(rich->TryPrestige(), PrestigeResult::CantAfford);
}

TEST_F(BuildingTest, SecondPrestigeInOneFrameStillNeedsTheTopTier) {
    Earn(1e9);
    auto ship = Ship(3, 1);
    NextFrame();
    ASSERT_TRUE(ship->CanPrestige().Value());
    EXPECT_EQ(ship->TryPrestige(), PrestigeResult::Success);
    // The first prestige put the ship back to tier 1. The shards left would cover the next price
    // of 100000, so the tier is what stops the second one.
    EXPECT_EQ(ship->TryPrestige(), PrestigeResult::NotAtMaxTier);
    EXPECT_EQ(ship->PrestigeLevel().Value(), 2);
}

}  // namespace
}  // namespace px::ships
