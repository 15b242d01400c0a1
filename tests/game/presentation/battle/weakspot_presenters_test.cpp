#include "game/presentation/battle/weakspot_presenters.h"

#include <memory>
#include <vector>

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
            triggered.OnNext({.position = active.At(i).position, .shardAmountEarned = BigDouble(9.0)});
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
};

constexpr std::string_view NoMarkerLeft = "No more weakspot presenters available in the pool.";

struct WeakspotsTest : ::testing::Test, testing::BattleViewFixture {
    std::shared_ptr<TriggeringWeakspots> weakspots = std::make_shared<TriggeringWeakspots>();
    std::vector<WeakspotPresenter*> markers;
    WeakspotsCollectionPresenter* collection = nullptr;
    FloatingTextPresenter* number = nullptr;

    void Build(int count) {
        scene::Node& texts = ui::AddChild(canvas, "Texts", ui::RectTransform::At({0, 0}, {0, 0}, {0, 0}));
        scene::Node& text = ui::AddChild(texts, "Text", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 80}));
        auto& label = text.Add<ui::Label>({});
        number = &text.Add<FloatingTextPresenter>({.text = text.Add<ui_kit::TextView>({.label = label})});
        auto& numbers = texts.Add<FloatingTextCollectionPresenter>(
            {.camera = assets.camera, .floatingNumbers = {*number}, .useRandomPosition = false});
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
            {.model = {.asset = assets.weakspots}, .floatingTextPresenter = numbers, .weakspotPresenters = refs});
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

TEST_F(WeakspotsTest, MoreAnomaliesThanMarkersWarnOncePerDeliveryAndAFreedMarkerGoesToTheNewest) {
    Build(1);
    for (int i = 0; i < 4; ++i) weakspots->AddWeakspot({static_cast<float>(i), 0});
    EXPECT_EQ(log->Count(NoMarkerLeft), 1);
    weakspots->active.RemoveAt(0);
    ASSERT_TRUE(markers[0]->Current());
    EXPECT_EQ(markers[0]->Current()->id, 4u) << "the marked one went, and its marker moved to the newest";
    EXPECT_EQ(collection->FreeCount(), 0);
    weakspots->active.RemoveAt(0);
    EXPECT_EQ(markers[0]->Current()->id, 4u) << "a removal without a marker is ignored";
    Tap(PixelOf({3, 0}));
    EXPECT_EQ(weakspots->triggeredIds, std::vector<uint64_t>{4}) << "the moved marker taps its new anomaly";
    EXPECT_EQ(markers[0]->Current()->id, 3u);
    weakspots->active.RemoveAt(0);
    EXPECT_EQ(collection->FreeCount(), 1) << "nothing waits";

    auto second = std::make_shared<TriggeringWeakspots>();
    second->AddWeakspot({0, 0});
    second->AddWeakspot({1, 0});
    assets.weakspots->SetValue(second);
    EXPECT_EQ(collection->ActiveCount(), 1) << "the anomalies already active get markers";
    EXPECT_EQ(log->Count(NoMarkerLeft), 2);
}

}  // namespace
}  // namespace px::presentation::battle
