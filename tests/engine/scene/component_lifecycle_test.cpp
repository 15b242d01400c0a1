/*
 * Pins the order of component callbacks by comparing a journal of "name.Event" entries with the
 * exact expected list. Nodes are built under the kept scene, Step runs one frame, and TakeJournal
 * returns the entries since the last take and empties the journal, so setup entries have to be
 * taken before the part under test. Within a frame the order is starts, updates, late updates, the
 * EndOfFrame stage, then destruction; Destroy itself only marks. Hooks set through On() act from
 * inside a callback, where the order is hardest to keep.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComponentLifecycle : public ::testing::Test, public EngineFixture {};

TEST_F(ComponentLifecycle, SubtreeIsCreatedBeforeAnyIsEnabledAndStartsBeforeItsFirstUpdate) {
    scene::Node& parent = Kept().CreateRoot("parent");
    // Components added under an inactive node get no callbacks, not even Created, until it is
    // first shown.
    parent.SetActive(false);
    AddRecorder(parent, "a");
    scene::Node& child = parent.AddChild("child");
    AddRecorder(child, "b");
    EXPECT_THAT(journal, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Created", "b.Created", "a.Enabled", "b.Enabled"));

    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

    // The token lasts for one enabled spell: hiding the node expires it, and showing the node
    // again hands out a new one.
    const std::weak_ptr<const void> whileShown = child.Get<Recorder>()->EnabledLifetime();
    parent.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Disabled", "b.Disabled"));
    EXPECT_TRUE(whileShown.expired());
    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Enabled", "b.Enabled"));
    EXPECT_FALSE(child.Get<Recorder>()->EnabledLifetime().expired());

    // The pair still gets this frame's updates, then the whole subtree is disabled before its
    // first component is destroyed.
    parent.Destroy();
    EXPECT_THAT(journal, IsEmpty());
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.Disabled",
                                           "b.Disabled", "a.Destroyed", "b.Destroyed"));
}

TEST_F(ComponentLifecycle, DisabledComponentsWaitForTheirStartAndNeverCreatedOnesGoSilently) {
    scene::Node& node = Kept().CreateRoot("node");
    Recorder& late = AddRecorder(node, "late");
    // Created and enabled on being added, then disabled before its first frame. Start is still
    // owed, and comes in the first frame that finds it enabled.
    late.SetEnabled(false);
    scene::Node& hidden = node.AddChild("hidden");
    hidden.SetActive(false);
    AddRecorder(hidden, "never");
    TakeJournal();

    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    late.SetEnabled(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("late.Enabled", "late.Start", "late.Update", "late.LateUpdate"));

    // Its component never had Created, so it gets no Disabled or Destroyed either.
    hidden.Destroy();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("late.Update", "late.LateUpdate"));
}

TEST_F(ComponentLifecycle, SetActiveFromInsideOnEnabledAndOnDisabledSettles) {
    scene::Node& parent = Kept().CreateRoot("parent");
    parent.SetActive(false);
    Recorder& a = AddRecorder(parent, "a");
    Recorder& b = AddRecorder(parent.AddChild("child"), "b");

    // Hiding itself while being shown: the rest of the subtree is never enabled.
    a.On() = [&](Recorder& self, std::string_view event) {
        if (event == "Enabled") self.GetNode().SetActive(false);
    };
    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Created", "b.Created", "a.Enabled", "a.Disabled"));
    EXPECT_FALSE(parent.ActiveInHierarchy());
    EXPECT_FALSE(b.Enabled());

    // Showing itself again while being hidden: everything ends up enabled, each call once.
    a.On() = nullptr;
    parent.SetActive(true);
    TakeJournal();
    // The mirror case: a is shown again before the walk reaches b, which stays enabled throughout
    // and so has no entries.
    a.On() = [&](Recorder& self, std::string_view event) {
        if (event == "Disabled") self.GetNode().SetActive(true);
    };
    parent.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Disabled", "a.Enabled"));
    EXPECT_TRUE(parent.ActiveSelf());
    EXPECT_TRUE(parent.Child(0).ActiveInHierarchy());
    EXPECT_TRUE(a.Enabled());
    EXPECT_TRUE(b.Enabled());
}

TEST_F(ComponentLifecycle, NodeDestroyedFromItsOwnUpdateLivesUntilTheEndOfTheFrame) {
    scene::Node& node = Kept().CreateRoot("node");
    Recorder& recorder = AddRecorder(node, "a");
    const scene::Ref<scene::Node> nodeRef = node;
    const scene::Ref<Recorder> componentRef = recorder;
    recorder.On() = [](Recorder& self, std::string_view event) {
        if (event == "Update") self.GetNode().Destroy();
    };
    bool setAtEndOfFrame = false;
    // Runs after the updates and before the destruction, when both refs still resolve.
    auto endOfFrame = engine.OnStage(app::Stage::EndOfFrame, [&] { setAtEndOfFrame = nodeRef && componentRef; });
    TakeJournal();

    Step();
    EXPECT_TRUE(setAtEndOfFrame);
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(nodeRef.Get(), nullptr);
    // Get returns null for a freed target, while the arrow throws.
    EXPECT_THROW(nodeRef->Name(), std::logic_error);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Disabled", "a.Destroyed"));
    EXPECT_EQ(Kept().RootCount(), 0u);
}

TEST_F(ComponentLifecycle, DestructionCausedByDestructionFinishesInTheSameFrame) {
    scene::Node& parent = Kept().CreateRoot("parent");
    scene::Node& child = parent.AddChild("child");
    scene::Node& other = Kept().CreateRoot("other");
    AddRecorder(child, "child");
    AddRecorder(other, "other");
    // The parent's component takes down its own child (already going) and another root.
    AddRecorder(parent, "parent").On() = [&](Recorder&, std::string_view event) {
        if (event != "Destroyed") return;
        // The child is destroyed once only, though it is asked for twice; the other root is new
        // work, which the same frame picks up after the parent's subtree.
        child.Destroy();
        other.Destroy();
    };
    Step();
    TakeJournal();

    parent.Destroy();
    // Drops the update entries, leaving just the destruction, which follows this stage.
    auto endOfFrame = engine.OnStage(app::Stage::EndOfFrame, [this] { TakeJournal(); });
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("parent.Disabled", "child.Disabled", "parent.Destroyed", "child.Destroyed",
                                           "other.Disabled", "other.Destroyed"));
    EXPECT_EQ(Kept().RootCount(), 0u);
}

TEST_F(ComponentLifecycle, ComponentAddedDuringAnUpdateStartsNextFrame) {
    scene::Node& node = Kept().CreateRoot("node");
    Recorder& first = AddRecorder(node, "first");
    first.On() = [&](Recorder& self, std::string_view event) {
        if (event != "Update") return;
        self.On() = nullptr;
        AddRecorder(self.GetNode(), "added");
    };
    Step();
    // Created and Enabled come at once, but this frame's late update already leaves the newcomer
    // out. In the next frame its Start precedes the updates of both.
    EXPECT_THAT(TakeJournal(), ElementsAre("first.Created", "first.Enabled", "first.Start", "first.Update",
                                           "added.Created", "added.Enabled", "first.LateUpdate"));
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("added.Start", "first.Update", "added.Update", "first.LateUpdate", "added.LateUpdate"));
}

TEST_F(ComponentLifecycle, DestroyedComponentLeavesItsNodeAtTheEndOfTheFrame) {
    scene::Node& node = Kept().CreateRoot("node");
    Recorder& doomed = AddRecorder(node, "doomed");
    AddRecorder(node, "kept");
    const scene::Ref<Recorder> ref = doomed;
    Step();
    TakeJournal();

    // Destroying a component leaves its node alive. The ref holds and both recorders are updated
    // once more, until the frame ends.
    doomed.Destroy();
    EXPECT_EQ(node.Get<Recorder>()->Name(), "kept");  // searches skip it at once
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(node.ComponentCount(), 1u);
    EXPECT_THAT(TakeJournal(), ElementsAre("doomed.Update", "kept.Update", "doomed.LateUpdate", "kept.LateUpdate",
                                           "doomed.Disabled", "doomed.Destroyed"));
}

TEST_F(ComponentLifecycle, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    scene::Node& node = Kept().CreateRoot("node");
    AddRecorder(node, "faulty").On() = [](Recorder&, std::string_view event) {
        if (event == "Update") throw std::runtime_error("boom");
    };
    AddRecorder(node, "next");
    TakeJournal();
    Step();
    // The throw ends that one callback: "next" is updated as usual, and "faulty" still gets its
    // LateUpdate. The entry for the failed Update is there because Note writes before it calls the
    // hook.
    EXPECT_THAT(TakeJournal(), ElementsAre("faulty.Start", "next.Start", "faulty.Update", "next.Update",
                                           "faulty.LateUpdate", "next.LateUpdate"));
    // One error, naming the callback, the node and the exception's text.
    EXPECT_THAT(logger->errors, ElementsAre("Update of a component on \"node\": boom"));
}

}  // namespace
}  // namespace px::testing
