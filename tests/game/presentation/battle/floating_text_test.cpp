#include "game/presentation/battle/floating_text.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/subject.h"
#include "engine/animation/ease.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/battle/battle_view_fixture.h"
#include "game/presentation/battle/hit_presenters.h"

namespace px::presentation::battle {
namespace {

struct FloatingTextTest : ::testing::Test, testing::BattleViewFixture {
    std::vector<FloatingTextPresenter*> texts;
    FloatingTextCollectionPresenter* collection = nullptr;
    scene::Node* root = nullptr;

    void Build(int count, Vec2 at = {508, 1104}) {
        root = &ui::AddChild(canvas, "Texts", ui::RectTransform::At({0, 0}, at, {0, 0}));
        std::vector<scene::Ref<FloatingTextPresenter>> refs;
        for (int i = 0; i < count; ++i) {
            scene::Node& node = ui::AddChild(*root, "Text", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 80}));
            auto& group = node.Add<ui::CanvasGroup>({});
            auto& label = node.Add<ui::Label>({});
            auto& view = node.Add<ui_kit::TextView>({.label = label});
            texts.push_back(&node.Add<FloatingTextPresenter>({.text = view, .graphic = group}));
            refs.emplace_back(*texts.back());
        }
        collection = &root->Add<FloatingTextCollectionPresenter>(
            {.camera = assets.camera, .floatingNumbers = refs, .useRandomPosition = false});
    }
    static std::string TextOf(const FloatingTextPresenter& text) { return text.GetNode().Get<ui::Label>()->Text(); }
    std::vector<std::string> Flying() const {
        std::vector<std::string> shown;
        for (const FloatingTextPresenter* text : texts)
            if (text->IsFlying()) shown.push_back(TextOf(*text));
        return shown;
    }
    static Vec2 PlaceOf(const FloatingTextPresenter& text) { return ui::RectOf(text.GetNode())->AnchoredPosition(); }

    // Eight texts kept apart, each with a random offset of up to 170 either side, as the battle's.
    void BuildApart() {
        root = &ui::AddChild(canvas, "Texts", ui::RectTransform::At({0, 0}, {508, 1104}, {0, 0}));
        std::vector<scene::Ref<FloatingTextPresenter>> refs;
        for (int i = 0; i < 8; ++i) {
            scene::Node& node = ui::AddChild(*root, "Text", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 96}));
            auto& label = node.Add<ui::Label>({});
            texts.push_back(&node.Add<FloatingTextPresenter>({.text = node.Add<ui_kit::TextView>({.label = label}),
                                                              .graphic = node.Add<ui::CanvasGroup>({}),
                                                              .rise = {.to = -1.6f, .ease = animation::Ease::Linear}}));
            refs.emplace_back(*texts.back());
        }
        collection = &root->Add<FloatingTextCollectionPresenter>({.camera = assets.camera,
                                                                  .floatingNumbers = refs,
                                                                  .randomPositionRangeX = 170,
                                                                  .keepApart = true,
                                                                  .footprint = {320, 84}});
        Step();
    }
};

TEST_F(FloatingTextTest, ATextRisesFadesAndReturnsAndOneAddedWhileAllFlyIsDropped) {
    Build(2);
    collection->Add("12", Vec2{10, 20});
    collection->Add("34");
    collection->Add("dropped");
    EXPECT_EQ(collection->FreeCount(), 0);
    EXPECT_EQ(TextOf(*texts[1]), "12");
    EXPECT_EQ(PlaceOf(*texts[1]), (Vec2{10, 20}));
    const float pivot = ui::RectOf(texts[1]->GetNode())->Pivot().y;
    Wait(0.4);
    EXPECT_LT(ui::RectOf(texts[1]->GetNode())->Pivot().y, pivot) << "the label rises";
    Wait(0.6);
    EXPECT_EQ(collection->FreeCount(), 2);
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

struct FakePebbles final : attack_types::IPebbleAttackTypeController {
    rx::Observable<Vec2> OnPebbleSplit() const override { return splits.AsObservable(); }
    rx::Subject<Vec2> splits;
};

// Splits come many a second late in the game and the word says the same each time: once an interval.
TEST_F(FloatingTextTest, SplitsShowTheWordOnceAnInterval) {
    Build(6);
    auto pebbles = std::make_shared<FakePebbles>();
    assets.pebbles->SetValue(pebbles);
    world.Add<PebbleAttackSplitPresenter>({.model = {.asset = assets.pebbles},
                                           .floatingTextCollectionPresenter = *collection,
                                           .minTimeBetweenTexts = 0.5f});
    Step();
    for (int i = 0; i < 4; ++i) pebbles->splits.OnNext({0, 0});
    EXPECT_THAT(Flying(), ::testing::ElementsAre("Split!"));
    Wait(0.3);
    pebbles->splits.OnNext({0, 0});
    EXPECT_THAT(Flying(), ::testing::ElementsAre("Split!")) << "within the interval no word shows";
    Wait(0.3);
    pebbles->splits.OnNext({0, 0});
    EXPECT_THAT(Flying(), ::testing::ElementsAre("Split!", "Split!"));
}

// Kept apart, texts added at one place as fast as the gathered numbers come take the two sides in turn, and none
// ever lies on another; a minor one with no room left is dropped, a telling one ends the minor ones in its way.
TEST_F(FloatingTextTest, KeptApartTextsNeverMeetAndTellingOnesEndMinorOnesInTheirWay) {
    BuildApart();
    const auto centres = [&] {
        std::vector<Vec2> shown;
        for (const FloatingTextPresenter* text : texts) {
            if (!text->IsFlying()) continue;
            const ui::RectTransform* rect = ui::RectOf(text->GetNode());
            shown.push_back(rect->AnchoredPosition() + Vec2{0, (0.5f - rect->Pivot().y) * rect->Size().y});
        }
        return shown;
    };
    std::vector<float> sides;
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 12 == 0) {
            const std::string number = std::to_string(frame);
            EXPECT_TRUE(collection->Add(number, FloatingTextWeight::Telling)) << frame;
            for (const FloatingTextPresenter* text : texts)
                if (text->IsFlying() && TextOf(*text) == number) sides.push_back(PlaceOf(*text).x);
        }
        const std::vector<Vec2> shown = centres();
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                ASSERT_FALSE(std::abs(shown[i].x - shown[j].x) < 320 && std::abs(shown[i].y - shown[j].y) < 84)
                    << "frame " << frame;
        Step();
    }
    for (size_t i = 1; i < sides.size(); ++i) EXPECT_EQ(sides[i], -sides[i - 1]) << "number " << i;

    Wait(1);
    int minors = 0;
    while (minors < 8 && collection->Add("minor")) ++minors;
    EXPECT_GE(minors, 2);
    EXPECT_LT(minors, 8) << "a minor text with no room is dropped while texts are free";
    EXPECT_TRUE(collection->Add("telling", FloatingTextWeight::Telling));
    const std::vector<std::string> flying = Flying();
    EXPECT_EQ(std::ranges::count(flying, "telling"), 1);
    EXPECT_LT(std::ranges::count(flying, "minor"), minors) << "the telling one ended a minor one in its way";
}

// A word told on the crystal's rim, beside the middle, makes room by moving further out, never back over the crystal.
TEST_F(FloatingTextTest, KeptApartTextsBesideTheMiddleMoveOnlyFurtherOut) {
    BuildApart();
    for (const float side : {1.0f, -1.0f}) {
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(collection->Add("rim", Vec2{side * 200, 0}, FloatingTextWeight::Telling));
            Step();
        }
        for (const FloatingTextPresenter* text : texts)
            if (text->IsFlying()) EXPECT_GE(side * PlaceOf(*text).x, 200) << "side " << side;
        Wait(1);
    }
}

TEST_F(FloatingTextTest, DisablingReturnsFlyingTextsAndEnablingAgainPoolsEachOnce) {
    Build(3);
    collection->Add("a");
    collection->Add("b");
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
    texts[0]->Present("first", [&](FloatingTextPresenter& text) {
        text.Present("second", [&](FloatingTextPresenter&) { ++secondReturns; });
    });
    Wait(1.0);
    EXPECT_EQ(TextOf(*texts[0]), "second");
    EXPECT_TRUE(texts[0]->IsFlying());
    Wait(1.0);
    EXPECT_EQ(secondReturns, 1);
}

}  // namespace
}  // namespace px::presentation::battle
