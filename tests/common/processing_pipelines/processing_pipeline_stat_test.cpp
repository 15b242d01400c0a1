/*
 * Checks that a stat computes (input + additives) × (1 + multiplier additives) × factors +
 * post-multiply additives, with the rounding and range rules of its value type. The tests register
 * modifiers on the stat itself, through its untyped interface, from an observable or by way of
 * nested stats, and compare Process with a result worked out by hand. The handles returned by
 * registrations take modifiers away again, and UpdateCounter counts what the stat announces.
 * Simulate runs the same stages over a list of changes and has to leave the stat as it was.
 */
#include "common/processing_pipelines/processing_pipeline_stat.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/processing_pipeline_stat_change_config.h"
#include "core/random/engine_random.h"
#include "core/rx/property.h"

namespace px::processing_pipelines {
namespace {

using FloatStat = ProcessingPipelineStatFloat;
using IntStat = ProcessingPipelineStatInt;
using BigStat = ProcessingPipelineStatBigNumber;

struct ProcessingPipelineStatTest : ::testing::Test {
    px::testing::EngineRandom random;
};

// Counts what one stat announces from construction on. The callback holds this object's address,
// so a counter has to stay where it was built.
struct UpdateCounter {
    explicit UpdateCounter(const IReadOnlyProcessingPipelineStat& stat)
        : subscription(stat.OnUpdated().Subscribe([this] { ++count; })) {}
    // Declared before the subscription, so it is already 0 when the callback is attached and still
    // exists while the subscription is being destroyed.
    int count = 0;
    rx::Subscription subscription;
};

TEST_F(ProcessingPipelineStatTest, CombinesItsFourStagesInOrder) {
    FloatStat stat;
    EXPECT_EQ(stat.Process(10), 10);
    stat.Add(5.0f);
    stat.AddToMultiplier(0.5f);
    stat.Multiply(2.0f);
    stat.AddPostMultiply(1.0f);
    // (10 + 5) × (1 + 0.5) × 2 + 1 = 46. Adding the 5 after the factors would give 36, so the
    // order of stages shows in the result.
    EXPECT_EQ(stat.Process(10), 46);

    FloatStat sums;
    sums.AddToMultiplier(0.5f);
    sums.AddToMultiplier(0.25f);
    sums.Multiply(2.0f);
    sums.Multiply(3.0f);
    // Multiplier additives are summed, 1 + 0.5 + 0.25 = 1.75, while factors multiply each other, 2
    // × 3 = 6.
    EXPECT_EQ(sums.Process(1), 1.75f * 6);
}

TEST_F(ProcessingPipelineStatTest, EachValueTypeKeepsTheArithmeticOfItsStat) {
    constexpr int32_t intMax = std::numeric_limits<int32_t>::max();
    struct Case {
        std::string name;
        std::function<void(IntStat&)> modify;
        int32_t input;
        int32_t expected;
    };
    // An int stat returns to an int after each step, so it matters where the rounding falls. 10 +
    // 0.5 rounds to 10 twice over, where adding both halves at once would give 11. 16777217 is
    // 2^24 + 1, which a float cannot hold, so even adding 0.0f changes it. Overflow wraps only in
    // pure int arithmetic; float and big results are clamped when they become an int.
    const std::vector<Case> cases = {
        {"each float step rounds half to even",
         [](IntStat& s) {
             s.Add(0.5f);
             s.Add(0.5f);
         },
         10, 10},
        {"11.5 rounds up to even", [](IntStat& s) { s.Add(0.5f); }, 11, 12},
        {"1 + 0.5 rounds to 2 in the multiplier", [](IntStat& s) { s.AddToMultiplier(0.5f); }, 10, 20},
        {"a big number is floored before it is added", [](IntStat& s) { s.AddToMultiplier(BigDouble(0.5)); }, 10, 10},
        {"the float factor runs last",
         [](IntStat& s) {
             // The int factor runs first although it is registered second: 1 × 3 = 3, then 3 × 1.5
             // = 4.5, which rounds to 4. Registration order would round 1.5 to 2 and end at 6.
             s.Multiply(1.5f);
             s.Multiply(3);
         },
         1, 4},
        {"a float operand works in single precision", [](IntStat& s) { s.Add(0.0f); }, 16777217, 16777216},
        {"int sums wrap", [](IntStat& s) { s.Add(1); }, intMax, std::numeric_limits<int32_t>::min()},
        {"a float sum beyond the range saturates", [](IntStat& s) { s.Add(1e9f); }, 2000000000, intMax},
        {"a big product beyond the range saturates", [](IntStat& s) { s.Multiply(BigDouble(1e30)); }, 1, intMax},
        {"NaN gives 0", [](IntStat& s) { s.Add(std::numeric_limits<float>::quiet_NaN()); }, 7, 0},
    };
    for (const Case& c : cases) {
        IntStat stat;
        c.modify(stat);
        EXPECT_EQ(stat.Process(c.input), c.expected) << c.name;
    }

    FloatStat tooBig;
    // 1e50 is finite as a big number but beyond a float, so the conversion gives infinity and not
    // the largest float.
    tooBig.Add(BigDouble(1, 50));
    EXPECT_EQ(tooBig.Process(0), std::numeric_limits<float>::infinity());
    // The product of a float and a big number is formed as big numbers.
    FloatStat product;
    product.Multiply(1e-30f);
    // 1e40 does not fit a float and would become infinity on its own; kept as a big number, 1e-30
    // × 1e40 comes to 1e10.
    product.Multiply(BigDouble(1, 40));
    EXPECT_FLOAT_EQ(product.Process(1), 1e10f);

    BigStat big;
    big.Add(2);
    big.Multiply(1.5f);
    big.AddPostMultiply(BigDouble(1000));
    EXPECT_EQ(big.Process(BigDouble(2)), BigDouble(1006));
}

TEST_F(ProcessingPipelineStatTest, UntypedFloatFactorsRunAfterAllOthers) {
    // In registration order these factors overflow; a typed factor first keeps the product finite.
    auto product = [](const std::function<void(FloatStat&)>& lastFactor) {
        FloatStat stat;
        // Calling through the base interface is what puts a float factor in the late group; the
        // same call on the FloatStat itself is typed.
        IProcessingPipelineStat& untyped = stat;
        untyped.Multiply(1e30f);
        untyped.Apply(Mode::Multiply, 1e30f);
        lastFactor(stat);
        return stat.Process(1);
    };
    // The typed factor goes first: 1 × 1e-30 × 1e30 × 1e30 stays in range and ends at 1e30.
    EXPECT_FLOAT_EQ(product([](FloatStat& s) { s.Multiply(1e-30f); }), 1e30f);
    // Here all three share the late group and run as registered: 1e30 × 1e30 is already infinity,
    // and 1e-30 cannot bring it back.
    EXPECT_EQ(product([](FloatStat& s) { static_cast<IProcessingPipelineStat&>(s).Multiply(1e-30f); }),
              std::numeric_limits<float>::infinity());
}

TEST_F(ProcessingPipelineStatTest, ApplyPicksTheStageByModeAndRefusesOthers) {
    BigStat stat;
    IProcessingPipelineStat& untyped = stat;
    std::vector<ModifierHandle> handles;
    handles.push_back(untyped.Apply(Mode::Add, BigDouble(4)));
    handles.push_back(untyped.Apply(Mode::AddToMultiplier, 1));
    handles.push_back(untyped.Apply(Mode::Multiply, 1.5f));
    handles.push_back(
        untyped.Apply(ProcessingPipelineStatChangeConfig<int32_t>{.value = 3, .mode = Mode::AddPostMultiply}));
    // (1 + 4) × (1 + 1) × 1.5 + 3 = 18, so each of the four modes reached its own stage, the last
    // one through a config record.
    EXPECT_EQ(stat.Process(BigDouble(1)), BigDouble(18));

    UpdateCounter updates(stat);
    EXPECT_THROW(untyped.Apply(static_cast<Mode>(7), 1.0f), std::out_of_range);
    EXPECT_EQ(updates.count, 0);
    EXPECT_EQ(stat.Process(BigDouble(1)), BigDouble(18));

    for (ModifierHandle& handle : handles) handle.Dispose();
    EXPECT_EQ(stat.Process(BigDouble(1)), BigDouble(1));
}

TEST_F(ProcessingPipelineStatTest, ObservableModifiersFollowTheirValue) {
    FloatStat stat;
    UpdateCounter updates(stat);
    ModifierHandle handle;
    {
        rx::Property<int32_t> bonus(2);
        handle = stat.Add(bonus);
        EXPECT_EQ(stat.Process(10), 12);
        // Read after the registration, because a property has a current value that may be
        // announced while it is being added; only the rise by one per Set is fixed here.
        const int before = updates.count;
        bonus.Set(5);
        EXPECT_EQ(updates.count, before + 1);
        EXPECT_EQ(stat.Process(10), 15);
    }
    EXPECT_EQ(stat.Process(10), 15) << "the modifier keeps the last value of a property that died";
    handle.Dispose();
    EXPECT_EQ(stat.Process(10), 10);
}

TEST_F(ProcessingPipelineStatTest, AnnouncesEveryRegistrationAndRemovalAndHandlesOutliveIt) {
    ModifierHandle handle;
    {
        auto stat = std::make_shared<IntStat>();
        UpdateCounter updates(*stat);
        // Adding 0 changes no output and is announced all the same: the stat reports
        // registrations, not changed results.
        handle = stat->Add(0);
        EXPECT_EQ(updates.count, 1);
        handle.Dispose();
        EXPECT_EQ(updates.count, 2);
        handle = stat->Multiply(2);
    }
    // The stat died with the block, so the handle has nothing left to remove and must cope with
    // that.
    handle.Dispose();
}

TEST_F(ProcessingPipelineStatTest, NestedStatsLendTheirStagesOnceEach) {
    auto c = std::make_shared<FloatStat>();
    c->AddPostMultiply(100.0f);
    auto b = std::make_shared<FloatStat>();
    b->Add(1.0f);
    const std::vector<std::shared_ptr<FloatStat>> aNests = {b, c};
    auto a = std::make_shared<FloatStat>(aNests);
    a->AddToMultiplier(0.25f);

    // Null entries are skipped, and a stat reached by several paths counts once. Here a is listed
    // twice and b is found both directly and through a; counting b twice would give 12 in place of
    // 11.
    const std::vector<std::shared_ptr<FloatStat>> outerNests = {nullptr, a, b, a};
    FloatStat outer(outerNests);
    outer.AddToMultiplier(0.5f);
    // (10 + 1, b once) × (1 + 0.5 + 0.25) + 100 from c, which only a names.
    EXPECT_EQ(outer.Process(10), 11 * 1.75f + 100);

    UpdateCounter updates(outer);
    ModifierHandle handle = b->Multiply(2.0f);
    // At least one and not exactly one, since outer can hear of b by more than one path.
    EXPECT_GE(updates.count, 1);
    // 11 × 1.75 × 2 + 100 = 138.5. The nested factor leaves the 100 alone because equal stages are
    // merged across the stats, not run stat after stat.
    EXPECT_EQ(outer.Process(10), 11 * 1.75f * 2 + 100);
    handle.Dispose();

    const std::vector<std::shared_ptr<FloatStat>> onlyNull = {nullptr};
    FloatStat plain(onlyNull);
    plain.Add(1.0f);
    EXPECT_EQ(plain.Process(1), 2);
}

TEST_F(ProcessingPipelineStatTest, SimulatesChangesWithoutTouchingTheStat) {
    using C = SimulationChange;
    struct Case {
        std::string name;
        std::function<void(FloatStat&)> registered;
        std::vector<C> changes;
        float expected;
    };
    // The third field of a change reverts it: 10 + 3 - 3 + 5 = 15 in the second row. A reverted
    // factor multiplies by its reciprocal, so 3 becomes 0.333333343. Changes are sorted into their
    // stages, so a factor listed before an additive still runs after it: (10 + 1) × 2 = 22.
    const std::vector<Case> cases = {
        {"no changes", [](FloatStat& s) { s.Add(3.0f); }, {}, 13},
        {"replace the current level's additive",
         [](FloatStat& s) { s.Add(3.0f); },
         {C{Mode::Add, 3.0f, true}, C{Mode::Add, 5.0f, false}},
         15},
        {"additive multiplier", [](FloatStat&) {}, {C{Mode::AddToMultiplier, 0.5f}}, 15},
        {"factor", [](FloatStat&) {}, {C{Mode::Multiply, 2}}, 20},
        {"post-multiply additive", [](FloatStat&) {}, {C{Mode::AddPostMultiply, BigDouble(1)}}, 11},
        {"a reverted factor", [](FloatStat& s) { s.Multiply(2.0f); }, {C{Mode::Multiply, 2.0f, true}}, 10},
        {"an int factor reverted is a float reciprocal",
         [](FloatStat&) {},
         {C{Mode::Multiply, 3, true}},
         10 * 0.333333343f},
        {"additives before factors whatever their order",
         [](FloatStat&) {},
         {C{Mode::Multiply, 2.0f}, C{Mode::Add, 1.0f}},
         22},
        {"a mode outside the four is ignored", [](FloatStat&) {}, {C{static_cast<Mode>(9), 1.0f}}, 10},
    };
    for (const Case& c : cases) {
        FloatStat stat;
        c.registered(stat);
        const float before = stat.Process(10);
        UpdateCounter updates(stat);
        EXPECT_FLOAT_EQ(stat.Simulate(10, c.changes), c.expected) << c.name;
        EXPECT_EQ(stat.Process(10), before) << c.name;
        EXPECT_EQ(updates.count, 0) << c.name;
    }

    // Reverting an int additive and a big additive on an int stat, with a nested stat.
    auto nested = std::make_shared<IntStat>();
    nested->Add(4);
    const std::vector<std::shared_ptr<IntStat>> nests = {nested};
    IntStat stat(nests);
    stat.Add(BigDouble(6));
    EXPECT_EQ(stat.Simulate(0, std::vector<C>{}), stat.Process(0));
    // The nested 4 and the stat's own 6 give 10, and reverting both ends at 0, so a simulation can
    // take back what a nested stat contributed.
    EXPECT_EQ(stat.Simulate(0, std::vector<C>{C{Mode::Add, 4, true}, C{Mode::Add, BigDouble(6), true}}), 0);
}

TEST(ProcessingPipelineStatChangeConfig, AddingAndRemovingTheSameRecordCancelsOut) {
    const ProcessingPipelineStatChangeConfig<BigDouble> config{.value = BigDouble(3), .mode = Mode::Multiply};
    BigStat stat;
    stat.Add(BigDouble(5));
    const std::vector<SimulationChange> changes = {config.AddToSimulation(), config.RemoveFromSimulation()};
    // (1 + 5) × 3 × 1/3 = 6, the result without the config.
    EXPECT_EQ(stat.Simulate(BigDouble(1), changes), BigDouble(6));

    const ProcessingPipelineStatChangeConfigWithId<float> unset;
    // A config with nothing set turns into adding 0, a change without effect.
    const SimulationChange change = unset.AddToSimulation();
    EXPECT_EQ(change.mode, Mode::Add);
    EXPECT_EQ(change.value, StatValue(0.0f));
    EXPECT_FALSE(change.revert);
}

}  // namespace
}  // namespace px::processing_pipelines
