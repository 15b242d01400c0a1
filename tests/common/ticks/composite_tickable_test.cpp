/*
 * Pins the order in which a CompositeTickable calls its members and the moment at which membership
 * changes take effect. Recorders write each call into a shared journal, and the tests compare its
 * lines. Outside a tick, changes apply at once and reuse freed places; during a tick they wait
 * until it completes, even if that takes another tick because a member threw. The last test covers
 * TickProvider, which feeds frame time to its tickables between Initialize and Dispose.
 */
#include "common/ticks/composite_tickable.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/ticks/tick_provider.h"
#include "common/ticks/tickable.h"
#include "core/tasks/frame_loop.h"

namespace px::ticks {
namespace {

using ::testing::ElementsAre;

// Recorders hold this by reference, so it has to outlive every tick they take part in.
struct Journal {
    std::vector<std::string> lines;
};

class Recorder : public ITickable {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Tick(float) override {
        journal_.lines.push_back("tick " + name_);
        // The hook runs after the line is written, so the journal shows the member even when the
        // hook throws or changes the membership.
        if (onTick) onTick();
    }
    std::function<void()> onTick;

protected:
    Journal& journal_;
    std::string name_;
};

class AllPasses final : public Recorder, public IPreTickable, public IPostTickable {
public:
    using Recorder::Recorder;
    void PreTick(float) override { journal_.lines.push_back("pre " + name_); }
    void PostTick(float) override { journal_.lines.push_back("post " + name_); }
};

class PreOnly final : public Recorder, public IPreTickable {
public:
    using Recorder::Recorder;
    void PreTick(float) override { journal_.lines.push_back("pre " + name_); }
};

class CompositeTickableTest : public ::testing::Test {
protected:
    std::shared_ptr<Recorder> Make(const std::string& name) { return std::make_shared<Recorder>(journal, name); }
    // This runs a real tick: it fires the hooks and applies changes that were waiting, so calling
    // it is not a plain read.
    std::vector<std::string> Names() {
        journal.lines.clear();
        composite.Tick(0);
        return journal.lines;
    }

    Journal journal;
    CompositeTickable composite;
};

TEST_F(CompositeTickableTest, RunsEachPassOverAllMembersBeforeTheNext) {
    auto a = std::make_shared<AllPasses>(journal, "a");
    auto b = Make("b");
    auto c = std::make_shared<PreOnly>(journal, "c");
    composite.Add(a);
    composite.Add(b);
    composite.Add(c);
    // Adding a member a second time changes nothing: a still runs once in each pass and the count
    // stays at 3.
    composite.Add(a);
    composite.Tick(0.5f);
    EXPECT_THAT(journal.lines, ElementsAre("pre a", "pre c", "tick a", "tick b", "tick c", "post a"));
    EXPECT_EQ(composite.Count(), 3u);
}

TEST_F(CompositeTickableTest, ANewcomerTakesThePlaceFreedByTheMostRecentRemoval) {
    auto a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d"), e = Make("e"), f = Make("f");
    for (const auto& member : {a, b, c}) composite.Add(member);
    composite.Remove(b);
    composite.Add(d);
    EXPECT_THAT(Names(), ElementsAre("tick a", "tick d", "tick c"));
    // Freed places are reused last in, first out. The first place is freed, then the third, so e
    // takes the third and f the first, while d keeps the middle.
    composite.Remove(a);
    composite.Remove(c);
    composite.Add(e);
    composite.Add(f);
    EXPECT_THAT(Names(), ElementsAre("tick f", "tick d", "tick e"));
}

// A member that runs first changes the membership of a target during the tick pass.
struct ChangeDuringTick {
    const char* name;
    bool targetIsMember;
    const char* changes;  // A adds the target, R removes it, in this order
    bool targetTickedThisTick;
    bool targetIsMemberAfter;
};

class ChangesDuringTick : public CompositeTickableTest, public ::testing::WithParamInterface<ChangeDuringTick> {};

TEST_P(ChangesDuringTick, WaitForTheEndOfTheTickExceptThatALeavingMemberIsNotCalledAgain) {
    const ChangeDuringTick& change = GetParam();
    auto actor = Make("actor");
    auto target = Make("target");
    // The actor joins first so that its hook runs before the target's turn; otherwise a removal
    // would come too late to stop the target's tick.
    composite.Add(actor);
    if (change.targetIsMember) composite.Add(target);
    actor->onTick = [&] {
        const size_t count = composite.Count();
        const bool contained = composite.Contains(target);
        for (const char* step = change.changes; *step != '\0'; ++step) {
            if (*step == 'A') {
                composite.Add(target);
            } else {
                // During a tick Remove answers true even for a target that is not a member, as two
                // of the cases have it.
                EXPECT_TRUE(composite.Remove(target));
            }
        }
        EXPECT_EQ(composite.Count(), count) << "pending changes are not counted";
        EXPECT_EQ(composite.Contains(target), contained);
    };

    const auto lines = Names();
    const bool ticked = std::ranges::find(lines, "tick target") != lines.end();
    EXPECT_EQ(ticked, change.targetTickedThisTick);
    EXPECT_EQ(composite.Contains(target), change.targetIsMemberAfter);
}

// A later call in the same tick takes back the earlier one instead of queueing a second change.
// Remove then add therefore restores what was there before: a member stays and is still ticked,
// and a non-member stays out.
INSTANTIATE_TEST_SUITE_P(Membership, ChangesDuringTick,
                         ::testing::Values(ChangeDuringTick{"RemovedMember", true, "R", false, false},
                                           ChangeDuringTick{"RemovedThenAddedMember", true, "RA", true, true},
                                           ChangeDuringTick{"AddedNonMember", false, "A", false, true},
                                           ChangeDuringTick{"AddedThenRemovedNonMember", false, "AR", false, false},
                                           ChangeDuringTick{"RemovedNonMember", false, "R", false, false},
                                           ChangeDuringTick{"RemovedThenAddedNonMember", false, "RA", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositeTickableTest, AfterAMemberThrowsChangesStayDeferredUntilATickCompletes) {
    auto actor = Make("actor");
    auto thrower = Make("thrower");
    auto joiner = Make("joiner");
    auto latecomer = Make("latecomer");
    composite.Add(actor);
    composite.Add(thrower);
    actor->onTick = [&] { composite.Add(joiner); };
    bool fail = true;
    thrower->onTick = [&] {
        if (fail) throw std::runtime_error("broken");
    };
    EXPECT_THROW(composite.Tick(0), std::runtime_error);
    // This add comes from outside any tick, yet it has to wait too, because the tick that threw
    // did not reach the point where changes are applied.
    composite.Add(latecomer);
    EXPECT_FALSE(composite.Contains(joiner));
    EXPECT_FALSE(composite.Contains(latecomer));

    fail = false;
    // Without the hook the joiner is not added again, so the members show just the two changes
    // that were waiting, in the order they were made.
    actor->onTick = nullptr;
    composite.Tick(0);
    EXPECT_THAT(composite.Members(), ElementsAre(actor, thrower, joiner, latecomer));
}

TEST_F(CompositeTickableTest, HoldsMembersWeaklyAndDropsOneThatDied) {
    auto keeper = Make("keeper");
    composite.Add(keeper);
    // The temporary pointer is the sole owner, so the member is dead once this statement ends. The
    // tick inside Names then passes over it, and the count read afterwards is 1.
    composite.Add(Make("gone"));
    EXPECT_THAT(Names(), ElementsAre("tick keeper"));
    EXPECT_EQ(composite.Count(), 1u);
}

TEST(TickProvider, TicksOncePerUpdateWithTheScaledDeltaTimesTheMultiplierWhileInitialized) {
    tasks::testing::FrameLoop loop;
    std::vector<float> deltas;
    struct Delta final : ITickable {
        std::vector<float>& seen;
        explicit Delta(std::vector<float>& seen) : seen(seen) {}
        void Tick(float delta) override { seen.push_back(delta); }
    };
    auto recorder = std::make_shared<Delta>(deltas);
    auto multiplier = std::make_shared<rx::Property<float>>(2.0f);
    const std::vector<std::shared_ptr<ITickable>> tickables{recorder};
    // The multiplier is shared and read anew for each tick, so the later Set acts on the next
    // frame.
    TickProvider provider(multiplier, tickables);

    loop.Frame(0.016f);
    provider.Initialize();
    loop.Frame(0.016f);
    multiplier->Set(0.5f);
    loop.Frame(0.016f, 2);
    provider.Dispose();
    loop.Frame(0.016f);
    // The first value is 0.016 * 2. The second is 0.016 * 2 * 0.5, with time scale 2 and
    // multiplier 0.5. Factors that are powers of two keep the floats exact, so plain equality
    // works. The frames before Initialize and after Dispose leave no entry.
    EXPECT_THAT(deltas, ElementsAre(0.032f, 0.016f));
}

}  // namespace
}  // namespace px::ticks
