/*
 * Builds a container by hand with an inventory, two empty pipelines and a fake level upgrade, runs
 * the installer over it and checks that the bound generator draws on all of them. Processors added
 * to the pipelines afterwards have to show in the generator's values, and one tick of the
 * container's composite has to pay shards into the inventory. The upgrade must be bound before the
 * installer runs; the tick provider is installed after it.
 */
#include "game/bootstrapping/install_income_generators.h"

#include <memory>
#include <span>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/ticks/composite_tickable.h"
#include "game/domain/income_generators/income_generator.h"
#include "game/domain/level_upgrades/level_upgrade.h"

namespace px::game {
namespace {

using dependency_injection::BindingKey;
using Pipeline = processing_pipelines::IProcessingPipeline<BigDouble>;

// Offers the generator an upgrade with an identity and a level fixed at 0. Config() throws, so an
// installer or generator that starts to read the configuration makes the test fail.
class FakeUpgrade final : public level_upgrades::ILevelUpgrade {
public:
    const level_upgrades::LevelUpgradeConfig& Config() const override { throw std::logic_error("unused"); }
    const prestige::PrestigeLevelUpgradeConfig* PrestigeConfig() const override { return nullptr; }
    const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const override { return level_; }
    std::span<const inventory::InventoryItem> GetCostForLevel(int32_t) override { return {}; }
    void LevelUp() override {}

private:
    rx::Property<int32_t> level_{0};
};

// The generator is wired over the plain pipelines the stat installer binds for each income source, and joins the
// container's ticks.
TEST(InstallIncomeGeneratorsTest, BindsEachGeneratorOverItsUpgradeAndIncomePipelines) {
    auto container = dependency_injection::BootstrappingContainer::Create();
    auto inventory = std::make_shared<inventory::InventoryItemCollection>();
    container->Bind<inventory::IInventoryItemCollection>(inventory);
    const auto income = container->Bind<Pipeline>(
        std::make_shared<processing_pipelines::ProcessingPipeline<BigDouble>>(), BindingKey("Income-LemonadeStand"));
    const auto frequency =
        container->Bind<Pipeline>(std::make_shared<processing_pipelines::ProcessingPipeline<BigDouble>>(),
                                  BindingKey("IncomeFrequency-LemonadeStand"));

    // Without its level upgrade the generator cannot be built.
    EXPECT_THROW(InstallIncomeGenerators(*container), std::out_of_range);

    // The retry uses the container on which the first call threw, so that failure must leave
    // nothing behind that would block it.
    const auto upgrade =
        container->Bind<level_upgrades::ILevelUpgrade>(std::make_shared<FakeUpgrade>(), BindingKey("LemonadeStand"));
    InstallIncomeGenerators(*container);
    container->InstallTickProvider();
    const auto generator = container->Get<income_generators::IIncomeGenerator>(BindingKey("LemonadeStand"));
    EXPECT_EQ(generator->Id(), "LemonadeStand");
    EXPECT_EQ(generator->LevelUpgrade(), upgrade);

    // The processors arrive after the generator was built, so these values hold only if it follows
    // its pipelines instead of keeping a number from construction. From an empty pipeline's zero,
    // 0 + 7 gives 7 per tick and 0 + 2 gives 2 ticks per second.
    auto incomeLink = income->AddProcessor([](const BigDouble& value) { return value + BigDouble(7.0); });
    auto frequencyLink = frequency->AddProcessor([](const BigDouble& value) { return value + BigDouble(2.0); });
    EXPECT_EQ(generator->IncomePerTick().Value(), BigDouble(7.0));
    EXPECT_EQ(generator->IncomeTicksPerSecond().Value(), BigDouble(2.0));

    const auto ticks = container->Get<ticks::CompositeTickable>();
    // Half a second at 2 ticks per second makes 0.5 * 2 = 1 tick, which pays 7 shards.
    ticks->Tick(0.5f);
    EXPECT_EQ(inventory->GetStackableItemAmount<BigDouble>("shards").Value(), BigDouble(7.0));
    incomeLink.Dispose();
    frequencyLink.Dispose();
}

}  // namespace
}  // namespace px::game
