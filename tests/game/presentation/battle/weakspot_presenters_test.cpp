/*
 * Checks how anomalies get markers from a fixed pool, how a tap on a marker triggers its anomaly,
 * and how the earned amount floats up where the anomaly was. Build lays out the markers and number
 * texts on the canvas and then fills the weakspots slot; tests add, remove or trigger anomalies on
 * the fake and read the markers, the pool counts, the log and the texts. Taps go in as window
 * pixels, so they pass through the camera's mapping from world to screen as well as the button.
 */
#include "game/presentation/battle/weakspot_presenters.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/presentation/battle/battle_fakes.h"
#include "game/presentation/battle/battle_view_fixture.h"

namespace px::presentation::battle {
namespace {

using testing::TriggeringWeakspots;

// Has to follow the wording of the presenter's warning, since the log is searched for this text.
constexpr std::string_view NoMarkerLeft = "No more weakspot presenters available in the pool.";

// markers and numbers keep the order of creation, which the tests rely on when they index them.
// The pointers are filled by Build, so it has to run before anything else in a test.
struct WeakspotsTest : ::testing::Test, testing::BattleViewFixture {
    std::shared_ptr<TriggeringWeakspots> weakspots = std::make_shared<TriggeringWeakspots>();
    std::vector<WeakspotPresenter*> markers;
    WeakspotsCollectionPresenter* collection = nullptr;
    FloatingTextPresenter* number = nullptr;
    std::vector<FloatingTextPresenter*> numbers;

    // count is the size of the marker pool. numberCount must be at least 1, because number points
    // to the first text made.
    void Build(int count, int numberCount = 1) {
        scene::Node& texts = ui::AddChild(canvas, "Texts", ui::RectTransform::At({0, 0}, {0, 0}, {0, 0}));
        std::vector<scene::Ref<FloatingTextPresenter>> numberRefs;
        for (int i = 0; i < numberCount; ++i) {
            scene::Node& text = ui::AddChild(texts, "Text", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 80}));
            auto& label = text.Add<ui::Label>({});
            numbers.push_back(&text.Add<FloatingTextPresenter>({.text = text.Add<ui_kit::TextView>({.label = label})}));
            numberRefs.emplace_back(*numbers.back());
        }
        number = numbers.front();
        // Random placement is off so that a test can compare a text's position with an exact
        // point.
        auto& shown = texts.Add<FloatingTextCollectionPresenter>(
            {.camera = assets.camera, .floatingNumbers = numberRefs, .useRandomPosition = false});
        std::vector<scene::Ref<WeakspotPresenter>> refs;
        for (int i = 0; i < count; ++i) {
            scene::Node& node = ui::AddChild(canvas, "Anomaly", ui::RectTransform::At({0, 0}, {0, 0}, {100, 100}));
            node.Add<ui::Blocker>();
            auto& button = node.Add<ui::Button>({});
            auto& anchor = node.Add<WorldAnchor>({.camera = assets.camera});
            markers.push_back(&node.Add<WeakspotPresenter>(
                {.weakspotController = assets.weakspots, .button = button, .anchor = anchor}));
            refs.emplace_back(*markers.back());
        }
        collection = &canvas.AddChild("Markers").Add<WeakspotsCollectionPresenter>(
            {.model = {.asset = assets.weakspots}, .floatingTextPresenter = shown, .weakspotPresenters = refs});
        // The collection presenter exists before the slot is filled, so it receives the anomalies
        // through the slot. The step then brings the new canvas up to date before the first tap.
        assets.weakspots->SetValue(weakspots);
        Step();
    }
    // The window pixel over a world point: 110.4 pixels a unit about the window's centre.
    static Vec2 PixelOf(Vec2 world) { return {508 + world.x * 110.4f, 1104 - world.y * 110.4f}; }
};

TEST_F(WeakspotsTest, TwinsAtOnePointKeepAMarkerEachAndATapTriggersOneAtATime) {
    Build(3);
    // Equal positions make sure that markers are told apart by anomaly and not by place. Both
    // markers lie under the same pixel, 508 + 110.4 = 618.4 across and 1104 - 220.8 = 883.2 down.
    weakspots->AddWeakspot({1, 2});
    weakspots->AddWeakspot({1, 2});
    EXPECT_EQ(collection->ActiveCount(), 2);
    Tap(PixelOf({1, 2}));
    ASSERT_EQ(weakspots->triggeredIds.size(), 1u);
    EXPECT_EQ(collection->ActiveCount(), 1) << "the twin keeps its marker";
    // No amount is set in this test, so 9 is what the fake pays by itself.
    EXPECT_EQ(number->GetNode().Get<ui::Label>()->Text(), "9");
    Tap(PixelOf({1, 2}));
    EXPECT_EQ(weakspots->triggeredIds.size(), 2u);
    EXPECT_NE(weakspots->triggeredIds[0], weakspots->triggeredIds[1]);
    EXPECT_EQ(collection->ActiveCount(), 0);
    // Both markers are back, so the pool again holds the three it was built with.
    EXPECT_EQ(collection->FreeCount(), 3);
    Tap(PixelOf({1, 2}));
    EXPECT_EQ(weakspots->triggeredIds.size(), 2u) << "parked markers cannot be tapped";
}

TEST_F(WeakspotsTest, MoreAnomaliesThanMarkersWarnOncePerDeliveryAndAFreedMarkerGoesBackToThePool) {
    Build(1);
    // The first anomaly takes the one marker and the other three find none, yet the warning is
    // logged once and not three times.
    for (int i = 0; i < 4; ++i) weakspots->AddWeakspot({static_cast<float>(i), 0});
    EXPECT_EQ(log->Count(NoMarkerLeft), 1);
    // Takes away anomaly 1, which had the marker. Anomalies 2 to 4 are still active but do not
    // inherit it; a marker is handed out when an anomaly arrives.
    weakspots->active.RemoveAt(0);
    EXPECT_FALSE(markers[0]->Current()) << "the anomalies waiting stay unmarked";
    EXPECT_EQ(collection->FreeCount(), 1);
    // Now anomaly 2 is at the front, and it never had a marker. Freeing one for it would put the
    // same marker into the pool twice.
    weakspots->active.RemoveAt(0);
    EXPECT_EQ(collection->FreeCount(), 1) << "a removal without a marker is ignored";
    weakspots->AddWeakspot({4, 0});
    ASSERT_TRUE(markers[0]->Current());
    EXPECT_EQ(markers[0]->Current()->id, 5u) << "the next anomaly takes the freed marker";
    Tap(PixelOf({4, 0}));
    EXPECT_EQ(weakspots->triggeredIds, std::vector<uint64_t>{5});

    auto second = std::make_shared<TriggeringWeakspots>();
    second->AddWeakspot({0, 0});
    second->AddWeakspot({1, 0});
    // A new collection starts afresh: one of its two anomalies gets the marker, and the other
    // causes a second warning.
    assets.weakspots->SetValue(second);
    EXPECT_EQ(collection->ActiveCount(), 1) << "the anomalies already active get markers";
    EXPECT_EQ(log->Count(NoMarkerLeft), 2);
}

// Every anomaly takes a free marker, however near another it appears.
TEST_F(WeakspotsTest, EveryAnomalyTakesAFreeMarkerHoweverNearAnotherItIs) {
    Build(3);
    for (Vec2 at : {Vec2{0, 0}, Vec2{0.1f, 0}, Vec2{0, -0.1f}, Vec2{0.1f, 0.1f}}) weakspots->AddWeakspot(at);
    EXPECT_EQ(collection->ActiveCount(), 3);
    // Markers are taken from the end of the pool: the first anomaly gets the last marker, the
    // third gets the first.
    EXPECT_EQ(markers[2]->Current()->id, 1u);
    EXPECT_EQ(markers[0]->Current()->id, 3u);
    EXPECT_EQ(log->Count(NoMarkerLeft), 1) << "the fourth found none";
}

// What each anomaly earns shows at once where it was, whether the player tapped it or it went off by itself.
TEST_F(WeakspotsTest, EveryAnomalysShardsShowAtOnceWhereItWasTappedOrNot) {
    // One marker for four anomalies leaves 2, 3 and 4 unmarked, so their amounts must show without
    // a marker's help.
    Build(1, 4);
    const auto shown = [&] {
        std::vector<std::pair<std::string, Vec2>> texts;
        for (const FloatingTextPresenter* text : numbers)
            if (text->IsFlying())
                texts.emplace_back(text->GetNode().Get<ui::Label>()->Text(),
                                   glm::round(ui::RectOf(text->GetNode())->AnchoredPosition()));
        return texts;
    };
    for (int i = 0; i < 4; ++i) weakspots->AddWeakspot({static_cast<float>(i), 0});
    // The amount is changed before each trigger so that every text can be matched to the anomaly
    // that earned it.
    weakspots->amount = 5;
    weakspots->TriggerWeakspot(2);
    weakspots->amount = 7;
    weakspots->TriggerWeakspot(3);
    weakspots->amount = 2;
    Tap(PixelOf({0, 0}));
    // The texts' node is at the canvas's bottom left, the world's origin 508 and 1104 units from it.
    const auto at = [](Vec2 world) { return glm::round(Vec2{508 + world.x * 110.4f, 1104 + world.y * 110.4f}); };
    // Which text shows which amount does not matter, so the order is left open. The fourth text is
    // not flying and must not appear. World {1, 0} comes out as 618.4 and 1104, rounded to 618 and
    // 1104.
    EXPECT_THAT(shown(),
                ::testing::UnorderedElementsAre(::testing::Pair("5", at({1, 0})), ::testing::Pair("7", at({2, 0})),
                                                ::testing::Pair("2", at({0, 0}))));
}
}  // namespace
}  // namespace px::presentation::battle
