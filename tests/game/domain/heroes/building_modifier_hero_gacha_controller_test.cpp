/*
 * Exercises the paid hero draw, from the weighted pick up to the shard it grants. TryRoll pays and
 * grants at once, while TryQueueRoll only takes the gems and TriggerQueuedRoll grants the shard
 * later. The fixture notes the tag of each inventory removal and the text of each reported
 * exception, so tests can tell how a draw was paid for and why one was refused.
 */
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hero_fixture.h"

namespace px::heroes {
namespace {

class RecordingCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view) override {}
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view) override {}
    void LogException(std::exception_ptr error) override {
        // An exception_ptr gives no access to its message, so it is thrown again and caught to
        // read it.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reports.emplace_back(e.what());
        }
    }
    std::vector<std::string> reports;
};

class BuildingModifierHeroGachaControllerTest : public ::testing::Test, public testing::HeroFixture {
protected:
    BuildingModifierHeroGachaControllerTest() {
        subscriptions += inventory->ObserveRemove().Subscribe(
            [this](const inventory::InventoryChange& change) { sinks.push_back(change.tag); });
    }
    std::unique_ptr<BuildingModifierHeroGachaController> Gacha() {
        // The manager rarity is listed twice on purpose: the later weight of 3 is the one in
        // force, which the shares of the seeded draws confirm.
        auto config = std::make_shared<BuildingModifierHeroGachaConfig>(BuildingModifierHeroGachaConfig{
            .singleRollCost = 10, .gachaChances = {{"manager", 1}, {"commander", 1}, {"manager", 3}}});
        return std::make_unique<BuildingModifierHeroGachaController>(config, inventory, heroes, reporter, &random);
    }

    std::shared_ptr<RecordingCrashReporter> reporter = std::make_shared<RecordingCrashReporter>();
    // The fixed seed makes the draws the same on each run, so the tolerances below can't fail by
    // chance.
    Random random{7};
    std::vector<std::string> sinks;
    rx::SubscriptionBag subscriptions;
};

TEST(PickGachaCandidate, WalksTheWeightsInOrderAndNeverEndsWithoutAWinner) {
    const std::vector<float> weights{1, 3};
    EXPECT_EQ(PickGachaCandidate(weights, 0.0f), 0u);
    EXPECT_EQ(PickGachaCandidate(weights, 1.0f), 0u);
    // A candidate's upper bound belongs to it: with weights 1 and 3, a roll of 1.0 still picks the
    // first and anything above it the second.
    EXPECT_EQ(PickGachaCandidate(weights, 1.001f), 1u);
    EXPECT_EQ(PickGachaCandidate(weights, 4.0f), 1u);
    // What float rounding can leave after a paid draw: the last candidate wins.
    EXPECT_EQ(PickGachaCandidate(weights, 4.5f), 1u);
    EXPECT_EQ(PickGachaCandidate({}, 0.0f), std::nullopt);
}

// Two managers and one commander, weights 3 and 1: the commander comes with chance 1/7.
TEST_F(BuildingModifierHeroGachaControllerTest, SeededDrawsMatchTheRarityWeights) {
    Add(testing::Hero("brann", "LaserBuilding", "manager"));
    Add(testing::Hero("oru", "LaserBuilding", "commander"));
    Add(testing::Hero("vesna", "LaserBuilding", "manager"));
    const auto gacha = Gacha();
    // The weights add up to 3 + 1 + 3 = 7, so 7000 draws should give about 1000 shards for the
    // commander and 3000 for each manager. The gems cover exactly these draws and must end at 0.
    constexpr int Draws = 7000;
    inventory->Add<int32_t>("hard-currency", Draws * 10);
    std::map<std::string, int> counts;
    for (int i = 0; i < Draws; ++i) {
        ASSERT_TRUE(gacha->TryRoll());
        ASSERT_EQ(gacha->RollRewards().size(), 1u);
        ++counts[gacha->RollRewards()[0].Id()];
    }
    EXPECT_NEAR(counts["hero-shard-oru"], Draws / 7, 100);
    EXPECT_NEAR(counts["hero-shard-brann"], Draws * 3 / 7, 150);
    EXPECT_NEAR(counts["hero-shard-vesna"], Draws * 3 / 7, 150);
    EXPECT_EQ(Amount("hard-currency"), 0);
    EXPECT_EQ(sinks, std::vector<std::string>(Draws, ""));
}

TEST_F(BuildingModifierHeroGachaControllerTest, AQueuedDrawIsPaidOnceAndRevealedOnce) {
    const auto hero = Add(testing::Hero("vesna"));
    const auto gacha = Gacha();
    // Enough for two draws at 10 each, so a second payment would show as 5 gems left, not 15.
    inventory->Add<int32_t>("hard-currency", 25);
    ASSERT_TRUE(gacha->TryQueueRoll());
    EXPECT_TRUE(gacha->IsRollQueued().Value());
    EXPECT_FALSE(hero->IsUnlocked().Value());
    // Asking again while one waits pays nothing more.
    EXPECT_TRUE(gacha->TryQueueRoll());
    EXPECT_EQ(Amount("hard-currency"), 15);
    EXPECT_EQ(sinks, std::vector<std::string>{"hero_gacha"});

    gacha->TriggerQueuedRoll();
    EXPECT_FALSE(gacha->IsRollQueued().Value());
    EXPECT_TRUE(hero->IsUnlocked().Value());
    EXPECT_EQ(Amount("hero-shard-vesna"), 1);
    try {
        gacha->TriggerQueuedRoll();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No roll is queued.");
    }
    EXPECT_EQ(Amount("hero-shard-vesna"), 1);
}

TEST_F(BuildingModifierHeroGachaControllerTest, RefusalsPayNothingAndKeepTheLastRewards) {
    // The gacha is built before any hero exists, yet it can draw the one added further down:
    // candidates are looked up at each roll.
    const auto gacha = Gacha();
    inventory->Add<int32_t>("hard-currency", 15);
    EXPECT_FALSE(gacha->TryRoll());
    EXPECT_FALSE(gacha->TryQueueRoll());
    EXPECT_EQ(reporter->reports, std::vector<std::string>(2, "No heroes are available in gacha. Cannot queue roll."));
    EXPECT_EQ(Amount("hard-currency"), 15);
    // This property looks at the gems alone, so it is true even while there is no hero to draw.
    EXPECT_TRUE(gacha->CanAffordRoll().Value());

    Add(testing::Hero("vesna"));
    ASSERT_TRUE(gacha->TryRoll());
    EXPECT_FALSE(gacha->CanAffordRoll().Value());
    // With 5 gems left the price refuses the draw, and the reward of the roll before it stays
    // readable.
    EXPECT_FALSE(gacha->TryRoll());
    EXPECT_EQ(gacha->RollRewards().size(), 1u);
    EXPECT_EQ(Amount("hard-currency"), 5);
}

TEST_F(BuildingModifierHeroGachaControllerTest, ACandidateGoneBeforeTheRevealGrantsNothing) {
    BuildingModifierHeroConfig config = testing::Hero("vesna");
    // The hero can be drawn only while its ship has reached tier 1.
    config.buildingToBeUnlockedTier = 1;
    Add(config);
    const auto gacha = Gacha();
    inventory->Add<int32_t>("hard-currency", 10);
    ASSERT_TRUE(gacha->TryQueueRoll());
    // Dropping the tier between payment and reveal leaves no candidate. The reveal must then end
    // without throwing, with empty rewards and no shard.
    tier.Set(0);
    gacha->TriggerQueuedRoll();
    EXPECT_TRUE(gacha->RollRewards().empty());
    EXPECT_EQ(Amount("hero-shard-vesna"), 0);
}

}  // namespace
}  // namespace px::heroes
