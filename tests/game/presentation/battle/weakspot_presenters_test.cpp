#include "game/presentation/battle/weakspot_presenters.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/presentation/battle/battle_view_fixture.h"

namespace px::presentation::battle {
namespace {

// Anomalies that go off when triggered: the trigger event first, then the removal, as the game's do.
class TriggeringWeakspots final : public anomalies::IWeakspotController {
public:
    const rx::ReactiveList<anomalies::Weakspot>& ActiveWeakspots() const override { return active; }
    rx::Observable<anomalies::WeakspotTriggeredPresentationData> OnWeakspotTriggered() const override {
        return triggered.AsObservable();
    }
    void TriggerWeakspot(uint64_t id) override {
        triggeredIds.push_back(id);
        for (size_t i = 0; i < active.Count(); ++i) {
            if (active.At(i).id != id) continue;
            triggered.OnNext({.position = active.At(i).position, .shardAmountEarned = BigDouble(amount)});
            active.RemoveAt(i);
            return;
        }
        throw std::logic_error("not active");
    }
    void AddWeakspot() override {}
    void AddWeakspot(Vec2 position) override { active.Add({++lastId, position}); }

    rx::ReactiveList<anomalies::Weakspot> active;
    rx::Subject<anomalies::WeakspotTriggeredPresentationData> triggered;
    std::vector<uint64_t> triggeredIds;
    uint64_t lastId = 0;
    double amount = 9;
};

constexpr std::string_view NoMarkerLeft = "No more weakspot presenters available in the pool.";

struct WeakspotsTest : ::testing::Test, testing::BattleViewFixture {
    std::shared_ptr<TriggeringWeakspots> weakspots = std::make_shared<TriggeringWeakspots>();
    std::vector<WeakspotPresenter*> markers;
    WeakspotsCollectionPresenter* collection = nullptr;
    FloatingTextPresenter* number = nullptr;
    std::vector<FloatingTextPresenter*> numbers;

    void Build(int count, float markerSpacing = 0, int numberCount = 1) {
        scene::Node& texts = ui::AddChild(canvas, "Texts", ui::RectTransform::At({0, 0}, {0, 0}, {0, 0}));
        std::vector<scene::Ref<FloatingTextPresenter>> numberRefs;
        for (int i = 0; i < numberCount; ++i) {
            scene::Node& text = ui::AddChild(texts, "Text", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 80}));
            auto& label = text.Add<ui::Label>({});
            numbers.push_back(&text.Add<FloatingTextPresenter>({.text = text.Add<ui_kit::TextView>({.label = label})}));
            numberRefs.emplace_back(*numbers.back());
        }
        number = numbers.front();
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
        collection =
            &canvas.AddChild("Markers").Add<WeakspotsCollectionPresenter>({.model = {.asset = assets.weakspots},
                                                                           .floatingTextPresenter = shown,
                                                                           .weakspotPresenters = refs,
                                                                           .markerSpacing = markerSpacing,
                                                                           .minTimeBetweenTexts = 0.5f});
        assets.weakspots->SetValue(weakspots);
        Step();
    }
    // The window pixel over a world point: 110.4 pixels a unit about the window's centre.
    static Vec2 PixelOf(Vec2 world) { return {508 + world.x * 110.4f, 1104 - world.y * 110.4f}; }
};

TEST_F(WeakspotsTest, TwinsAtOnePointKeepAMarkerEachAndATapTriggersOneAtATime) {
    Build(3);
    weakspots->AddWeakspot({1, 2});
    weakspots->AddWeakspot({1, 2});
    EXPECT_EQ(collection->ActiveCount(), 2);
    Tap(PixelOf({1, 2}));
    ASSERT_EQ(weakspots->triggeredIds.size(), 1u);
    EXPECT_EQ(collection->ActiveCount(), 1) << "the twin keeps its marker";
    EXPECT_EQ(number->GetNode().Get<ui::Label>()->Text(), "9");
    Tap(PixelOf({1, 2}));
    EXPECT_EQ(weakspots->triggeredIds.size(), 2u);
    EXPECT_NE(weakspots->triggeredIds[0], weakspots->triggeredIds[1]);
    EXPECT_EQ(collection->ActiveCount(), 0);
    EXPECT_EQ(collection->FreeCount(), 3);
    Tap(PixelOf({1, 2}));
    EXPECT_EQ(weakspots->triggeredIds.size(), 2u) << "parked markers cannot be tapped";
}

TEST_F(WeakspotsTest, MoreAnomaliesThanMarkersWarnOncePerDeliveryAndAFreedMarkerGoesBackToThePool) {
    Build(1);
    for (int i = 0; i < 4; ++i) weakspots->AddWeakspot({static_cast<float>(i), 0});
    EXPECT_EQ(log->Count(NoMarkerLeft), 1);
    weakspots->active.RemoveAt(0);
    EXPECT_FALSE(markers[0]->Current()) << "the anomalies waiting stay unmarked";
    EXPECT_EQ(collection->FreeCount(), 1);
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
    assets.weakspots->SetValue(second);
    EXPECT_EQ(collection->ActiveCount(), 1) << "the anomalies already active get markers";
    EXPECT_EQ(log->Count(NoMarkerLeft), 2);
}

// Spaced markers: an anomaly near a marked one goes unmarked without a word, and the pool never runs dry.
TEST_F(WeakspotsTest, AnAnomalyNearAMarkedOneGoesUnmarkedWithoutAWarning) {
    Build(2, 2);
    for (Vec2 at : {Vec2{0, 0}, Vec2{1.5f, 0}, Vec2{0, -1.9f}, Vec2{2.5f, 0}, Vec2{1.0f, 1.2f}})
        weakspots->AddWeakspot(at);
    EXPECT_EQ(collection->ActiveCount(), 2);
    EXPECT_EQ(markers[1]->Current()->id, 1u);
    EXPECT_EQ(markers[0]->Current()->id, 4u);
    EXPECT_EQ(log->Count(NoMarkerLeft), 0);
}

// What a tap earned shows at once; of the anomalies that go off by themselves, the largest of each interval.
TEST_F(WeakspotsTest, ATappedAnomalysNumberShowsAtOnceAndOfTheOthersTheLargestOfEachInterval) {
    Build(1, 0, 4);
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const FloatingTextPresenter* text : numbers)
            if (text->IsFlying()) texts.push_back(text->GetNode().Get<ui::Label>()->Text());
        return texts;
    };
    for (int i = 0; i < 4; ++i) weakspots->AddWeakspot({static_cast<float>(i), 0});
    weakspots->amount = 5;
    weakspots->TriggerWeakspot(2);
    weakspots->amount = 7;
    weakspots->TriggerWeakspot(3);
    weakspots->amount = 6;
    weakspots->TriggerWeakspot(4);
    EXPECT_EQ(shown(), std::vector<std::string>{"5"}) << "the first shows at once, the rest wait";
    weakspots->amount = 2;
    Tap(PixelOf({0, 0}));
    EXPECT_THAT(shown(), ::testing::UnorderedElementsAre("5", "2")) << "the tapped one shows at once";
    Wait(0.5);
    EXPECT_THAT(shown(), ::testing::Contains("7"));
    EXPECT_THAT(shown(), ::testing::Not(::testing::Contains("6")));
}
}  // namespace
}  // namespace px::presentation::battle
