/*
 * Checks a property that joins an id, a base value and a stat of modifiers, and publishes the base
 * with the stat applied. Modifiers are added through the property's pipelines or directly on the
 * shared stat, and both must show up in Value(). Simulation runs a list of changes against the
 * current state and returns the result without storing it.
 */
#include "common/processing_pipelines/processing_pipeline_stat_property.h"

#include <memory>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/rx/property.h"

namespace px::processing_pipelines {
namespace {

TEST(ProcessingPipelineStatProperty, PublishesTheStatAppliedToItsBaseWhenItChanges) {
    auto stat = std::make_shared<ProcessingPipelineStatBigNumber>();
    ProcessingPipelineStatProperty<BigDouble> speed("GameSpeed", stat, BigDouble(1));
    EXPECT_EQ(speed.Id(), "GameSpeed");
    EXPECT_EQ(speed.Value(), BigDouble(1));

    std::vector<BigDouble> heard;
    // Subscribing delivers the current value at once, which is the 1 at the front of the expected
    // list.
    rx::Subscription listener = speed.Subscribe([&](const BigDouble& value) { heard.push_back(value); });
    // Adding 0 leaves the result at 1, and an unchanged value is not published again.
    ModifierHandle nothing = speed.Pipeline().Add(BigDouble(0));
    ModifierHandle doubled = speed.GenericPipeline().Apply(Mode::Multiply, BigDouble(2));
    EXPECT_EQ(heard, (std::vector<BigDouble>{BigDouble(1), BigDouble(2)}));
    // Disposing of the handle takes its modifier out, so the value falls back to the base.
    doubled.Dispose();
    EXPECT_EQ(speed.Value(), BigDouble(1));
    EXPECT_TRUE(std::holds_alternative<BigDouble>(speed.GenericValue()));
}

TEST(ProcessingPipelineStatProperty, SimulatesTheNextLevelWithoutChangingItsValue) {
    auto stat = std::make_shared<ProcessingPipelineStatFloat>();
    ProcessingPipelineStatProperty<float> damage("Damage", stat, 10.0f);
    // 10 * (1 + 0.5) = 15.
    ModifierHandle currentLevel = stat->AddToMultiplier(0.5f);
    EXPECT_EQ(damage.Value(), 15);

    EXPECT_EQ(damage.SimulateChanges({}), damage.Value());
    // The flag true takes a modifier out and false puts one in. The current 0.5 is swapped for
    // 1.0, so the result is 10 * (1 + 1.0) = 20 and not a sum of both levels.
    const std::vector<SimulationChange> nextLevel = {{Mode::AddToMultiplier, 0.5f, true},
                                                     {Mode::AddToMultiplier, 1.0f, false}};
    EXPECT_EQ(damage.SimulateChanges(nextLevel), 20);
    EXPECT_EQ(std::get<float>(damage.GenericSimulateChanges(nextLevel)), 20);
    EXPECT_EQ(damage.Value(), 15);
    EXPECT_TRUE(std::holds_alternative<float>(damage.GenericValue()));
}

TEST(ProcessingPipelineStatProperty, FollowsAnObservableBase) {
    auto stat = std::make_shared<ProcessingPipelineStatInt>();
    // The result of Add is not kept, yet the +1 still counts below, so a modifier does not depend
    // on someone holding on to it.
    stat->Add(1);
    rx::Property<int32_t> base(5);
    ProcessingPipelineStatProperty<int32_t> count("Count", stat, base);
    EXPECT_EQ(count.Value(), 6);
    base.Set(10);
    EXPECT_EQ(count.Value(), 11);
    // The new base 10, the stat's 1 and the simulated 2 make 13. Leaving out the flag means the
    // change is put in.
    EXPECT_EQ(count.SimulateChanges(std::vector<SimulationChange>{{Mode::Add, 2}}), 13);
}

}  // namespace
}  // namespace px::processing_pipelines
