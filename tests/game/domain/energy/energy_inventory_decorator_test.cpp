/*
 * Checks an inventory wrapper that answers for energy out of an energy system and leaves other
 * items to an inner inventory. Int stacks of "energy-points" change the system's points, and
 * simple items with the "infinite-energy-" prefix open a window of free spending; neither ends up
 * in the inner inventory. Tests act on the wrapper and then compare the system, the inner
 * inventory and the change events collected in added and removed.
 */
#include "game/domain/energy/energy_inventory_decorator.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/time_provider/time_provider.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/domain/energy/energy_system.h"

namespace px::energy {
namespace {

using inventory::InventoryChange;
using inventory::InventoryItem;
using inventory::SimpleInventoryItem;
using inventory::StackableInventoryItem;

InventoryItem Energy(int32_t amount) {
    return StackableInventoryItem<int32_t>("energy-points", amount);
}

// Two points of at most five over an inventory holding ten hard currency.
struct EnergyInventoryDecoratorTest : px::testing::EngineFixture, ::testing::Test {
    EnergyInventoryDecoratorTest() {
        // Set before Initialize, because a new player's first refill time is taken from this
        // clock.
        time->SetFakeNow(DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0)));
        energy->Initialize();
        // Goes straight into the inner inventory and before the subscriptions, so added starts out
        // empty.
        inner->Add(StackableInventoryItem<int32_t>("hard-currency", 10));
        adds = inventory->ObserveAdd().Subscribe([this](const InventoryChange& change) { added.push_back(change); });
        removes =
            inventory->ObserveRemove().Subscribe([this](const InventoryChange& change) { removed.push_back(change); });
    }
    ~EnergyInventoryDecoratorTest() override { energy->Dispose(); }
    int32_t Points() const { return energy->Energy().Value(); }

    std::shared_ptr<time_provider::FakeTimeProvider> time = std::make_shared<time_provider::FakeTimeProvider>(*clock);
    // Zero points with two empty times is the record of a new player, so the system starts with
    // the configured 2 points.
    std::shared_ptr<EnergySystem> energy = std::make_shared<EnergySystem>(
        EnergyConfig{.newPlayerStartingEnergy = 2, .maxEnergy = 5, .energyRechargeTimeSeconds = 600}, time, 0,
        DateTimeOffset(), DateTimeOffset());
    std::shared_ptr<inventory::InventoryItemCollection> inner = std::make_shared<inventory::InventoryItemCollection>();
    // Has to stay below inner and energy: members are initialised in the order of declaration, and
    // this one is built from both.
    std::shared_ptr<EnergyInventoryDecorator> inventory =
        std::make_shared<EnergyInventoryDecorator>(inner, energy, "energy-points", "infinite-energy-");
    std::vector<InventoryChange> added;
    std::vector<InventoryChange> removed;
    // The subscriptions come after the vectors and are therefore destroyed before them, so their
    // callbacks do not outlive what they write to.
    rx::Subscription adds;
    rx::Subscription removes;
};

TEST_F(EnergyInventoryDecoratorTest, EnergyIsAnIntStackAnsweredByTheSystemAndNeverStored) {
    const int32_t innerCount = inner->Count();
    inventory->Add(Energy(3), "reward");
    // The 2 starting points and the 3 added.
    EXPECT_EQ(Points(), 5);
    EXPECT_EQ(added, (std::vector{InventoryChange{Energy(3), "reward"}}));
    EXPECT_EQ(inner->Count(), innerCount);
    EXPECT_FALSE(inner->Contains("energy-points"));
    EXPECT_EQ(inventory->GetStackableItemAmount<int32_t>("energy-points").Value(), 5);
    EXPECT_EQ(inventory->GetItem("energy-points"), Energy(5));
    EXPECT_EQ(inventory->GetStackableItemAmount<BigDouble>("energy-points").Value(), BigDouble())
        << "only the int stack is energy";

    // One point too many refuses the whole removal with false: no points are taken and no event is
    // sent.
    EXPECT_FALSE(inventory->TryRemove(Energy(6), "level"));
    EXPECT_EQ(Points(), 5);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(inventory->TryRemove(Energy(5), "level"));
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(removed, (std::vector{InventoryChange{Energy(5), "level"}}));
    EXPECT_FALSE(inventory->Contains("energy-points"));
    EXPECT_FALSE(inventory->ContainsAsReactiveProperty("energy-points").Value());
    // At zero points Count leaves the energy stack out, while Items still lists it in front, so
    // the two differ by one here.
    EXPECT_EQ(inventory->Count(), innerCount);
    EXPECT_EQ(inventory->Items().front(), Energy(0)) << "the energy stack comes first, also at zero";
    EXPECT_EQ(inventory->GetStackableItems<int32_t>().front(), Energy(0));
    EXPECT_TRUE(inventory->CanAfford("hard-currency", int32_t{10})) << "other items pass through";

    // A negative amount throws, unlike a removal that cannot be paid.
    EXPECT_THROW(inventory->Add(Energy(-1)), std::invalid_argument);
}

TEST_F(EnergyInventoryDecoratorTest, PrefixedItemsGrantInfiniteEnergyInWhichSpendingIsFree) {
    // The digits after the prefix are the length in seconds: 3600 makes one hour.
    inventory->Add(SimpleInventoryItem("infinite-energy-3600", "infinite-energy"));
    EXPECT_TRUE(energy->HasInfiniteEnergy().Value());
    EXPECT_EQ(energy->GetTimeUntilInfiniteEnergyEnds(), TimeSpan::FromHours(1));
    EXPECT_FALSE(inventory->Contains("infinite-energy-3600"));
    EXPECT_TRUE(added.empty()) << "a granted window is no addition";

    EXPECT_TRUE(inventory->CanAfford("energy-points", int32_t{1000}));
    // Only 2 points are there, but in the window 1000 can be spent: the points stay at 2 and the
    // removal is still announced.
    EXPECT_TRUE(inventory->TryRemove(Energy(1000), "level"));
    EXPECT_EQ(Points(), 2);
    EXPECT_EQ(removed.size(), 1u);

    inventory->Add(StackableInventoryItem<int32_t>("infinite-energy-60", 1));
    EXPECT_TRUE(inner->Contains("infinite-energy-60")) << "an int stack with the prefix is stored";
    // The prefix matches but no number follows it, which throws.
    EXPECT_THROW(inventory->Add(SimpleInventoryItem("infinite-energy-soon", "infinite-energy")), std::invalid_argument);
}

TEST_F(EnergyInventoryDecoratorTest, ClearEmptiesBothAndTheNextFrameRefills) {
    inventory->Clear();
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(inner->CanAfford("hard-currency", int32_t{1}));
    Step();
    // The refill goes up to the maximum of five, not to the two points of a new player.
    EXPECT_EQ(Points(), 5);
}

}  // namespace
}  // namespace px::energy
