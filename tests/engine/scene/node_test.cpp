/*
 * Exercises the node tree: searches by type and name, sibling order, transforms, reparenting and
 * the moment a node is freed. Trees are built in the kept scene of a fresh engine and read back
 * without running a frame, except where freeing is tested, since structure changes take effect at
 * once while freeing waits for Step.
 */
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;

class NodeTest : public ::testing::Test, public EngineFixture {
protected:
    std::vector<std::string> Names(const std::vector<Recorder*>& found) {
        std::vector<std::string> names;
        for (const Recorder* recorder : found) names.push_back(recorder->Name());
        return names;
    }
    std::vector<std::string> ChildNames(const scene::Node& node) {
        std::vector<std::string> names;
        for (const scene::Node& child : node.Children()) names.push_back(child.Name());
        return names;
    }
};

TEST_F(NodeTest, SearchesByTypeGoDepthFirstAndSeeInactiveNodesOnlyWhenAsked) {
    scene::Node& root = Kept().CreateRoot("root");
    scene::Node& first = root.AddChild("first");
    AddRecorder(first.AddChild("deep"), "deep");
    scene::Node& hidden = root.AddChild("hidden");
    AddRecorder(hidden, "hidden");
    hidden.SetActive(false);
    AddRecorder(root, "root");
    first.Add<OtherComponent>();

    // A node comes before its children, so "root" leads although its recorder was added last.
    // FindAll lists inactive nodes too, while GetInChildren below skips them unless passed true.
    EXPECT_THAT(Names(root.FindAll<Recorder>()), ElementsAre("root", "deep", "hidden"));
    EXPECT_EQ(root.GetInChildren<Recorder>()->Name(), "root");
    EXPECT_EQ(first.Get<Recorder>(), nullptr);
    EXPECT_NE(first.Get<OtherComponent>(), nullptr);
    EXPECT_EQ(hidden.GetInChildren<Recorder>(), nullptr);
    EXPECT_EQ(hidden.GetInChildren<Recorder>(true)->Name(), "hidden");
    EXPECT_EQ(Kept().Find<Recorder>()->Name(), "root");
    EXPECT_EQ(Kept().FindNode("deep"), &first.Child(0));

    // Marks the whole subtree, so "deep" drops out of searches at once, with no Step in between.
    first.Destroy();
    EXPECT_THAT(Names(Kept().FindAll<Recorder>()), ElementsAre("root", "hidden"));
    EXPECT_EQ(Kept().FindNode("deep"), nullptr);
}

TEST_F(NodeTest, SiblingOrderFollowsSetSiblingIndex) {
    scene::Node& root = Kept().CreateRoot("root");
    for (const char* name : {"a", "b", "c", "d"}) root.AddChild(name);
    // The index is the place after the move: "a" leaves, then goes in at 2 among b, c, d.
    root.Child(0).SetSiblingIndex(2);
    EXPECT_THAT(ChildNames(root), ElementsAre("b", "c", "a", "d"));
    root.Child(3).SetAsFirstSibling();
    EXPECT_THAT(ChildNames(root), ElementsAre("d", "b", "c", "a"));
    // An index past the end means last.
    root.Child(1).SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(root), ElementsAre("d", "c", "a", "b"));
    EXPECT_EQ(root.Child(2).SiblingIndex(), 2u);
}

TEST_F(NodeTest, WorldTransformComposesParentsAndSurvivesReparenting) {
    scene::Node& parent = Kept().CreateRoot("parent");
    parent.SetLocalPosition({100, 0});
    parent.SetLocalRotation(std::numbers::pi_v<float> / 2);
    parent.SetLocalScale({2, 2});
    scene::Node& child = parent.AddChild("child");
    child.SetLocalPosition({10, 0});
    // Scale, then rotation, then translation: (10, 0) doubles to (20, 0), a quarter turn makes it
    // (0, 20), and the parent's position brings it to (100, 20).
    EXPECT_NEAR(child.WorldPosition().x, 100, 1e-4);
    EXPECT_NEAR(child.WorldPosition().y, 20, 1e-4);
    EXPECT_NEAR(child.InverseTransformPoint(child.TransformPoint({3, 4})).y, 4, 1e-4);

    scene::Node& other = Kept().CreateRoot("other");
    other.SetLocalPosition({-50, 50});
    // True keeps the world transform. The new parent is neither turned nor scaled, so the child
    // takes over the quarter turn and the scale of 2 itself, and its local position becomes (100 +
    // 50, 20 - 50) = (150, -30).
    child.SetParent(&other, true);
    EXPECT_EQ(child.Parent(), &other);
    EXPECT_NEAR(child.WorldPosition().x, 100, 1e-4);
    EXPECT_NEAR(child.WorldPosition().y, 20, 1e-4);
    EXPECT_NEAR(child.LocalRotation(), std::numbers::pi_v<float> / 2, 1e-5);
    EXPECT_NEAR(child.LocalScale().x, 2, 1e-5);

    // False keeps the local values, so the child jumps in the world; 150 is left from the move
    // before.
    child.SetParent(&parent, false);
    EXPECT_NEAR(child.LocalPosition().x, 150, 1e-4);
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(other.ChildCount(), 0u);

    child.SetWorldPosition({0, 0});
    EXPECT_NEAR(child.WorldPosition().x, 0, 1e-4);
    EXPECT_NEAR(child.WorldPosition().y, 0, 1e-4);
}

TEST_F(NodeTest, ReparentingUpdatesActivationAndRefusesCycles) {
    scene::Node& shown = Kept().CreateRoot("shown");
    scene::Node& hidden = Kept().CreateRoot("hidden");
    hidden.SetActive(false);
    scene::Node& child = shown.AddChild("child");
    AddRecorder(child, "c");
    TakeJournal();

    child.SetParent(&hidden, false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // A null parent makes the node a root of the scene, which brings the count to three.
    child.SetParent(nullptr, false);
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_EQ(Kept().RootCount(), 3u);
    // One entry for each change of activation, and no second Created.
    EXPECT_THAT(TakeJournal(), ElementsAre("c.Disabled", "c.Enabled"));

    scene::Node& grandchild = shown.AddChild("a").AddChild("b");
    // Both moves would make a node its own ancestor. They throw and leave the tree as it was.
    EXPECT_THROW(shown.SetParent(&grandchild, true), std::invalid_argument);
    EXPECT_THROW(shown.SetParent(&shown, true), std::invalid_argument);
    EXPECT_EQ(grandchild.Parent()->Parent(), &shown);
}

TEST_F(NodeTest, LifetimeExpiresWhenTheNodeIsFreed) {
    scene::Node& node = Kept().CreateRoot("node");
    // A weak pointer, so watching does not prolong the node's life. The child goes with its
    // parent, but only when the frame ends.
    const std::weak_ptr<const void> lifetime = node.AddChild("child").Lifetime();
    node.Destroy();
    EXPECT_FALSE(lifetime.expired());
    Step();
    EXPECT_TRUE(lifetime.expired());
}

}  // namespace
}  // namespace px::testing
