/*
 * Builds the space exploration page over a sample game state, then taps, waits and compares what
 * the page shows with what the sample holds. Most page tests begin with the fixture's Open, which
 * makes the sample from the test clock and a starting state and builds the page on the sample's
 * assets; the skip pop-up test does the same wiring by hand because it has to swap in recording
 * doubles first. Time moves when a test steps, waits or advances the clock, so checks follow one
 * of these unless they are about what happens before the next frame. The later tests leave the
 * page aside and check marker layout, the projection of a line onto the map, default settings and
 * text formatting.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/overlay_text/overlay_text_controller.h"
#include "common/scene_management/scene_root.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "engine/ui/label.h"
#include "engine/world/camera_2d.h"
#include "engine/world/line_renderer.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/progress_bar.h"
#include "game/kit/theme.h"
#include "game/presentation/space_exploration/galaxy_star_arranger.h"
#include "game/presentation/space_exploration/mission_map_generation_helper.h"
#include "game/presentation/space_exploration/space_exploration_mission_log_presenter.h"
#include "game/presentation/space_exploration/space_exploration_mission_rocket_overview_presenter.h"
#include "game/presentation/space_exploration/space_exploration_page_scene.h"
#include "game/presentation/space_exploration/space_exploration_sample.h"

namespace px::presentation::explore {
namespace {

using State = SpaceExplorationSample::State;

// Counts the node itself as well as its whole subtree, so a leaf gives 1.
size_t CountNodes(const scene::Node& node) {
    size_t count = 1;
    for (const scene::Node& child : node.Children()) count += CountNodes(child);
    return count;
}

// Searches for the label beneath the named parent because several parents hold a child of the same
// name, such as "Chance" or "Level". If either node is absent the result is "<missing>", so a
// comparison fails with readable text. A node that is found must carry a label, since the result
// of Get is dereferenced.
std::string TextOf(scene::Node& root, std::string_view parent, std::string_view label) {
    scene::Node* holder = root.FindDescendant(parent);
    scene::Node* node = holder ? holder->FindDescendant(label) : nullptr;
    return node ? node->Get<ui::Label>()->PlainText() : "<missing>";
}

// Keeps the texts it is given in order and drops their colours. Its signal stream never emits, so
// nothing is displayed through it.
class RecordingOverlay final : public overlay_text::IOverlayTextController {
public:
    rx::Observable<overlay_text::OverlayTextSignal> Text() const override { return never_.AsObservable(); }
    void Add(std::string text, Color) override { texts.push_back(std::move(text)); }
    std::vector<std::string> texts;

private:
    rx::Subject<overlay_text::OverlayTextSignal> never_;
};

// Counts unloads and loads nothing. The scene pointer stays null and is a member because Scene
// returns it by reference.
class RecordingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

struct ExplorePageTest : ::testing::Test, px::testing::KitFixture {
    // For art and dots, which are no labels or controls.
    bool Shows(std::string_view name) const {
        const scene::Node* node = page ? page->FindDescendant(name) : nullptr;
        return node && node->ActiveInHierarchy();
    }
    void Open(State state) {
        canvas.Add<scene_management::SceneRoot>();
        sample = std::make_unique<SpaceExplorationSample>(*clock, state);
        page = &BuildSpaceExplorationPage(canvas, sample->assets).node;
        Wait(0.5);
    }
    // A frame runs after each switch, so the page spends a whole step inactive before it is shown
    // again.
    void Reopen() {
        page->SetActive(false);
        Step();
        page->SetActive(true);
        Step();
    }
    // This body runs before the members are destroyed, so the page goes, and one more frame
    // passes, while the sample it was built on is still alive. The page is null when a test never
    // set it.
    ~ExplorePageTest() override {
        if (page) page->Destroy();
        Step();
    }

    std::unique_ptr<SpaceExplorationSample> sample;
    // Not owned here: it points into the node tree, and the destructor above asks that node to
    // destroy itself.
    scene::Node* page = nullptr;
};

TEST_F(ExplorePageTest, ReopeningShowsTheFirstTabAndBuildsNothingMore) {
    Open(State::UnderWay);
    // Leaves the second tab open, so that reopening has something to reset. The count below is
    // taken after this, so whatever showing the tab may build is already in it.
    TapOn("Tab1");
    Wait(0.2);
    EXPECT_TRUE(IsSeen("RocketName"));
    EXPECT_FALSE(IsSeen("MissionName"));
    const size_t nodes = CountNodes(*page);
    // Fifty rounds magnify a leak: a single node left behind per reopening would raise the count
    // by 50.
    for (int i = 0; i < 50; ++i) Reopen();
    Wait(0.5);
    EXPECT_EQ(CountNodes(*page), nodes);
    EXPECT_TRUE(IsSeen("MissionName"));
    EXPECT_FALSE(IsSeen("RocketName"));
}

TEST_F(ExplorePageTest, AFreshExplorationOffersOnlyTheStartAndAMarkerPerMission) {
    Open(State::Fresh);
    EXPECT_TRUE(IsSeen("StartExploring"));
    EXPECT_FALSE(IsSeen("LootButton"));
    // Markers are numbered from 1, so five missions end at "Mission5".
    EXPECT_TRUE(IsSeen("Mission5"));
    EXPECT_FALSE(IsSeen("Mission6"));
    EXPECT_FALSE(Shows("MissionsDot"));

    TapOn("StartExploring");
    Wait(0.2);
    EXPECT_TRUE(sample->chain->IsFeatureActive().Value());
    EXPECT_FALSE(IsSeen("StartExploring"));
    EXPECT_EQ(Seen("MissionName").text, "Low orbit");
    EXPECT_TRUE(IsSeen("FlyingNote"));
    EXPECT_FALSE(IsSeen("Landed"));
}

// Once the chain is over, the panel keeps to its last mission, landed, and says so in the timer's place.
void ExpectTheChainDone(ExplorePageTest& test) {
    EXPECT_EQ(test.Seen("MissionName").text, "Ice ring");
    EXPECT_TRUE(test.IsSeen("AllLanded"));
    EXPECT_FALSE(test.IsSeen("MissionTime"));
    EXPECT_TRUE(test.IsSeen("Landed"));
    EXPECT_FALSE(test.IsSeen("FlyingNote"));
}

TEST_F(ExplorePageTest, APageOpenedOnAFinishedChainShowsItsLastMission) {
    Open(State::Charted);
    ExpectTheChainDone(*this);
}

TEST_F(ExplorePageTest, TheLastLandingLeavesTheLastMissionShown) {
    Open(State::UnderWay);
    EXPECT_TRUE(IsSeen("MissionTime"));
    EXPECT_FALSE(IsSeen("AllLanded"));
    // Each landing starts the next mission, the longest of which flies ten minutes.
    for (size_t i = 1; i < sample->missions.size(); ++i) {
        // Eleven minutes outlast the longest flight, so each advance lands the mission in flight.
        // The loop starts at 1 because the first mission has already landed in this state: five
        // missions need four landings.
        clock->Advance(TimeSpan::FromMinutes(11));
        Wait(0.1);
    }
    // No active mission means the chain has ended. Without that, the checks on the page would be
    // comparing the wrong moment, so the test stops here if it fails.
    ASSERT_EQ(sample->chain->ActiveMission().Value(), nullptr);
    ExpectTheChainDone(*this);
}

TEST_F(ExplorePageTest, ClaimsMoveTheLootAndHeroXpAndClearTheirDots) {
    Open(State::UnderWay);
    EXPECT_EQ(Seen("MissionName").text, "The near moon");
    // Two kinds of loot are waiting, which fill the first two slots and leave the third hidden.
    EXPECT_TRUE(Shows("Loot0"));
    EXPECT_TRUE(Shows("Loot1"));
    EXPECT_FALSE(Shows("Loot2"));
    EXPECT_TRUE(Shows("MissionsDot"));
    EXPECT_TRUE(Shows("HeroXpDot"));
    EXPECT_NE(Seen("HeroXpAmount").text.find("10"), std::string::npos);

    TapOn("LootButton");
    Wait(0.1);
    EXPECT_EQ(sample->inventory->GetStackableItemAmount<int32_t>("equipment-crafting-item-9").Value(), 2);
    EXPECT_FALSE(Shows("Loot0"));
    EXPECT_FALSE(Shows("LootDot"));
    // This dot stands for both claims: with the loot taken, the hero XP still keeps it lit, and it
    // goes out after the second claim below.
    EXPECT_TRUE(Shows("MissionsDot"));

    TapOn("HeroXpButton");
    Wait(0.6);
    EXPECT_EQ(sample->inventory->GetStackableItemAmount<int32_t>("hero-xp").Value(), 10);
    EXPECT_EQ(Seen("HeroXpAmount").text.find("10"), std::string::npos);
    EXPECT_FALSE(Shows("HeroXpDot"));
    EXPECT_FALSE(Shows("MissionsDot"));
}

TEST_F(ExplorePageTest, TheRocketTabShowsTierProgressStatsAndChances) {
    Open(State::UnderWay);
    TapOn("Tab1");
    Wait(0.2);
    EXPECT_EQ(Seen("RocketName").text, "Scout");
    EXPECT_EQ(Seen("RocketTier").text, "Tier 1");
    EXPECT_TRUE(Seen("TierProgressText").text.starts_with("40 / 100"));
    // 40 of 100 XP fills 0.4 of the bar.
    EXPECT_FLOAT_EQ(page->FindDescendant("TierBar")->Get<kit::ProgressBarView>()->Value(), 0.4f);
    // The current value comes first, then what the next level adds. Buying that level below turns
    // 1 +0.1 into 1.1, followed by the gain of the level after it.
    EXPECT_EQ(Seen("SpeedValue").text, "1 +0.1");
    // The autopilot's first level is bought: 7,200 s and 1,800 s, the next adds 1,800 s more.
    EXPECT_EQ(Seen("IdleValue").text, "2h 30m +30m 0s");
    // Weights 60, 30, 9 and 1; the luck track's next row raises "Epic" by 5 against the other 91.
    EXPECT_EQ(TextOf(*page, "ChanceEpic", "Chance"), "9% +5.2%");
    // TextOf reads the plain text, from which the markup is gone, so the colour tag has to be
    // checked on the raw text.
    EXPECT_EQ(page->FindDescendant("ChanceEpic")->FindDescendant("Chance")->Get<ui::Label>()->Text(),
              "9% <color=#ED849E>+5.2%</color>")
        << "the gain in its tint";
    EXPECT_EQ(TextOf(*page, "ChanceRare", "Chance"), "30%");
    EXPECT_TRUE(Shows("RocketDot"));

    // The engines' first level: 250 coins for 20 rocket xp.
    TapOn("RocketUpgrade0");
    Wait(0.2);
    // The purchase takes 250 from 1,200 coins and leaves 950, while the tier's XP goes from 40 to
    // 60.
    EXPECT_EQ(sample->inventory->GetStackableItemAmount<BigDouble>("soft-currency").Value(), BigDouble(950.0));
    EXPECT_TRUE(Seen("TierProgressText").text.starts_with("60 / 100"));
    EXPECT_EQ(TextOf(*page, "Upgrade0", "Level"), "Level 1");
    EXPECT_EQ(Seen("SpeedValue").text, "1.1 +0.15");
}

TEST_F(ExplorePageTest, AnUnaffordableUpgradeChangesNothing) {
    Open(State::Fresh);
    TapOn("Tab1");
    Wait(0.2);
    EXPECT_FALSE(Shows("RocketDot"));
    TapOn("RocketUpgrade1");
    Wait(0.2);
    // A refused purchase must leave both sides alone: the track stays at level 0 and the rocket
    // gains no XP.
    EXPECT_EQ(sample->upgrades->At("MaxIdleTimeSeconds")->CurrentLevel().Value(), 0);
    EXPECT_TRUE(Seen("TierProgressText").text.starts_with("0 / 100"));
}

TEST_F(ExplorePageTest, MarkersColourByStateAndATapSelectsTheirMission) {
    Open(State::UnderWay);
    // Each marker has its own "Art" child, so the marker is found first and the art within it.
    const auto colour = [&](std::string_view marker) {
        return page->FindDescendant(marker)->FindDescendant("Art")->Get<ui::Image>()->GetColor();
    };
    // The three colours stand for a mission that has landed, the one in flight and one still to
    // come.
    EXPECT_EQ(colour("Mission1"), kit::theme::Stars);
    EXPECT_EQ(colour("Mission2"), kit::theme::Selection);
    EXPECT_EQ(colour("Mission3"), kit::theme::TextMuted);

    TapOn("Mission3");
    Wait(0.1);
    // Markers count from 1 and the list from 0, so "Mission3" is missions[2].
    EXPECT_EQ(sample->assets.selectedMission->Value(), sample->missions[2]);
    EXPECT_TRUE(page->FindDescendant("Mission3")->FindDescendant("Selected")->ActiveInHierarchy());
    EXPECT_FALSE(page->FindDescendant("Mission2")->FindDescendant("Selected")->ActiveInHierarchy());
}

TEST_F(ExplorePageTest, TheFeatureDotFollowsCoinsAtTheNextFrameAndTheTabDotAtOnce) {
    Open(State::Fresh);
    scene::Node& button = ui::AddChild(canvas, "ExploreButton", ui::RectTransform::Stretch());
    AddSpaceExplorationFeatureDot(button, sample->assets);
    Wait(0.2);
    scene::Node& featureDot = *button.FindDescendant("ExploreDot");
    EXPECT_FALSE(featureDot.ActiveInHierarchy());
    EXPECT_FALSE(Shows("RocketDot"));

    // 300 coins are enough for the engines' first level at 250. No frame runs between this and the
    // next two checks, which is what separates the tab's dot, already on, from the feature's dot,
    // which waits for the step. A wait placed here would hide the difference.
    sample->inventory->Add("soft-currency", BigDouble(300.0));
    EXPECT_TRUE(page->FindDescendant("RocketDot")->Get<ui_kit::ActiveHandler>()->IsActive());
    EXPECT_FALSE(featureDot.Get<ui_kit::ActiveHandler>()->IsActive());
    Step();
    EXPECT_TRUE(featureDot.Get<ui_kit::ActiveHandler>()->IsActive());
}

TEST_F(ExplorePageTest, TheSkipPopUpRefusesAMissionNotInFlightAndClosesOnce) {
    canvas.Add<scene_management::SceneRoot>();
    sample = std::make_unique<SpaceExplorationSample>(*clock, State::UnderWay);
    auto overlay = std::make_shared<RecordingOverlay>();
    auto loader = std::make_shared<RecordingLoader>();
    // The doubles and the selection are put into the assets before the pop-up is built, and before
    // anything is tapped.
    sample->assets.overlayText->SetValue(overlay);
    sample->assets.skipPopUpLoader->SetValue(loader);
    // The first mission has already landed in this state, so there is no timer left to skip.
    sample->assets.selectedMission->SetValue(sample->missions[0]);
    auto& popUp = BuildSkipMissionTimerPopUp(canvas, sample->assets);
    // Handing the pop-up's node to the fixture lets its destructor tear the pop-up down like a
    // page.
    page = &popUp.GetNode();
    Wait(0.5);

    TapOn("SkipTimer");
    Wait(0.1);
    EXPECT_EQ(overlay->texts, std::vector<std::string>{"Mission is not in progress."});
    // The refusal must not lock the pop-up, or the tap on "Close" below could not work.
    EXPECT_TRUE(popUp.IsInteractable());

    TapOn("Close");
    // The tap has already closed it, so this second call must not unload the scene again.
    popUp.Close();
    EXPECT_EQ(loader->unloads, 1);
}

TEST(MissionMapLayout, SpreadsMarkersOverSegmentsOnAlternatingLanes) {
    Random random(1);
    const std::vector<Vec2> path = {{0, 0}, {100, 0}, {100, 100}};
    // Ten markers over two segments make five on each, 25 units apart with both ends included. The
    // three lanes lie at -20, 0 and 20 along the segment's direction turned a quarter to the left,
    // and the lane count runs on across the corner: marker 5 takes lane 2, so on the upward
    // segment it moves from x = 100 to 80. Zero variation keeps the random source from shifting
    // the results.
    const auto positions = GenerateGalaxyMissionPositions(
        path, {.missionsToSpawnCount = 10, .spiralCount = 3, .spiralSpacing = 20, .positionVariation = 0}, random);
    const std::vector<Vec2> expected = {{0, -20}, {25, 0},   {50, 20},  {75, -20}, {100, 0},
                                        {80, 0},  {120, 25}, {100, 50}, {80, 75},  {120, 100}};
    ASSERT_EQ(positions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(positions[i].y, expected[i].y, 1e-3) << i;
    }
    // A segment of no length keeps its markers on the path.
    const std::vector<Vec2> still = {{5, 5}, {5, 5}};
    for (const Vec2 at :
         GenerateGalaxyMissionPositions(still, {.missionsToSpawnCount = 3, .positionVariation = 0}, random)) {
        EXPECT_EQ(at, (Vec2{5, 5}));
    }
    // One point makes no segment, so there is nowhere to put a marker.
    EXPECT_TRUE(GenerateGalaxyMissionPositions(std::vector<Vec2>{{1, 1}}, {}, random).empty());
}

struct MissionMapHelperTest : ::testing::Test, px::testing::KitFixture {
    MissionMapHelperTest() { Step(); }

    Random random{1};

    // Puts a helper on a new map node under the canvas, set to four markers without variation, and
    // runs one frame before handing it back. The canvas tree owns the helper.
    MissionMapGenerationHelper& Helper(scene::Ref<world::LineRenderer> line) {
        scene::Node& map = ui::AddChild(canvas, "Map", ui::RectTransform::Stretch());
        auto& helper = map.Add<MissionMapGenerationHelper>({
            .markerTemplate = [](scene::Node& parent) -> scene::Node& {
                return ui::AddChild(parent, "Marker", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
            },
            .lineRenderer = std::move(line),
            .layout = {.missionsToSpawnCount = 4, .positionVariation = 0},
        });
        Step();
        return helper;
    }
    // The points are world positions or offsets from the node, depending on worldSpace; the node's
    // own position matters for the latter.
    world::LineRenderer& Line(std::vector<Vec2> points, bool worldSpace, Vec2 at = {0, 0}) {
        scene::Node& node = Kept().CreateRoot("Line");
        node.SetLocalPosition(at);
        return node.Add<world::LineRenderer>({.points = std::move(points), .worldSpace = worldSpace});
    }
};

TEST_F(MissionMapHelperTest, ProjectsTheLineThroughTheMainCameraOntoItsRectangle) {
    auto& line = Line({{0, 0}, {100, 50}}, true);
    MissionMapGenerationHelper& helper = Helper(scene::Ref(line));
    // With no camera the conversion logs an error and yields no points, so the same call goes on
    // to log the warning and spawns nothing.
    helper.Generate(random);
    EXPECT_EQ(logger->errors, std::vector<std::string>{"No main camera found for UI space conversion"});
    EXPECT_EQ(logger->warnings, std::vector<std::string>{"Line renderer needs at least 2 points to generate missions"});
    EXPECT_EQ(helper.SpawnedCount(), 0u);

    // One world unit per canvas unit, centred on the canvas, whose rectangle's origin is its centre.
    Kept().CreateRoot("Camera").Add<world::Camera2D>({.size = 1104});
    // The camera's size is half the height it sees, so 1104 shows 2,208 units from top to bottom.
    // The call returns how many points it converted.
    EXPECT_EQ(helper.GetUILinePositions(), 2);
    EXPECT_NEAR(helper.LinePositions()[1].x, 100, 1e-3);
    EXPECT_NEAR(helper.LinePositions()[1].y, 50, 1e-3);
    helper.Generate(random);
    EXPECT_EQ(helper.SpawnedCount(), 4u);

    // A line in its node's space is moved with the node; only its first 20 points are read.
    std::vector<Vec2> long_(25, Vec2{0, 0});
    // Index 19 is the twentieth point, the last one read. The node stands at x = -8, so 30 becomes
    // 22 and y stays at -40.
    long_[19] = {30, -40};
    auto& moved = Line(std::move(long_), false, {-8, 0});
    MissionMapGenerationHelper& other = Helper(scene::Ref(moved));
    EXPECT_EQ(other.GetUILinePositions(), 20);
    EXPECT_NEAR(other.LinePositions()[19].x, 22, 1e-3);
    EXPECT_NEAR(other.LinePositions()[19].y, -40, 1e-3);
    // Still the single error from before the camera existed: neither later conversion added one.
    EXPECT_EQ(logger->errors.size(), 1u);
}

TEST(GalaxyStarArranger, HoldsItsSettingsWithTheirDefaults) {
    const GalaxyStarArranger::Settings settings;
    EXPECT_EQ(settings.radius, 10);
    EXPECT_EQ(settings.spiralTurns, 3);
    EXPECT_EQ(settings.armCount, 3);
    EXPECT_FLOAT_EQ(settings.armOffset, 0.2f);
    EXPECT_FLOAT_EQ(settings.positionNoise, 0.3f);
    EXPECT_FLOAT_EQ(settings.minDistance, 0.5f);
    EXPECT_EQ(settings.outwardBias, 2);
    EXPECT_FLOAT_EQ(settings.minStarSpacing, 0.5f);
    EXPECT_EQ(settings.spacingResolveIterations, 5);
    EXPECT_TRUE(settings.stars.empty());
}

TEST(ExploreTexts, SpansPercentagesAndLocalTimes) {
    // The two largest units are kept and the rest is cut, not rounded: 90,061 s is 1d 1h 1m 1s,
    // and 3,700 s is 1h 1m 40s, which stays at 1m.
    EXPECT_EQ(GetFormattedTimeSpan(TimeSpan::FromSeconds(90061)), "1d 1h");
    EXPECT_EQ(GetFormattedTimeSpan(TimeSpan::FromSeconds(3700)), "1h 1m");
    EXPECT_EQ(GetFormattedTimeSpan(TimeSpan::FromSeconds(125)), "2m 5s");
    EXPECT_EQ(GetFormattedTimeSpan(TimeSpan::FromSeconds(0)), "0s");
    EXPECT_EQ(FormatPercentage(0.5f), "50%");
    EXPECT_EQ(FormatPercentage(0.125f), "12.5%");
    // One decimal at most, and none when it would be zero, as with 50%.
    EXPECT_EQ(FormatPercentage(1.0f / 3), "33.3%");
    const DateTimeOffset started = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 14, 5));
    // The offset is added to the UTC time: 14:05 and two hours give 16:05.
    EXPECT_EQ(ShortLocalTime(started, TimeSpan::FromHours(2)), "16:05");
    // In the culture of the regional format, the one start-up installs.
    text::Culture twelveHours;
    twelveHours.shortTimePattern = "h:mm tt";
    EXPECT_EQ(ShortLocalTime(started, TimeSpan::FromHours(-3), twelveHours), "11:05 AM");
    // While this scope lives, a call without a culture takes the runtime's, so 16:05 now reads
    // 4:05 PM.
    const RuntimeScope runtime(Runtime{.culture = twelveHours});
    EXPECT_EQ(ShortLocalTime(started, TimeSpan::FromHours(2)), "4:05 PM");
}

}  // namespace
}  // namespace px::presentation::explore
