/*
 * Builds the talent page over a tree of seven talents in six clusters, drives it with taps,
 * unlocks and waited time, and reads the result back from named scene nodes or the cluster
 * presenters. The fixture's constructor fills the assets, and Open then builds the tree, publishes
 * it and builds the page, so saved unlocks have to be in world.saved before Open. Tests later
 * change the same world or tree that the page is watching. Step lets a change reach the scene,
 * while Wait lets timed fills run.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/talents/talent_test_support.h"
#include "game/kit/button_look.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/talents/talent_page_scene.h"

namespace px::presentation::talents {
namespace {

using talent_testing::Empty;
using talent_testing::Talent;

// Keeps one cluster of a test tree to one table entry. A next index of -1 means that nothing
// follows, and required is left out for the root, which waits on no earlier cluster.
px::talents::TalentClusterConfig At(int32_t index, int32_t row, int32_t inRow, std::vector<std::string> talentIds,
                                    std::vector<int32_t> next, std::vector<std::string> required = {}) {
    return {.clusterIndex = index,
            .clusterRowIndex = row,
            .clusterInsideRowIndex = inRow,
            .talentIdsInCluster = std::move(talentIds),
            .talentIdsFromPreviousClusterRequired = std::move(required),
            .nextClusterIndices = std::move(next)};
}

// The page over a tree whose rows hold 1, 3 and 2 clusters: the root {A, B} (B costs 2) leads to {C}, {D} and {E},
// each needing A; {C} leads to {F}, {E} to {G} (G needing E).
struct TalentPageTest : ::testing::Test, px::testing::KitFixture {
    // Sets what stays the same between tests and leaves the tree to Open. The KitFixture base is
    // constructed first, so canvas can already be used here.
    TalentPageTest() {
        canvas.Add<scene_management::SceneRoot>();
        world.configs = {Empty("A", 1), Empty("B", 2), Empty("C", 1), Empty("D", 1),
                         Empty("E", 1), Empty("F", 1), Empty("G", 1)};
        for (const auto& config : world.configs) config->displayName = config->id;
        inventory::InventoryItemPresentationConfig::Builder builder;
        const std::vector<inventory::InventoryItemPresentationConfig> looks{
            builder.SetTypeId("singularity").SetSingular("Singularity").SetPlural("Singularity").Build()};
        assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(looks));
        // The page and the tests share this inventory object, so what a test adds after Open is
        // seen without publishing it again.
        assets.inventory->SetValue(world.inventory);
    }

    // Gives the tree to the assets before building the page from them. The tree and page pointers
    // are null until this has run, so ClusterOf and Reopen need it first.
    TalentPagePresenter& Open() {
        tree = world.Build({At(0, 0, 0, {"A", "B"}, {1, 2, 3}), At(1, 1, 0, {"C"}, {4}, {"A"}),
                            At(2, 1, 1, {"D"}, {-1}, {"A"}), At(3, 1, 2, {"E"}, {5}, {"A"}),
                            At(4, 2, 0, {"F"}, {-1}, {"C"}), At(5, 2, 1, {"G"}, {-1}, {"E"})});
        assets.talents->SetValue(tree);
        TalentPageParts parts = BuildTalentPage(canvas, assets);
        page = &parts.node;
        Step();
        return parts.presenter;
    }
    // Runs a frame in each state; without the first Step the page would be off and on again within
    // a single frame.
    void Reopen() {
        page->SetActive(false);
        Step();
        page->SetActive(true);
        Step();
    }
    // The index is a place in the tree's Tab1 list, which here matches the index given to At. The
    // controller found there is the key to its cluster presenter.
    const ClusterPresenter& ClusterOf(TalentPagePresenter& presenter, size_t index) {
        return *presenter.Clusters().At(tree->TalentClusterControllersByStageId().At("Tab1")[index]);
    }
    // Counts the node itself and everything below it, inactive nodes included, so hidden leftovers
    // of an earlier tree would raise the total too.
    static size_t CountNodes(const scene::Node& node) {
        size_t count = 1;
        for (size_t i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
        return count;
    }
    // Keeps the order of TopProgressLines: the vertical line first and, for a cluster off to the
    // side, the junction second. The fill runs the other way round.
    std::vector<float> Progress(const ClusterPresenter& cluster) {
        std::vector<float> progress;
        for (const auto& line : cluster.TopProgressLines()) progress.push_back(line->CurrentProgress());
        return progress;
    }
    bool Shown(std::string_view name) { return canvas.FindDescendant(name)->ActiveInHierarchy(); }
    bool ShowsOn(std::string_view tile, std::string_view look) {
        return canvas.FindDescendant(tile)->FindDescendant(look)->ActiveInHierarchy();
    }
    // Counts by each point's own active flag, so a point switched on inside a hidden row would
    // still count. Zero therefore means that the points themselves are off.
    int PointsShown(std::string_view tile, std::string_view row) {
        scene::Node* points = canvas.FindDescendant(tile)->FindDescendant(row);
        int shown = 0;
        for (size_t i = 0; i < points->ChildCount(); ++i) shown += points->Child(i).ActiveSelf() ? 1 : 0;
        return shown;
    }

    talent_testing::TalentWorld world;
    TalentAssets assets;
    std::shared_ptr<px::talents::TalentCollectionController> tree;
    scene::Node* page = nullptr;
};

TEST_F(TalentPageTest, RowsAreCentredAndJoinedByLinesThatRunFromTheClusterAbove) {
    TalentPagePresenter& presenter = Open();
    // Rows lie 590 apart and neighbours in a row 480, centred on x 0: three clusters land on -480,
    // 0 and 480, two on -240 and 240.
    const Vec2 expected[] = {{0, -800}, {-480, -1390}, {0, -1390}, {480, -1390}, {-240, -1980}, {240, -1980}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(ClusterOf(presenter, i).Rect()->AnchoredPosition(), expected[i]) << "cluster " << i;
    }
    EXPECT_EQ(ui::RectOf(*canvas.FindDescendant("TreeContent"))->SizeDelta(), Vec2(840, 2370));

    EXPECT_FALSE(ClusterOf(presenter, 0).TopConnectionPoint()) << "the root has no line above it";
    EXPECT_EQ(ClusterOf(presenter, 2).TopProgressLines().size(), 1u) << "right below its only previous cluster";
    ASSERT_EQ(ClusterOf(presenter, 1).TopProgressLines().size(), 2u);
    const ProgressLine& junction = *ClusterOf(presenter, 1).TopProgressLines()[1];
    EXPECT_FALSE(junction.IsVertical());
    // Cluster 1 stands 480 to the side of the root, and 480 + 2 * 6 = 492.
    EXPECT_FLOAT_EQ(junction.TargetSize(), 492) << "6 beyond the previous cluster's centre and its own";
    EXPECT_EQ(ClusterOf(presenter, 2).BottomProgressLine(), nullptr) << "its next holds only -1";
    EXPECT_FLOAT_EQ(ClusterOf(presenter, 0).BottomProgressLine()->TargetSize(), 86);
}

TEST_F(TalentPageTest, SavedUnlocksShowAtOnceAndANewUnlockFillsItsLinesOneStageAfterAnother) {
    // Saved before the tree is built, so the lines must be full without a fill. B stays locked,
    // yet the root's line is full, because the next clusters ask only for A.
    world.saved = {{"A", true}};
    world.inventory->Add<int32_t>("singularity", 5);
    TalentPagePresenter& presenter = Open();
    EXPECT_EQ(Progress(ClusterOf(presenter, 1)), (std::vector<float>{1, 1})) << "opened from the save";
    EXPECT_FLOAT_EQ(ClusterOf(presenter, 0).BottomProgressLine()->CurrentProgress(), 1);
    const ClusterPresenter& next = ClusterOf(presenter, 4);
    EXPECT_EQ(Progress(next), (std::vector<float>{0, 0}));

    ASSERT_TRUE(tree->TryUnlock(Talent(*tree, "C")));
    const auto bottom = ClusterOf(presenter, 1).BottomProgressLine();
    // Counted from the unlock, the checks fall at 0.25, 0.75 and 1.75: within the first stage,
    // within the second and after the last.
    Wait(0.25);
    EXPECT_GT(bottom->CurrentProgress(), 0);
    EXPECT_EQ(Progress(next), (std::vector<float>{0, 0})) << "the bottom line first";
    Wait(0.5);
    EXPECT_FLOAT_EQ(bottom->CurrentProgress(), 1);
    EXPECT_GT(Progress(next)[1], 0) << "then the junction";
    EXPECT_EQ(Progress(next)[0], 0) << "the vertical line last";
    Wait(1);
    EXPECT_EQ(Progress(next), (std::vector<float>{1, 1}));
}

TEST_F(TalentPageTest, ReopeningBuildsOneTreeClearsTheSelectionAndStopsQueuedFills) {
    world.inventory->Add<int32_t>("singularity", 5);
    Open();
    // Taken before the detail panel opens, so the later equality also shows that selecting a
    // talent leaves no nodes behind.
    const size_t nodes = CountNodes(canvas);
    TapOn("A");
    EXPECT_TRUE(Shown("TalentDetail"));
    ASSERT_TRUE(tree->TryUnlock(Talent(*tree, "A")));
    Step();
    // Only one Step has passed since A was unlocked, so its fills have had no time to finish when
    // the page first closes.
    for (int i = 0; i < 50; ++i) Reopen();
    EXPECT_EQ(CountNodes(canvas), nodes);
    EXPECT_EQ(assets.selectedTalent->Value(), nullptr);
    EXPECT_FALSE(Shown("TalentDetail"));
    // Outlasts a whole run of fills, which the test above finds complete 1.75 after its unlock.
    Wait(2);
    EXPECT_EQ(CountNodes(canvas), nodes) << "no fill of an earlier tree came back to life";
}

TEST_F(TalentPageTest, ATileShowsWhetherItsTalentIsOpenOwnedOrNotYetAvailableWithItsCostInPoints) {
    // Exactly the price of both root talents, 1 for A and 2 for B, so B starts closed because of A
    // and not for lack of currency.
    world.inventory->Add<int32_t>("singularity", 3);
    Open();
    EXPECT_TRUE(ShowsOn("B", "Closed")) << "A comes first";
    EXPECT_EQ(PointsShown("B", "OpenPoints") + PointsShown("B", "OwnedPoints"), 0);
    EXPECT_FALSE(canvas.FindDescendant("Cluster")->FindDescendant("Tile2")->ActiveSelf()) << "a slot left over";

    ASSERT_TRUE(tree->TryUnlock(Talent(*tree, "A")));
    Step();
    EXPECT_TRUE(ShowsOn("B", "Open"));
    EXPECT_EQ(PointsShown("B", "OpenPoints"), 2);
    ASSERT_TRUE(tree->TryUnlock(Talent(*tree, "B")));
    Step();
    EXPECT_TRUE(ShowsOn("B", "Owned"));
    EXPECT_EQ(PointsShown("B", "OwnedPoints"), 2);
    EXPECT_EQ(PointsShown("B", "OpenPoints"), 0);
}

TEST_F(TalentPageTest, TheSliderFillsWhenItsTalentUnlocksWhileShown) {
    world.saved = {{"A", true}};
    world.inventory->Add<int32_t>("singularity", 2);
    Open();
    const auto slider = [&](std::string_view tile) {
        return canvas.FindDescendant(tile)->FindDescendant("Unlocking")->Get<kit::ProgressBarView>()->Value();
    };
    EXPECT_FLOAT_EQ(slider("A"), 1) << "saved: full at once";
    EXPECT_FLOAT_EQ(slider("B"), 0);
    ASSERT_TRUE(tree->TryUnlock(Talent(*tree, "B")));
    // The checks at 0.1 and 0.4 after the unlock bracket the fill: under way at the first,
    // complete at the second.
    Wait(0.1);
    EXPECT_GT(slider("B"), 0);
    EXPECT_LT(slider("B"), 1);
    Wait(0.3);
    EXPECT_FLOAT_EQ(slider("B"), 1);
}

TEST_F(TalentPageTest, TheDetailPanelBuysOnlyWhatTheTreeAllowsAndClosesWithTheSelection) {
    // Enough for B's price of 2, so only the missing A can stop that purchase.
    world.inventory->Add<int32_t>("singularity", 2);
    Open();
    TapOn("B");
    Wait(0.5);
    EXPECT_EQ(Seen("Name").text, "B");
    const auto buyStyle = [&] { return kit::ShownStyle(*canvas.FindDescendant("Unlock")); };
    EXPECT_EQ(buyStyle(), kit::ButtonStyle::Inactive) << "A comes first";
    // Checks as well as reads: the price and the owned mark must never both show or both be
    // hidden.
    const auto namesPrice = [&] {
        EXPECT_NE(ShowsOn("Unlock", "TalentOwned"), ShowsOn("Unlock", "Cost")) << "the price or that it is owned";
        return ShowsOn("Unlock", "Cost");
    };
    EXPECT_TRUE(namesPrice());
    TapOn("Unlock");
    EXPECT_FALSE(Talent(*tree, "B")->IsUnlocked().Value()) << "the tree refuses what it cannot unlock";
    EXPECT_EQ(world.Singularity(), 2);

    TapOn("A");
    TapOn("A");
    EXPECT_EQ(assets.selectedTalent->Value(), Talent(*tree, "A")) << "tapping it again keeps it selected";
    EXPECT_EQ(buyStyle(), kit::ButtonStyle::Spend);
    TapOn("Unlock");
    EXPECT_TRUE(Talent(*tree, "A")->IsUnlocked().Value());
    EXPECT_EQ(world.Singularity(), 1);
    EXPECT_EQ(buyStyle(), kit::ButtonStyle::Inactive) << "owned now";
    EXPECT_FALSE(namesPrice());
    // B costs 2 and only 1 is left, so a talent that cannot be paid for still shows its price.
    TapOn("B");
    EXPECT_TRUE(namesPrice()) << "the next talent is for sale again";

    TapOn("CloseDetail");
    Wait(0.5);
    EXPECT_EQ(assets.selectedTalent->Value(), nullptr);
    EXPECT_FALSE(Shown("TalentDetail"));
}

TEST_F(TalentPageTest, TheDotLightsWhileAnyLockedTalentIsAffordable) {
    Open();
    scene::Node& button =
        ui::AddChild(canvas, "TalentsButton", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200}));
    AddTalentNotificationDot(button, assets, ui::RectTransform::At({1, 1}, {0, 0}, {48, 48}));
    Step();
    EXPECT_FALSE(button.FindDescendant("Alert")->ActiveSelf());
    world.inventory->Add<int32_t>("singularity", 1);
    Step();
    EXPECT_TRUE(button.FindDescendant("Alert")->ActiveSelf()) << "F costs 1, though its cluster is closed";
    // Unlocks are seen through the payments: the free ones first, then those paid for.
    for (const char* id : {"F", "G"}) Talent(*tree, id)->OnUnlocked();
    // Each round adds 1 and spends 1, so the balance returns to 1 after every purchase. A goes
    // first because C, D and E require it.
    for (const char* id : {"A", "C", "D", "E"}) {
        world.inventory->Add<int32_t>("singularity", 1);
        ASSERT_TRUE(tree->TryUnlock(Talent(*tree, id))) << id;
    }
    Step();
    EXPECT_FALSE(button.FindDescendant("Alert")->ActiveSelf())
        << "buying E, the last one affordable, puts it out: only B is left, at 2, with 1 held";
}

// The section between a cluster and those before it shows its lock state at once, and fades a highlight in and
// out only when its unlock is animated after the set-up.
TEST_F(TalentPageTest, ASectionShowsItsClusterAndHighlightsOnlyAnUnlockAnimatedAfterItsSetUp) {
    world.saved = {{"A", true}};
    Open();
    scene::Node& node = ui::AddChild(canvas, "Section", ui::RectTransform::Stretch());
    scene::Node& open = ui::AddChild(node, "Open", ui::RectTransform::Stretch());
    scene::Node& shut = ui::AddChild(node, "Shut", ui::RectTransform::Stretch());
    scene::Node& glow = ui::AddChild(node, "Glow", ui::RectTransform::Stretch());
    auto& highlight = glow.Add<ui::CanvasGroup>({});
    auto& section = node.Add<BetweenTalentSectionPresenter>({.unlockedViews = {scene::Ref(open)},
                                                             .lockedViews = {scene::Ref(shut)},
                                                             .highlightImageCanvasGroup = scene::Ref(highlight)});
    const auto& clusters = tree->TalentClusterControllersByStageId().At("Tab1");
    // Cluster 4 requires C, which is locked, while cluster 1 further down requires A, which the
    // save holds.
    section.Model().Set(clusters[4]);
    Step();
    EXPECT_FALSE(open.ActiveSelf());
    EXPECT_TRUE(shut.ActiveSelf()) << "F's cluster waits for C";

    section.Model().Set(clusters[1]);
    Step();
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FALSE(glow.ActiveSelf()) << "an unlock already there at the set-up is not highlighted";

    // The returned task is already complete while the glow has yet to run, so the highlight does
    // not hold up what comes after it.
    EXPECT_TRUE(section.AnimateIsUnlocked().IsDone()) << "a queue running it goes on at once";
    Wait(0.5);
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_GT(highlight.Alpha(), 0.5f);
    EXPECT_LT(highlight.Alpha(), 0.75f);
    Wait(1.1);
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_FLOAT_EQ(highlight.Alpha(), 0);
}

}  // namespace
}  // namespace px::presentation::talents
