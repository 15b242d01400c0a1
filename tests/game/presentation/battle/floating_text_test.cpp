/*
 * Tests the pool of floating texts on a bare canvas, without the rest of the battle. Build makes
 * the texts and their collection; adding takes a free text, which flies for less than a second and
 * then goes back. A fresh pool hands out its last text first, so the first text added is found at
 * the highest index of `texts`.
 */
#include "game/presentation/battle/floating_text.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/subject.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/battle/battle_fakes.h"
#include "game/presentation/battle/battle_view_fixture.h"
#include "game/presentation/battle/hit_presenters.h"

namespace px::presentation::battle {
namespace {

using testing::FakePebbles;

struct FloatingTextTest : ::testing::Test, testing::BattleViewFixture {
    // Build appends here and sets the two pointers below, so a test calls it once, before anything
    // else. The nodes own the components; these pointers only look at them.
    std::vector<FloatingTextPresenter*> texts;
    FloatingTextCollectionPresenter* collection = nullptr;
    scene::Node* root = nullptr;

    // Without a range the texts show exactly where they are put.
    void Build(int count, float randomRangeX = 0) {
        // A root without size on the window's centre: a text's anchored position is then its
        // distance from the centre in pixels, with y up.
        root = &ui::AddChild(canvas, "Texts", ui::RectTransform::At({0, 0}, {508, 1104}, {0, 0}));
        std::vector<scene::Ref<FloatingTextPresenter>> refs;
        for (int i = 0; i < count; ++i) {
            scene::Node& node = ui::AddChild(*root, "Text", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 80}));
            auto& group = node.Add<ui::CanvasGroup>({});
            auto& label = node.Add<ui::Label>({});
            auto& view = node.Add<ui_kit::TextView>({.label = label});
            texts.push_back(&node.Add<FloatingTextPresenter>({.text = view, .graphic = group}));
            refs.emplace_back(*texts.back());
        }
        // A range of 0 also turns random placing off, which lets tests compare positions exactly.
        collection = &root->Add<FloatingTextCollectionPresenter>({.camera = assets.camera,
                                                                  .floatingNumbers = refs,
                                                                  .useRandomPosition = randomRangeX > 0,
                                                                  .randomPositionRangeX = randomRangeX});
    }
    static std::string TextOf(const FloatingTextPresenter& text) { return text.GetNode().Get<ui::Label>()->Text(); }
    // Lists texts in the order they were built, not the order in which they were added to the
    // collection.
    std::vector<std::string> Flying() const {
        std::vector<std::string> shown;
        for (const FloatingTextPresenter* text : texts)
            if (text->IsFlying()) shown.push_back(TextOf(*text));
        return shown;
    }
    static Vec2 PlaceOf(const FloatingTextPresenter& text) { return ui::RectOf(text.GetNode())->AnchoredPosition(); }
};

TEST_F(FloatingTextTest, ATextRisesFadesAndReturnsAndOneAddedWhileAllFlyIsDropped) {
    Build(2);
    collection->Add("12", Vec2{10, 20});
    collection->Add("34");
    // Both texts are in flight by now, so this one is dropped; it neither waits nor replaces an
    // older one.
    collection->Add("dropped");
    EXPECT_EQ(collection->FreeCount(), 0);
    EXPECT_EQ(TextOf(*texts[1]), "12");
    EXPECT_EQ(PlaceOf(*texts[1]), (Vec2{10, 20}));
    const float pivot = ui::RectOf(texts[1]->GetNode())->Pivot().y;
    Wait(0.4);
    // The anchored point stays put, so a lower pivot means a higher label.
    EXPECT_LT(ui::RectOf(texts[1]->GetNode())->Pivot().y, pivot) << "the label rises";
    Wait(0.6);
    EXPECT_EQ(collection->FreeCount(), 2);
    // One second in all has passed. A returned text is parked at MoveToPosition with its group's
    // alpha at 0, so nothing of it stays visible.
    EXPECT_EQ(PlaceOf(*texts[1]), FloatingTextCollectionPresenter::MoveToPosition);
    EXPECT_FLOAT_EQ(texts[1]->GetNode().Get<ui::CanvasGroup>()->Alpha(), 0);
}

TEST_F(FloatingTextTest, AWorldPointShowsWhereTheCameraSeesIt) {
    Build(1);
    // The camera shows 10 units above and below the origin on 2208 pixels: 110.4 pixels a unit.
    collection->AddAtWorld("Split!", {1, 2});
    EXPECT_NEAR(PlaceOf(*texts[0]).x, 110.4f, 0.01f);
    EXPECT_NEAR(PlaceOf(*texts[0]).y, 220.8f, 0.01f);
    assets.camera->SetValue({});
    collection->AddAtWorld("none", {1, 2});
    EXPECT_EQ(TextOf(*texts[0]), "Split!") << "without a camera nothing is shown";
}

// However many splits come at once, each shows the word where its pebble split, while a text is free.
TEST_F(FloatingTextTest, EverySplitShowsTheWordWhereItsPebbleSplit) {
    Build(3);
    auto pebbles = std::make_shared<FakePebbles>();
    assets.pebbles->SetValue(pebbles);
    world.Add<PebbleAttackSplitPresenter>(
        {.model = {.asset = assets.pebbles}, .floatingTextCollectionPresenter = *collection});
    Step();
    // Both splits come with no step between them, and both words must be in flight by the next
    // line, so the presenter may not hold a split back for a later frame.
    pebbles->splits.OnNext({1, 0});
    pebbles->splits.OnNext({0, -2});
    EXPECT_THAT(Flying(), ::testing::ElementsAre("Split!", "Split!"));
    // The first split took the last text and the second the one before it: {1, 0} lands 110.4
    // pixels to the right, {0, -2} lands 220.8 below the centre.
    EXPECT_NEAR(PlaceOf(*texts[2]).x, 110.4f, 0.01f);
    EXPECT_NEAR(PlaceOf(*texts[1]).y, -220.8f, 0.01f);
    // Short enough that the first two texts still fly, which leaves one free text for the two
    // splits that follow.
    Wait(0.1);
    pebbles->splits.OnNext({0, 0});
    pebbles->splits.OnNext({0, 0});
    EXPECT_EQ(Flying().size(), 3u) << "the last split finds no free text";
}

// Texts put on one place all show while texts are free, each moved at random up to the range either way.
TEST_F(FloatingTextTest, NoTextIsDroppedWhileOneIsFreeAndOffsetsGoEitherWay) {
    Build(40, 100);
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(collection->Add("same", Vec2{300, 0})) << i;
    EXPECT_EQ(Flying().size(), 40u);
    // Starting from far outside the range makes the first text set both limits.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const FloatingTextPresenter* text : texts) {
        lowest = std::min(lowest, PlaceOf(*text).x);
        highest = std::max(highest, PlaceOf(*text).x);
    }
    // A range of 100 about x 300 allows 200 to 400. The bounds at 280 and 320 ask for an offset of
    // more than 20 on each side; if offsets are spread evenly, 40 texts all miss one side with a
    // chance of 0.6 to the 40th, about one in a billion.
    EXPECT_GE(lowest, 200);
    EXPECT_LT(lowest, 280);
    EXPECT_GT(highest, 320);
    EXPECT_LE(highest, 400);
}

TEST_F(FloatingTextTest, DisablingReturnsFlyingTextsAndEnablingAgainPoolsEachOnce) {
    Build(3);
    collection->Add("a");
    collection->Add("b");
    // Disabling has to return the two flying texts, and enabling must not pool them again: the
    // count has to be 3, not more. The four adds then use up exactly three texts, which would not
    // empty a pool that held one of them twice.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(collection->FreeCount(), 3);
    for (int i = 0; i < 4; ++i) collection->Add("again");
    EXPECT_EQ(collection->FreeCount(), 0);
    Wait(1.2);
    EXPECT_EQ(collection->FreeCount(), 3);
}

// The return callback is cleared before it runs: one that shows the text again keeps the new callback.
TEST_F(FloatingTextTest, AReturnThatPresentsAgainKeepsTheNewCallback) {
    Build(1);
    int secondReturns = 0;
    // Presents the text directly, past the collection, so that the test owns the callback. Were
    // the callback cleared after its call instead of before, the inner one would be wiped and
    // secondReturns would stay 0.
    texts[0]->Present("first", [&](FloatingTextPresenter& text) {
        text.Present("second", [&](FloatingTextPresenter&) { ++secondReturns; });
    });
    // Long enough for the first flight to end and the second to begin, but not for the second to
    // end.
    Wait(1.0);
    EXPECT_EQ(TextOf(*texts[0]), "second");
    EXPECT_TRUE(texts[0]->IsFlying());
    Wait(1.0);
    EXPECT_EQ(secondReturns, 1);
}

}  // namespace
}  // namespace px::presentation::battle
