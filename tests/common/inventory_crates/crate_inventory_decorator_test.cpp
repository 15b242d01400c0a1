/*
 * Checks an inventory layer that opens crates instead of storing them. Adding an item whose id
 * belongs to a crate opens it and makes its rewards claimable; other items go straight to the
 * base. While a crate is open, later ones either merge into it or wait, and ClaimRewards() pays
 * out the open crate and opens the next. The fixture logs open and merge events in one list and
 * the base's additions in another.
 */
#include "common/inventory_crates/crate_inventory_decorator.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"

namespace px::inventory_crates {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace px::inventory;

class FakeCrate final : public IInventoryCrateController {
public:
    FakeCrate(std::string id, bool mergesWithItself) : id_(std::move(id)), merges_(mergesWithItself) {}
    const std::string& Id() const override { return id_; }
    // Two entries per crate, so reward counts in the tests are twice the number of crates. The id
    // in the first entry tells which crate paid it.
    std::vector<InventoryItem> GetRewards() const override {
        return {StackableInventoryItem<int32_t>(id_ + "-gems", 2), StackableInventoryItem<int32_t>("coins", 1)};
    }
    // Merging needs both the flag and an equal id; a "box" does not merge even with another box.
    bool CanBeMergedInto(const IInventoryCrateController& other) const override { return merges_ && other.Id() == id_; }

private:
    std::string id_;
    bool merges_;
};

class CrateInventoryDecoratorTest : public ::testing::Test {
protected:
    // Both streams write to the same list, so the tests also check the order of opens against
    // merges.
    CrateInventoryDecoratorTest() {
        opened = inventory.OnCrateOpened().Subscribe(
            [this](const CrateInventoryDecorator::CrateController& crate) { events.push_back("open " + crate->Id()); });
        merged = inventory.OnCrateMerged().Subscribe([this](const CrateInventoryDecorator::CrateController& crate) {
            events.push_back("merge " + crate->Id());
        });
        additions = base->ObserveAdd().Subscribe([this](const InventoryChange& change) { added.push_back(change); });
    }

    std::shared_ptr<InventoryItemCollection> base = std::make_shared<InventoryItemCollection>();
    std::vector<CrateInventoryDecorator::CrateController> crates{std::make_shared<FakeCrate>("chest", true),
                                                                 std::make_shared<FakeCrate>("box", false)};
    CrateInventoryDecorator inventory{base, crates};
    std::vector<std::string> events;
    std::vector<InventoryChange> added;
    rx::Subscription opened, merged, additions;
};

TEST_F(CrateInventoryDecoratorTest, CratesOfOneFaucetMergeAndAreClaimedTogether) {
    inventory.Add<int32_t>("chest", 3, "mission");
    EXPECT_THAT(events, ElementsAre("open chest", "merge chest", "merge chest"));
    // 3 crates with 2 rewards each give 6 entries: equal rewards are kept apart until they reach
    // the base, where the gems add up to 3 * 2 = 6.
    EXPECT_EQ(inventory.ClaimableRewards().Count(), 6u);
    EXPECT_FALSE(inventory.Contains("chest"));
    EXPECT_THAT(added, IsEmpty());

    inventory.ClaimRewards();
    EXPECT_EQ(base->GetStackableItem<int32_t>("chest-gems")->Amount(), 6);
    EXPECT_EQ(added.front().tag, "mission");
    EXPECT_TRUE(inventory.ClaimableRewards().Empty());
    // No crate open: claiming again changes nothing.
    inventory.ClaimRewards();
    EXPECT_EQ(added.size(), 6u);
}

TEST_F(CrateInventoryDecoratorTest, OtherFaucetsAndUnmergeableCratesWaitTheirTurn) {
    inventory.Add<int32_t>("chest", 1, "a");
    inventory.Add<int32_t>("chest", 1, "b");
    // Shares its faucet with the open chest but cannot merge, so both boxes queue behind the
    // second chest.
    inventory.Add<int32_t>("box", 2, "a");
    EXPECT_THAT(events, ElementsAre("open chest"));
    inventory.ClaimRewards();
    EXPECT_THAT(events, ElementsAre("open chest", "open chest"));
    inventory.ClaimRewards();
    // The first claim pays chest "a" and opens chest "b", the second pays that and opens a box,
    // and this one pays the first box and opens the second, which stays unclaimed.
    inventory.ClaimRewards();
    EXPECT_THAT(events, ElementsAre("open chest", "open chest", "open box", "open box"));
    EXPECT_EQ(added.back().tag, "a");
    // Entries 0 and 1 came from the chest of faucet "a", so index 2 is the first reward of the
    // chest of faucet "b".
    EXPECT_EQ(added[2].tag, "b");
}

TEST_F(CrateInventoryDecoratorTest, OpensByAmountTypeAndPassesOtherItemsDown) {
    // Amounts of 0 and below open nothing and are not passed down either: the additions checked
    // further on hold just the gold.
    inventory.Add<int32_t>("chest", 0);
    inventory.Add<int32_t>("chest", -1);
    EXPECT_THAT(events, IsEmpty());
    // A float amount opens a single crate here; a second one would have shown as a merge event.
    inventory.Add<float>("chest", 2.5f);
    EXPECT_THAT(events, ElementsAre("open chest"));
    inventory.Add<int32_t>("gold", 5, "shop");
    EXPECT_THAT(added, ElementsAre(InventoryChange{StackableInventoryItem<int32_t>("gold", 5), "shop"}));

    // Crate ids must be unique, since an added item is matched to its crate by id; a repeated one
    // is refused on construction.
    const std::vector<CrateInventoryDecorator::CrateController> twice{crates[0], crates[0]};
    EXPECT_THROW((CrateInventoryDecorator{base, twice}), std::invalid_argument);
}

}  // namespace
}  // namespace px::inventory_crates
