/*
 * Runs the interest controller on simulated one-second frames and checks when it pays, how much,
 * and when the boost sets in. The fixture builds a tree of two talents, puts 5000 shards in the
 * inventory and hands both to the controller together with the rate and boost stats. Time then
 * moves through Wait, and the shard balance shows the result. Tests that need a rate add their
 * modifiers before they call Start.
 */
#include "game/domain/shard_interest/shard_interest_rate_controller.h"

#include <gtest/gtest.h>

#include "../battle_test_support.h"
#include "../talents/talent_test_support.h"

namespace px::shard_interest {
namespace {

using processing_pipelines::ProcessingPipelineStat;
using talent_testing::Cluster;
using talent_testing::Empty;

class ShardInterestTest : public ::testing::Test {
protected:
    void Start(talents::UnlockedTalentsById saved) {
        world.configs = {Empty("InterestRates1"), Empty("InterestRates2")};
        world.saved = std::move(saved);
        tree = world.Build({Cluster(0, {"InterestRates1"}, {-1}), Cluster(1, {"InterestRates2"}, {-1})});
        world.inventory->Add<BigDouble>("shards", BigDouble(5000));
        controller = std::make_shared<ShardInterestRateController>(world.inventory, rate, boost, tree);
        controller->Initialize();
    }
    void TearDown() override {
        // The controller stays null until Start has run.
        if (controller) controller->Dispose();
    }
    double Shards() { return world.inventory->GetStackableItemAmount<BigDouble>("shards").Value().ToDouble(); }
    void Wait(float seconds) {
        // Each step is one frame of a full second, so Wait(59) runs 59 frames and a fraction is
        // rounded up to a whole frame.
        for (float waited = 0; waited < seconds - 0.01f; waited += 1) runtime.Frame(1);
    }

    battle_testing::BattleRuntime runtime;
    talent_testing::TalentWorld world;
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> rate = std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> boost = std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::shared_ptr<talents::TalentCollectionController> tree;
    std::shared_ptr<ShardInterestRateController> controller;
};

TEST_F(ShardInterestTest, PaysTheRateOnTheHeldShardsEveryMinuteOnceUnlocked) {
    (void)rate->Add(BigDouble(0.01));
    Start({});
    Wait(120);
    EXPECT_EQ(Shards(), 5000) << "locked";

    tree->AllTalents().At("InterestRates1")->OnUnlocked();
    Wait(59);
    EXPECT_EQ(Shards(), 5000);
    Wait(1);
    EXPECT_DOUBLE_EQ(Shards(), 5050);
    Wait(60);
    // Interest compounds: 5000 * 0.01 pays 50, then 5050 * 0.01 pays 50.5.
    EXPECT_DOUBLE_EQ(Shards(), 5100.5);
}

TEST_F(ShardInterestTest, AStatWithoutModifiersGivesARateOfNothing) {
    Start({{"InterestRates1", true}});
    Wait(120);
    EXPECT_EQ(Shards(), 5000);
}

TEST_F(ShardInterestTest, TheBoostComesAfterAMinuteWithoutSpendingAndSpendingRestartsIt) {
    (void)rate->Add(BigDouble(0.01));
    (void)boost->Multiply(BigDouble(2));
    Start({{"InterestRates1", true}, {"InterestRates2", true}});

    Wait(59);
    ASSERT_TRUE(world.inventory->TryRemove<BigDouble>("shards", BigDouble(1000)));
    // The payment at second 60 uses what is held at that moment: 4000 * 0.01 = 40. The boost would
    // have been due in the same second, but the spending one second earlier restarted its minute.
    Wait(1);
    EXPECT_FALSE(controller->IsBoostActive().Value());
    EXPECT_DOUBLE_EQ(Shards(), 4040) << "paid unboosted";

    Wait(58);
    EXPECT_FALSE(controller->IsBoostActive().Value());
    Wait(1);
    EXPECT_TRUE(controller->IsBoostActive().Value()) << "a minute after the spending";
    Wait(1);
    // The boost began at second 59 + 60 = 119 and this payment falls at second 120, so the rate is
    // 0.01 * 2 and 4040 gains 80.8.
    EXPECT_DOUBLE_EQ(Shards(), 4040 * 1.02) << "boosted; a payment does not end the boost";
    EXPECT_TRUE(controller->IsBoostActive().Value());
}

TEST(ShardInterestStartTest, WithoutInterestRates1NothingIsEverPaidAndWithoutInterestRates2ItFails) {
    battle_testing::BattleRuntime runtime;
    for (const bool hasFirst : {false, true}) {
        talent_testing::TalentWorld world;
        world.configs = {Empty(hasFirst ? "InterestRates1" : "InterestRates2")};
        // Both talents are saved as unlocked in each round, so the outcome depends on which one
        // the tree holds.
        world.saved = {{"InterestRates1", true}, {"InterestRates2", true}};
        auto tree = world.Build({Cluster(0, {world.configs[0]->id}, {-1})});
        auto rate = std::make_shared<ProcessingPipelineStat<BigDouble>>();
        (void)rate->Add(BigDouble(0.01));
        world.inventory->Add<BigDouble>("shards", BigDouble(100));
        // The rate also serves as the boost, which makes no difference here because neither round
        // reaches a payment.
        ShardInterestRateController controller(world.inventory, rate, rate, tree);
        if (hasFirst) {
            EXPECT_THROW(controller.Initialize(), std::out_of_range);
            continue;
        }
        controller.Initialize();
        for (int second = 0; second < 120; ++second) runtime.Frame(1);
        EXPECT_EQ(world.inventory->GetStackableItemAmount<BigDouble>("shards").Value(), BigDouble(100));
        controller.Dispose();
    }
}

}  // namespace
}  // namespace px::shard_interest
