/*
 * Checks that the talent save controller fills the shared record from the tree, follows later
 * unlocks and falls silent once disposed. The test unlocks through the tree and reads the record,
 * so the controller alone carries the change across.
 */
#include "game/domain/talents/talent_save_data_controller.h"

#include <gtest/gtest.h>

#include "talent_test_support.h"

namespace px::talents {
namespace {

using talent_testing::Cluster;
using talent_testing::Empty;
using talent_testing::TalentWorld;

TEST(TalentSaveDataControllerTest, WritesEveryTalentAndEachUnlockAndKeepsUnknownIds) {
    TalentWorld world;
    world.configs = {Empty("A", 1), Empty("B", 1)};
    world.saved = {{"B", false}, {"Gone", true}};
    auto tree = world.Build({Cluster(0, {"A", "B"}, {-1})});
    auto record = std::make_shared<TalentSaveData>();
    record->unlockedTalents = world.saved;
    TalentSaveDataController controller(record, tree);
    int changes = 0;
    auto counting = controller.OnSaveDataChangedAsObservable().Subscribe([&] { ++changes; });

    controller.Initialize();
    EXPECT_EQ(record->unlockedTalents, (std::map<std::string, bool>{{"A", false}, {"B", false}, {"Gone", true}}));
    EXPECT_EQ(changes, 1) << "only becoming initialized notifies";

    world.inventory->Add<int32_t>("singularity", 1);
    ASSERT_TRUE(tree->TryUnlock(tree->AllTalents().At("A")));
    EXPECT_TRUE(record->unlockedTalents.at("A"));
    EXPECT_EQ(changes, 2);

    // Unlocking B still succeeds after disposal, yet the count stays at 2, so Dispose has to end
    // the controller's listening to the tree.
    controller.Dispose();
    world.inventory->Add<int32_t>("singularity", 1);
    ASSERT_TRUE(tree->TryUnlock(tree->AllTalents().At("B")));
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace px::talents
