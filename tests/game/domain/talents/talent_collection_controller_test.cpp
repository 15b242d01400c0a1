/*
 * Checks how a talent tree is assembled from configurations, clusters and saved unlocks, and how
 * unlocking moves through it. A test fills the world's inventory or save first and then builds,
 * because the build reads the save and applies the effects of unlocked talents. TryUnlock pays the
 * cost, opens clusters whose requirements are now met and starts the talent's effect. The tests
 * observe the result through the singularity amount, the unlock flags and the damage pipeline,
 * where talent B adds 5.
 */
#include "game/domain/talents/talent_collection_controller.h"

#include <gtest/gtest.h>

#include "talent_test_support.h"

namespace px::talents {
namespace {

using talent_testing::Cluster;
using talent_testing::Empty;
using talent_testing::Mode;
using talent_testing::Pipeline;
using talent_testing::Talent;
using talent_testing::TalentWorld;

class TalentTreeTest : public ::testing::Test {
protected:
    // Root cluster 0 {A, B} leads to cluster 1 {C}, which needs B, and to cluster 2 {D}, which needs X, a talent of
    // no previous cluster. Cluster 1 leads nowhere (-1).
    TalentTreeTest() {
        // B is the one talent here with a visible effect, so the damage pipeline shows whether B
        // is active: zero goes in, and 5 or 0 comes out.
        world.configs = {Empty("A", 10), Pipeline("B", {{"Damage", BigDouble(5), Mode::Add}}, 10), Empty("C", 10),
                         Empty("D", 10), Empty("X")};
    }
    std::shared_ptr<TalentCollectionController> Build() {
        // The clusters are passed as 2, 0, 1, 3 on purpose, so that index order in the result
        // proves sorting. The root requires an id that no configuration has, which must not keep
        // it closed.
        return world.Build({Cluster(2, {"D"}, {-1}, {"X"}), Cluster(0, {"A", "B"}, {1, 2}, {"nothing"}),
                            Cluster(1, {"C"}, {-1}, {"B"}), Cluster(3, {"X"}, {-1})});
    }
    // The stage lookup goes by tab id, but the index into the cluster list is unchecked, so it
    // must be below the number of clusters built.
    const ITalentClusterController& ClusterAt(const TalentCollectionController& tree, size_t index) {
        return *tree.TalentClusterControllersByStageId().At("Tab1")[index];
    }

    TalentWorld world;
};

TEST_F(TalentTreeTest, BuildsClustersInIndexOrderAndOpensTheRootAndThoseWhoseRequirementsAreNowhere) {
    auto tree = Build();
    const auto& clusters = tree->TalentClusterControllersByStageId().At("Tab1");
    ASSERT_EQ(clusters.size(), 4u);
    EXPECT_EQ(clusters[0]->ClusterIndex(), 0);
    EXPECT_EQ(clusters[3]->ClusterIndex(), 3);
    EXPECT_EQ(tree->ActiveTalentTreeConfig().Value()->tabId, "Tab1");

    EXPECT_TRUE(clusters[0]->IsUnlocked().Value()) << "no previous cluster: open whatever it requires";
    EXPECT_FALSE(clusters[1]->IsUnlocked().Value()) << "B is locked";
    EXPECT_TRUE(clusters[2]->IsUnlocked().Value()) << "X is in no previous cluster, so it does not block";
    EXPECT_TRUE(clusters[3]->IsUnlocked().Value());
    ASSERT_EQ(clusters[1]->PreviousTalentClusters().size(), 1u);
    EXPECT_EQ(clusters[1]->PreviousTalentClusters()[0], clusters[0]);
    EXPECT_EQ(clusters[1]->IsAnyNextClusterControllerUnlocked(), nullptr) << "a leaf";
    ASSERT_NE(clusters[0]->IsAnyNextClusterControllerUnlocked(), nullptr);
    EXPECT_TRUE(clusters[0]->IsAnyNextClusterControllerUnlocked()->Value()) << "cluster 2 is open";
}

TEST_F(TalentTreeTest, TheFirstTalentOfAClusterComesBeforeTheOthersAndARefusalPaysNothing) {
    world.inventory->Add<int32_t>("singularity", 100);
    auto tree = Build();
    const auto& a = Talent(*tree, "A");
    const auto& b = Talent(*tree, "B");
    // B was configured without requirements. The build adds the first talent of the cluster, A, as
    // a requirement of the one after it.
    EXPECT_EQ(b->Config().talentsWithinClusterRequiredIds, (std::vector<std::string>{"A"}));

    const auto& canUnlockB = tree->GetCanUnlock(*b);
    EXPECT_EQ(&tree->GetCanUnlock(*b), &canUnlockB) << "one observable per talent";
    EXPECT_FALSE(canUnlockB.Value());
    // 100 singularity would cover the cost of 10, so the refusal comes from A being locked and not
    // from the price.
    EXPECT_FALSE(tree->TryUnlock(b));
    EXPECT_EQ(world.Singularity(), 100);

    EXPECT_TRUE(tree->TryUnlock(a));
    EXPECT_TRUE(canUnlockB.Value());
    EXPECT_EQ(world.Singularity(), 90);
    EXPECT_FALSE(tree->TryUnlock(a)) << "an unlocked talent is neither paid nor applied again";
    EXPECT_EQ(world.Singularity(), 90);
    ASSERT_EQ(tree->UnlockedTalents().Count(), 1u);
}

TEST_F(TalentTreeTest, UnlockingTheLastRequiredTalentOpensTheNextClusterWithinTheCall) {
    world.inventory->Add<int32_t>("singularity", 30);
    auto tree = Build();
    ASSERT_TRUE(tree->TryUnlock(Talent(*tree, "A")));
    // C is refused because B is still locked. The balance stays at 20, which is 30 less the 10
    // paid for A.
    EXPECT_FALSE(tree->TryUnlock(Talent(*tree, "C"))) << "its cluster is closed";
    EXPECT_EQ(world.Singularity(), 20);

    const auto& next = ClusterAt(*tree, 1);
    bool openedBeforeEffect = false;
    // The watcher samples the damage pipeline at the moment the cluster opens. Reading zero there
    // means B's 5 has not been added yet. The flag starts as false, so the test also fails if the
    // watcher never sees the cluster open.
    auto watch = next.IsUnlocked().Subscribe([&](bool open) {
        if (open) openedBeforeEffect = world.damage->Process(BigDouble::Zero()) == BigDouble::Zero();
    });
    ASSERT_TRUE(tree->TryUnlock(Talent(*tree, "B")));
    EXPECT_TRUE(next.IsUnlocked().Value());
    EXPECT_TRUE(openedBeforeEffect) << "watchers run before the effect starts";
    EXPECT_EQ(world.damage->Process(BigDouble::Zero()), BigDouble(5));
    // The unlocked list keeps the order of unlocking: A at 0, B at 1.
    EXPECT_EQ(tree->UnlockedTalents()[1], Talent(*tree, "B"));
}

TEST(TalentCostTest, ExactlyTheCostIsEnough) {
    // With 10 held, the cost of 10 leaves 0, which can no longer afford the talent. With 9 held,
    // nothing is paid and 9 remain.
    for (const auto& [held, unlocks] : {std::pair{10, true}, std::pair{9, false}}) {
        TalentWorld world;
        world.configs = {Empty("A", 10)};
        world.inventory->Add<int32_t>("singularity", held);
        auto tree = world.Build({Cluster(0, {"A"}, {-1})});
        const auto canAfford = tree->GetCanAfford(*Talent(*tree, "A"));
        EXPECT_EQ(canAfford.Value(), unlocks) << held;
        EXPECT_EQ(tree->TryUnlock(Talent(*tree, "A")), unlocks) << held;
        EXPECT_EQ(world.Singularity(), unlocks ? 0 : held);
        EXPECT_FALSE(canAfford.Value()) << "follows the amount";
    }
}

TEST_F(TalentTreeTest, ASaveOpensLaterClustersAndAppliesItsTalentsAtStartUp) {
    // "Gone" has no configuration and is skipped without an error, and C is saved as locked, so
    // two talents end up unlocked. B being unlocked is what opens cluster 1.
    world.saved = {{"A", true}, {"B", true}, {"Gone", true}, {"C", false}};
    auto tree = Build();
    EXPECT_TRUE(ClusterAt(*tree, 1).IsUnlocked().Value());
    EXPECT_FALSE(Talent(*tree, "C")->IsUnlocked().Value());
    ASSERT_EQ(tree->UnlockedTalents().Count(), 2u);
    EXPECT_EQ(tree->UnlockedTalents()[0]->Config().id, "A");
    EXPECT_EQ(world.damage->Process(BigDouble::Zero()), BigDouble(5));

    tree->Dispose();
    EXPECT_EQ(world.damage->Process(BigDouble::Zero()), BigDouble::Zero()) << "disposal ends the effects";
}

TEST_F(TalentTreeTest, ARebuildFromTheSameConfigurationsAddsNothingTwice) {
    auto first = Build();
    first->Dispose();
    // If the first build had written A into the stored configuration of B, this second build would
    // list it twice.
    auto second = Build();
    EXPECT_EQ(Talent(*second, "B")->Config().talentsWithinClusterRequiredIds, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(world.configs[1]->talentsWithinClusterRequiredIds.empty()) << "the stored configuration is untouched";
}

TEST_F(TalentTreeTest, ABrokenTreeFailsAndTakesBackWhatItApplied) {
    // B is saved as unlocked, so a build that fails part way may already have started its effect.
    // Reading zero after each throw shows that nothing of it remains.
    world.saved = {{"B", true}};
    EXPECT_THROW(world.Build({Cluster(0, {"A", "B"}, {1}), Cluster(1, {"Missing"}, {-1})}), std::out_of_range);
    EXPECT_EQ(world.damage->Process(BigDouble::Zero()), BigDouble::Zero());
    EXPECT_THROW(world.Build({Cluster(0, {"A", "B"}, {1}), Cluster(1, {"B"}, {-1})}), std::invalid_argument)
        << "a talent in two clusters";
    EXPECT_EQ(world.damage->Process(BigDouble::Zero()), BigDouble::Zero());
}

TEST_F(TalentTreeTest, OpensTheTalentPageOnTheTabAsked) {
    auto tree = Build();
    tree->OpenTalentPage("Tab1");
    EXPECT_EQ(world.loader->loads, 1);
    // Only Tab1 was built, so selecting another tab throws and does not leave the tree without an
    // active configuration.
    EXPECT_THROW(tree->SetActiveTalentTreeConfig("Tab2"), std::out_of_range);
    EXPECT_EQ(tree->GetUnlockCost(*Talent(*tree, "A")),
              inventory::InventoryItem(inventory::StackableInventoryItem<int32_t>("singularity", 10)));
}

}  // namespace
}  // namespace px::talents
