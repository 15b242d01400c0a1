#include "game/presentation/battle/floating_text.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/subject.h"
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

// Splits come many a second late in the game: one word an interval, the splits after it gathered with their count.
TEST_F(FloatingTextTest, SplitsShowAsOneWordAnIntervalWithTheirCount) {
    Build(6);
    auto pebbles = std::make_shared<FakePebbles>();
    assets.pebbles->SetValue(pebbles);
    world.Add<PebbleAttackSplitPresenter>({.model = {.asset = assets.pebbles},
                                           .floatingTextCollectionPresenter = *collection,
                                           .minTimeBetweenTexts = 0.5f});
    Step();
    for (int i = 0; i < 4; ++i) pebbles->splits.OnNext({0, 0});
    EXPECT_THAT(Flying(), ::testing::ElementsAre("Split!"));
    Wait(0.55);
    EXPECT_THAT(Flying(), ::testing::UnorderedElementsAre("Split!", "Split! x3"));
    Wait(1.2);
    EXPECT_TRUE(Flying().empty()) << "a quiet interval ends the gathering";
    pebbles->splits.OnNext({0, 0});
    EXPECT_THAT(Flying(), ::testing::ElementsAre("Split!")) << "the next split shows at once";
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
