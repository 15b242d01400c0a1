/*
 * Drives an income generator by hand through Tick and checks what it pays into the inventory, what
 * it announces and which values are derived from it. Income and frequency are stats that start
 * without modifiers, so a test adds the values it needs before ticking. Both stats and the
 * inventory are shared with the generator, which therefore sees later changes.
 */
#include "game/domain/income_generators/income_generator.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"

namespace px::income_generators {
namespace {

using Stat = processing_pipelines::ProcessingPipelineStat<BigDouble>;

struct IncomeGeneratorTest : ::testing::Test {
    std::shared_ptr<Stat> income = std::make_shared<Stat>();
    std::shared_ptr<Stat> frequency = std::make_shared<Stat>();
    std::shared_ptr<inventory::IInventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    IncomeGenerator generator{"LemonadeStand", nullptr, income, frequency, inventory};

    BigDouble Shards() { return inventory->GetStackableItemAmount<BigDouble>("shards").Value(); }
};

TEST_F(IncomeGeneratorTest, PaysAtMostOnceAFrameAndCarriesTheRest) {
    (void)income->Add(BigDouble(5.0));
    (void)frequency->Add(BigDouble(2.0));
    std::vector<BigDouble> paid;
    auto ticks = generator.OnIncomeTick().Subscribe([&](const BigDouble& amount) { paid.push_back(amount); });
    std::vector<int> payingFrames;
    // At 2 payments a second the interval is 0.5 s. Frame 2 reaches 0.6 s, pays and keeps 0.1;
    // frame 4 reaches 0.7 and keeps 0.2; frame 5 lands on 0.5; frame 7 reaches 0.6. Dropping the
    // remainder would delay the later payments.
    for (int frame = 1; frame <= 8; ++frame) {
        const size_t before = paid.size();
        generator.Tick(0.3f);
        if (paid.size() > before) payingFrames.push_back(frame);
    }
    EXPECT_EQ(payingFrames, (std::vector<int>{2, 4, 5, 7}));
    EXPECT_EQ(paid, std::vector<BigDouble>(4, BigDouble(5.0)));
    EXPECT_EQ(Shards(), BigDouble(20.0));
}

TEST_F(IncomeGeneratorTest, AtAFrequencyOfZeroNothingIsPaidAndNoTimeKept) {
    (void)income->Add(BigDouble(5.0));
    for (int i = 0; i < 10; ++i) generator.Tick(1);
    EXPECT_EQ(generator.TimeSinceLastIncomeTick(), TimeSpan());
    // Not even an empty "shards" stack is created.
    EXPECT_FALSE(inventory->GetStackableItem<BigDouble>("shards"));
}

TEST_F(IncomeGeneratorTest, TheDerivedStreamsFollowBothStats) {
    std::optional<BigDouble> perMinute;
    std::optional<float> between;
    auto minutes = GetIncomeGeneratedPerMinute(generator).Subscribe([&](const BigDouble& v) { perMinute = v; });
    auto intervals = GetTimeBetweenIncomeTicks(generator).Subscribe([&](float v) { between = v; });
    // Both streams deliver a value on subscribing, and a frequency of 0 gives an interval of 0
    // instead of a division by zero.
    EXPECT_EQ(perMinute, BigDouble::Zero());
    EXPECT_EQ(between, 0.0f);
    (void)income->Add(BigDouble(3.0));
    (void)frequency->Add(BigDouble(4.0));
    ASSERT_TRUE(perMinute);
    // 3 per payment * 4 payments a second * 60 seconds = 720.
    EXPECT_DOUBLE_EQ(perMinute->ToDouble(), 720.0);
    EXPECT_EQ(between, 0.25f);
}

}  // namespace
}  // namespace px::income_generators
