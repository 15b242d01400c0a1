/*
 * Drives flying icon presenters through a real scene: a controller sends bursts, the presenter
 * emits icons over several frames, and its outstanding amount falls as they land. The fixture owns
 * the engine and its nodes, and one controller is shared by the presenters a test adds. Frames
 * release the icons of a burst, while stepping the emitters directly flies them home, so a test
 * can look at either phase alone. Further tests cover several presenters behind one multi
 * presenter and the bounce that arrivals trigger on a counter.
 */
#include "common/flying_icons/flying_icons_presenter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/flying_icons/flying_icons_presenter_impact_bounce.h"
#include "common/flying_icons/multi_flying_icons_presenter.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/ui/rect_transform.h"

namespace px::flying_icons {
namespace {

// Gives each test its own engine and controller. Presenters are added through AddPresenter, which
// connects them to that controller, so the order of those calls decides who receives a burst when
// keys are equal.
class FlyingIconsPresenterTest : public ::testing::Test {
protected:
    FlyingIconsPresenter& AddPresenter(std::string key, std::string name = "Counter") {
        scene::Node& node = fixture.Kept().CreateRoot(std::move(name));
        node.SetLocalPosition({0, 10});
        auto& presenter = node.Add<FlyingIconsPresenter>(
            {.key = std::move(key), .defaultIcon = {.sprite = "icon-default"}, .icons = {.seed = 3}});
        // Setting the model is what connects the presenter to the controller, so a burst shown
        // before AddPresenter returns would not reach it.
        presenter.Model().Set(controller);
        return presenter;
    }
    // Sums over every emitter, since a presenter can hold several and the icons of different
    // bursts may be split among them.
    static int InFlight(const FlyingIconsPresenter& presenter) {
        int count = 0;
        for (auto* emitter : presenter.Emitters()) count += emitter->InFlight();
        return count;
    }
    // Runs frames until the bursts are emitted, then flies every icon home.
    void LandAll(const FlyingIconsPresenter& presenter) {
        // Forty frames cover the 30 over which a burst is released. The emitters are then stepped
        // 50 times by 0.1, five seconds of flight, without running further engine frames.
        for (int frame = 0; frame < 40; ++frame) fixture.Step();
        for (int step = 0; step < 50; ++step) {
            for (auto* emitter : presenter.Emitters()) emitter->Step(0.1f);
        }
    }

    px::testing::EngineFixture fixture;
    // The item lookup is empty, so tests using this controller show bursts by key and amount with
    // an explicit icon rather than by inventory item.
    std::shared_ptr<FlyingIconsController> controller = std::make_shared<FlyingIconsController>(ItemIconLookup{});
};

TEST(IconSizeTest, KeepsTheSpritesShapeWithItsLargerSideAtTheBaseSize) {
    struct Case {
        float aspect;
        Vec2 size;
    };
    // For aspect 2 the width takes the full 0.4 and the height is 0.4 / 2 = 0.2; for 0.5 the
    // height is 0.4 and the width 0.4 * 0.5 = 0.2. An aspect of 0 carries no shape and counts as
    // square, so no division by zero reaches the size.
    const Case cases[] = {{1, {0.4f, 0.4f}}, {2, {0.4f, 0.2f}}, {0.5f, {0.2f, 0.4f}}, {0, {0.4f, 0.4f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const Vec2 size = IconSizeFor(c.aspect, 0.4f);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
}

TEST_F(FlyingIconsPresenterTest, ABurstFliesAtMostFiftyIconsSpreadOverTheEmissionTime) {
    FlyingIconsPresenter& presenter = AddPresenter("shards");
    controller->Show({0, 0}, "shards", 1, {.sprite = "icon-shard"});
    EXPECT_EQ(InFlight(presenter), 1) << "a single icon leaves at once";
    EXPECT_EQ(presenter.AmountPerParticle(), 1.0f);

    controller->Show({0, 0}, "shards", 120, {.sprite = "icon-shard"});
    // The cap of fifty icons makes each one stand for 120 / 50 = 2.4.
    EXPECT_FLOAT_EQ(presenter.AmountPerParticle(), 2.4f);
    // One icon is still flying from the first burst, and one has just left from the second.
    EXPECT_EQ(InFlight(presenter), 2) << "one of the 50 in each of the 30 frames, the first inside the call";
    for (int frame = 0; frame < 30; ++frame) fixture.Step();
    // 1 from the first burst plus 30 single releases plus 20 in the last frame; none lands within
    // these frames.
    EXPECT_EQ(InFlight(presenter), 51) << "the remaining 20 after the last frame";
    EXPECT_FLOAT_EQ(presenter.TotalOutstandingAmount().Value(), 121.0f);

    controller->Show({0, 0}, "shards", 0, {});
    EXPECT_EQ(presenter.TotalOutstandingAmount().Value(), 121.0f) << "nothing flies for nothing";
}

TEST_F(FlyingIconsPresenterTest, IconsOnAUiCanvasAreLeftOutOfTheWorldPass) {
    FlyingIconsPresenter& inWorld = AddPresenter("shards", "WorldCounter");
    FlyingIconsPresenter& onCanvas = AddPresenter("gems", "CanvasCounter");
    // The transform arrives after the presenter but before the first burst, which is early enough
    // for the emitter to be kept out of the world pass.
    onCanvas.GetNode().Add<ui::RectTransform>({});
    controller->Show({0, 0}, "shards", 1, {.sprite = "icon-shard"});
    controller->Show({0, 0}, "gems", 1, {.sprite = "icon-gem"});
    ASSERT_EQ(inWorld.Emitters().size(), 1u);
    ASSERT_EQ(onCanvas.Emitters().size(), 1u);
    EXPECT_TRUE(inWorld.Emitters()[0]->InWorldPass());
    EXPECT_FALSE(onCanvas.Emitters()[0]->InWorldPass()) << "the canvas draws them, in its own units";
}

TEST_F(FlyingIconsPresenterTest, NothingLeftOutstandingOnceEveryIconHasArrived) {
    FlyingIconsPresenter& presenter = AddPresenter("shards");
    // Fifty float shares of 1.6 leave 80 minus their sum slightly above 0; a counter showing what is owned less
    // what is still flying would then read 79 for the 80 owned.
    controller->Show({0, 0}, "shards", 80, {});
    LandAll(presenter);
    EXPECT_EQ(presenter.TotalOutstandingAmount().Value(), 0.0f);
    EXPECT_EQ(std::floor(80.0f - presenter.TotalOutstandingAmount().Value()), 80.0f);

    std::vector<float> seen;
    rx::Subscription watch = presenter.TotalOutstandingAmount().Subscribe([&](float value) { seen.push_back(value); });
    controller->Show({0, 0}, "shards", 130, {});
    controller->Show({5, 0}, "shards", 57, {.sprite = "icon-shard"});
    controller->Show({5, 5}, "shards", 7, {.sprite = "icon-gem", .aspect = 2});
    // 130 + 57 + 7: bursts with different sprites and start points add up in one amount.
    EXPECT_EQ(presenter.TotalOutstandingAmount().Value(), 194.0f);
    LandAll(presenter);
    EXPECT_EQ(InFlight(presenter), 0);
    EXPECT_EQ(presenter.TotalOutstandingAmount().Value(), 0.0f);
    // The skipped values belong to the rise while the three bursts are added. From there on equal
    // neighbours are accepted, but no increase.
    EXPECT_TRUE(std::ranges::is_sorted(seen.begin() + 3, seen.end(), std::greater<>())) << "falls as icons land";
    // The bursts of 130 and 57 are capped at fifty icons each and the 7 adds a few more, so over a
    // hundred arrivals each publish a value.
    EXPECT_GT(seen.size(), 100u);
}

TEST_F(FlyingIconsPresenterTest, LosingTheControllerUnregistersAndClearsTheOutstandingAmount) {
    FlyingIconsPresenter& first = AddPresenter("shards", "First");
    FlyingIconsPresenter& second = AddPresenter("shards", "Second");
    controller->Show({0, 0}, "shards", 5, {});
    EXPECT_EQ(second.TotalOutstandingAmount().Value(), 5.0f);
    EXPECT_EQ(first.TotalOutstandingAmount().Value(), 0.0f);

    // Nobody resets the model here: deactivating the node is enough to unregister the presenter
    // and drop its 5, although those icons have not landed.
    second.GetNode().SetActive(false);
    EXPECT_EQ(second.TotalOutstandingAmount().Value(), 0.0f);
    controller->Show({0, 0}, "shards", 3, {});
    EXPECT_EQ(first.TotalOutstandingAmount().Value(), 3.0f) << "the one registered before takes over";
}

TEST_F(FlyingIconsPresenterTest, AMultiPresenterKeepsASpriteOnOnePresenterAndHandsOutTheOthersInTurn) {
    FlyingIconsPresenter& a = AddPresenter("", "A");
    FlyingIconsPresenter& b = AddPresenter("", "B");
    scene::Node& node = fixture.Kept().CreateRoot("Multi");
    // The multi presenter is what listens for both keys; it passes each burst on to A or B.
    node.Add<MultiFlyingIconsPresenter>({.keys = {"gems", "coins"}, .presenters = {a, b}}).Model().Set(controller);

    controller->Show({0, 0}, "gems", 1, {.sprite = "icon-gem"});
    controller->Show({0, 0}, "coins", 2, {.sprite = "icon-coin"});
    controller->Show({0, 0}, "gems", 4, {.sprite = "icon-gem"});
    // The choice follows the sprite: both gem bursts, 1 + 4, go to A, and the coin burst goes to
    // B.
    EXPECT_EQ(a.TotalOutstandingAmount().Value(), 5.0f);
    EXPECT_EQ(b.TotalOutstandingAmount().Value(), 2.0f);
    controller->Show({0, 0}, "coins", 8, {.sprite = "icon-star"});
    // The new sprite arrives under "coins", which B served before, yet it goes to A: 5 + 8 = 13.
    EXPECT_EQ(a.TotalOutstandingAmount().Value(), 13.0f) << "the oldest sprite's presenter is reused first";
}

TEST_F(FlyingIconsPresenterTest, EachArrivalPunchesTheCounter) {
    FlyingIconsPresenter& presenter = AddPresenter("shards");
    scene::Node& counter = fixture.Kept().CreateRoot("Label");
    counter.SetLocalPosition({3, 4});
    counter.Add<FlyingIconsPresenterImpactBounce>(
        {.flyingIconsPresenters = {presenter}, .flyingIconBounceTarget = counter});

    controller->Show({0, 0}, "shards", 2, {});
    fixture.Step();
    EXPECT_EQ(fixture.engine.Tweens().PlayingCount(), 0) << "a rising amount is no arrival";
    LandAll(presenter);
    // Two icons have arrived but one punch is playing, so a further arrival does not leave a
    // second tween running on the label.
    EXPECT_EQ(fixture.engine.Tweens().PlayingCount(), 1);
    // LandAll ends by stepping emitters alone, so one engine frame is needed before the punch
    // moves the label.
    fixture.Step();
    EXPECT_NE(counter.LocalPosition(), Vec2(3, 4));
    counter.SetActive(false);
    // The label must return to exactly (3, 4); stopping midway would leave it displaced for good.
    EXPECT_EQ(counter.LocalPosition(), Vec2(3, 4)) << "disabling completes the punch where it began";
}

}  // namespace
}  // namespace px::flying_icons
