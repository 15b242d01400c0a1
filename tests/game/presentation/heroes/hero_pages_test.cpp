/*
 * Runs the hero collection, the draw page, the detail pop-up and the crew entries on a test canvas
 * over real hero, inventory and gacha controllers. The fixture puts the shared objects into the
 * assets, from which the scene builders and presenters take them; each test then builds the scene
 * it needs, taps controls by name, steps frames and compares texts, selections and amounts.
 * Opening another page is only a wish here: the loaders set flags that the tests read. Frames
 * matter, since some effects come with the tap and others only after a Step. The last two tests
 * call the percentage calculations directly, without any scene.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../domain/heroes/hero_fixture.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/scene_management/scene_root.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"
#include "game/domain/ids/item_ids.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/heroes/building_modifier_hero_detail_pop_up_presenter.h"
#include "game/presentation/heroes/building_modifier_hero_gacha_page_presenter.h"
#include "game/presentation/heroes/hero_scenes.h"
#include "game/presentation/ship_detail/building_hero_detail_pop_up_presenter.h"

namespace px::presentation::heroes {
namespace {

using processing_pipelines::Mode;
using px::heroes::BuildingModifierHeroConfig;

// Lets the gacha controller be built without a reporting service. It drops all it is given, so an
// exception that is only reported here does not fail a test by itself.
class SilentCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view) override {}
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view) override {}
    void LogException(std::exception_ptr) override {}
};

// A hero whose headline stat multiplies: level n gives 1 + n / 10.
BuildingModifierHeroConfig Multiplying(std::string id, std::string ship, std::string rarity) {
    BuildingModifierHeroConfig config = px::heroes::testing::Hero(std::move(id), std::move(ship), std::move(rarity));
    // Level 0 keeps what Hero gave it. Each level from 1 up must have at least one modifier,
    // because front() on an empty list is undefined.
    for (size_t level = 1; level < config.levels.size(); ++level) {
        auto& modifier = config.levels[level].modifiers.front();
        modifier.mode = Mode::Multiply;
        // Level 1 becomes 1.1 and level 2 becomes 1.2, which the pop-up writes as +10% and +20%.
        modifier.value = BigDouble(1 + static_cast<double>(level) / 10);
    }
    // Makes the name on a card equal to the id, so that Listed can be compared with ids.
    config.displayName = config.id;
    return config;
}

// The hero pages over four heroes: two laser commanders unlocked at levels 1 and 2 (not to be drawn yet), a drone
// manager and a drill manager still locked; 40 gems, a draw costs 30.
struct HeroPagesTest : ::testing::Test, px::testing::KitFixture, px::heroes::testing::HeroFixture {
    HeroPagesTest() {
        canvas.Add<scene_management::SceneRoot>();
        // One shard each: the star-up test relies on having 1 of the 3 it needs and adds the other
        // 2.
        inventory->Add<int32_t>("hero-shard-low", 1);
        inventory->Add<int32_t>("hero-shard-high", 1);
        // The commanders wait for a higher ship tier: every draw brings a locked manager's shard.
        BuildingModifierHeroConfig lowConfig = Multiplying("low", "LaserBuilding", "commander");
        BuildingModifierHeroConfig highConfig = Multiplying("high", "LaserBuilding", "commander");
        lowConfig.buildingToBeUnlockedTier = highConfig.buildingToBeUnlockedTier = 2;
        low = Add(lowConfig, {.isUnlocked = true, .level = 1, .starLevel = 1});
        high = Add(highConfig, {.isUnlocked = true, .level = 2, .starLevel = 1});
        Add(Multiplying("drone", "DroneHubBuilding", "manager"));
        Add(Multiplying("drill", "AsteroidDrillBuilding", "manager"));
        // Enough for exactly one draw: 40 - 30 leaves 10, and a second is refused.
        inventory->Add<int32_t>("hard-currency", 40);

        const std::vector<inventory::InventoryItemPresentationConfig> presentations{
            inventory::InventoryItemPresentationConfig::Builder()
                .SetTypeId("hard-currency")
                .SetSprite("currency-hard")
                .Build(),
            inventory::InventoryItemPresentationConfig::Builder()
                .SetTypeId("hero-xp")
                .SetSprite("currency-hero-xp")
                .Build()};
        provider = std::make_shared<inventory::InventoryItemPresentationProvider>(
            std::span<const inventory::InventoryItemPresentationConfig>(presentations));
        // Draws use the fixture's own Random, which starts from the same value in each test, so a
        // run can be repeated.
        gacha = std::make_shared<px::heroes::BuildingModifierHeroGachaController>(
            std::make_shared<px::heroes::BuildingModifierHeroGachaConfig>(px::heroes::BuildingModifierHeroGachaConfig{
                .singleRollCost = 30, .gachaChances = {{"manager", 1}, {"commander", 1}}}),
            inventory, heroes, std::make_shared<SilentCrashReporter>(), &random);
        assets.heroes->SetValue(heroes);
        assets.inventory->SetValue(inventory);
        assets.presentationProvider->SetValue(provider);
        assets.gacha->SetValue(gacha);
        assets.pooledViews->SetValue(manager);
        // Neither loader has a scene to show. Asking one to open sets its flag, which is how a
        // test sees that a tap wanted the page or the pop-up.
        assets.gachaPage->SetValue(std::make_shared<scene_management::ManualSceneLoader>(nullptr, gachaPageWanted));
        assets.detailPopUp->SetValue(std::make_shared<scene_management::ManualSceneLoader>(nullptr, popUpWanted));
    }
    // A destructor's body runs before members and bases are destroyed, so the pool is disposed
    // while the canvas and its entries still exist.
    ~HeroPagesTest() override { manager->Dispose(); }

    void OpenCollection() {
        BuildHeroCollectionPage(canvas, assets);
        // The collection arrives only after the page is built, so the page has to fill itself when
        // the value comes and not at construction. The steps after it give the lists time to
        // follow.
        assets.collection->SetValue(std::make_shared<px::heroes::BuildingModifierHeroCollectionController>(
            std::make_shared<px::heroes::BuildingModifierHeroCollectionConfig>(), heroes,
            std::vector<std::string>{"LaserBuilding", "DroneHubBuilding", "AsteroidDrillBuilding"}, stats));
        Step();
        Step();
    }
    std::string TextOf(std::string_view name) { return Seen(name).text; }
    // The names on the cards of one list, in order.
    std::vector<std::string> Listed(std::string_view list) {
        std::vector<std::string> names;
        // Inactive children are skipped: an entry that is not in use may stay under the list
        // without being on show. Each active one must have a "Name" with a label, as neither
        // lookup is checked.
        for (scene::Node& entry : canvas.FindDescendant(list)->Children()) {
            if (entry.ActiveSelf()) names.push_back(entry.FindDescendant("Name")->Get<ui::Label>()->PlainText());
        }
        return names;
    }
    // Starts from the roots of the scene and not from the page, so nodes parked outside the page
    // are counted as well.
    size_t NodeCount() {
        size_t count = 0;
        for (const scene::Node& root : canvas.GetScene().Roots()) count += CountBelow(root);
        return count;
    }
    static size_t CountBelow(const scene::Node& node) {
        // Counts the node itself, so a leaf gives 1 and a parent with two leaves gives 3.
        size_t count = 1;
        for (const scene::Node& child : node.Children()) count += CountBelow(child);
        return count;
    }

    HeroAssets assets;
    Random random{3};
    std::shared_ptr<px::heroes::BuildingModifierHero> low;
    std::shared_ptr<px::heroes::BuildingModifierHero> high;
    std::shared_ptr<inventory::InventoryItemPresentationProvider> provider;
    std::shared_ptr<px::heroes::BuildingModifierHeroGachaController> gacha;
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManager> manager =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>();
    // Written by the loaders and reset by hand in a test that checks the same flag twice.
    std::shared_ptr<rx::Property<bool>> gachaPageWanted = std::make_shared<rx::Property<bool>>(false);
    std::shared_ptr<rx::Property<bool>> popUpWanted = std::make_shared<rx::Property<bool>>(false);
};

TEST_F(HeroPagesTest, ListsSortByRarityLevelAndShipAndTheFirstUnlockedHeroIsSelected) {
    OpenCollection();
    // Same rarity and ship, so the level decides: high is at 2 and low at 1.
    EXPECT_EQ(Listed("UnlockedHeroes"), (std::vector<std::string>{"high", "low"}));
    // The order is neither that in which the heroes were added nor that of the ships given to the
    // collection; both have drone first.
    EXPECT_EQ(Listed("LockedHeroes"), (std::vector<std::string>{"drill", "drone"}));
    EXPECT_EQ(TextOf("HeroName"), "high");
    EXPECT_EQ(TextOf("Value"), "40") << "the gems held";

    // The first shard unlocks drone. It joins behind the commanders because lists go by rarity
    // first.
    inventory->Add<int32_t>("hero-shard-drone", 1);
    Step();
    EXPECT_EQ(Listed("UnlockedHeroes"), (std::vector<std::string>{"high", "low", "drone"}))
        << "a hero unlocking while the page is open moves lists at the next frame";
    EXPECT_EQ(Listed("LockedHeroes"), (std::vector<std::string>{"drill"}));
    EXPECT_EQ(TextOf("HeroName"), "high") << "the selection stays";
}

// Ship filters: one whose heroes are all locked selects its first locked hero, one with no hero selects none
// (and does not fail), and nine clicks come back to "All". The page is kept between visits: reopening it starts on
// "All" and says so, however far the filter had gone.
TEST_F(HeroPagesTest, FiltersCycleAndReopeningStartsOnAllWithItsLabel) {
    OpenCollection();
    TapOn("HeroFilter");  // Mothership: no hero
    Step();
    EXPECT_TRUE(Listed("UnlockedHeroes").empty());
    EXPECT_EQ(assets.selectedHero->Value(), nullptr);
    TapOn("HeroFilter");  // DroneHubBuilding
    Step();
    EXPECT_EQ(Listed("LockedHeroes"), (std::vector<std::string>{"drone"}));
    EXPECT_EQ(TextOf("HeroName"), "drone");
    EXPECT_EQ(TextOf("Label"), "DroneHubBuilding") << "no ship configuration here: its id";

    // Looked up once, before hiding: the same node is used through closing and reopening.
    scene::Node& page = *canvas.FindDescendant("Heroes");
    page.SetActive(false);
    // Hiding and showing are a frame apart, so that the page goes through a real close and not a
    // switch undone within one frame.
    Step();
    page.SetActive(true);
    Step();
    EXPECT_EQ(TextOf("Label"), "All");
    EXPECT_EQ(Listed("UnlockedHeroes"), (std::vector<std::string>{"high", "low"}));
    // The taps come without a frame between them, so each one has to move the filter by itself.
    for (int i = 0; i < 9; ++i) TapOn("HeroFilter");
    Step();
    EXPECT_EQ(TextOf("Label"), "All");
}

TEST_F(HeroPagesTest, OpeningThePageAgainAndAgainBuildsNothingNew) {
    OpenCollection();
    scene::Node& page = *canvas.FindDescendant("Heroes");
    // The first closing gives the pool its holders; from then on every entry comes back from it.
    page.SetActive(false);
    Step();
    page.SetActive(true);
    Step();
    // Counted after one full visit, because that first closing may still add nodes. From here on
    // the number has to stand still.
    const size_t before = NodeCount();
    for (int i = 0; i < 50; ++i) {
        page.SetActive(false);
        Step();
        page.SetActive(true);
        Step();
    }
    // Exact equality catches even a single node left behind per visit, which would add 50.
    EXPECT_EQ(NodeCount(), before);
}

TEST_F(HeroPagesTest, RecruitPaysOneDrawAndOpensTheDrawPageOnlyWhenAffordable) {
    OpenCollection();
    TapOn("Recruit");
    EXPECT_TRUE(gachaPageWanted->Value());
    EXPECT_TRUE(gacha->IsRollQueued().Value());
    // The price is taken when the draw is queued, before anything is revealed: 40 - 30 = 10.
    EXPECT_EQ(Amount("hard-currency"), 10);
    // Clears both traces of the first tap, the flag and the queued draw. Otherwise the checks
    // after the second tap would read the old ones.
    gachaPageWanted->Set(false);
    gacha->TriggerQueuedRoll();
    TapOn("Recruit");
    EXPECT_FALSE(gachaPageWanted->Value()) << "10 gems buy no draw";
    EXPECT_FALSE(gacha->IsRollQueued().Value());

    scene::Node& page = *canvas.FindDescendant("Heroes");
    page.SetActive(false);
    Step();
    page.SetActive(true);
    Step();
    // Takes the first entry found, which is high: the shard drawn above belongs to a manager, and
    // managers are listed after the commanders.
    TapOn("HeroEntry");
    EXPECT_TRUE(popUpWanted->Value()) << "also after the page was hidden and shown again";
    EXPECT_EQ(assets.selectedHero->Value(), heroes->At("high"));
}

// The queued draw is revealed at the page's opening with the long reveal, a draw on the page with the short one;
// the controls come back when the reveal ends. A first shard shows 0 before and 1 after, against 3.
TEST_F(HeroPagesTest, TheDrawPageRevealsTheQueuedDrawLongAndItsOwnDrawsShort) {
    // Queued before the page is built, since the page looks for a waiting draw when it opens.
    ASSERT_TRUE(gacha->TryQueueRoll());
    BuildHeroGachaPage(canvas, assets);
    Step();
    auto* page =
        canvas.FindDescendant("HeroRecruit")->FindDescendant("Content")->Get<BuildingModifierHeroGachaPagePresenter>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LastTrigger(), "ShowReward");
    EXPECT_FALSE(IsSeen("RecruitAgain"));
    // Together with the next wait this brackets the end of the long reveal: the controls are still
    // away after 1.9 s and back after 2.1 s.
    Wait(1.9);
    EXPECT_FALSE(IsSeen("RecruitAgain"));
    Wait(0.2);
    ASSERT_TRUE(IsSeen("RecruitAgain"));
    EXPECT_EQ(TextOf("ShardChange"), "Hero shards 0 / 3  \u2192  1 / 3") << TextOf("RevealedName") << " came first";

    // Brings the 10 gems left to 110, enough to pay for a draw made on the page.
    inventory->Add<int32_t>("hard-currency", 100);
    Step();
    TapOn("RecruitAgain");
    EXPECT_EQ(page->LastTrigger(), "ShowRewardFast");
    EXPECT_FALSE(IsSeen("RecruitAgain"));
    // Far below the 1.9 s that the long reveal outlasts, so only the short one can have ended by
    // now.
    Wait(0.35);
    EXPECT_TRUE(IsSeen("RecruitAgain"));
    // Which manager comes second is up to the draw, and it may be the same one again. The expected
    // text is therefore worked out from the reward instead of being written down.
    const auto reward = gacha->RollRewards().front();
    const int32_t owned = Amount(reward.Id());
    const auto& hero = *heroes->At(px::ids::ItemIds::Heroes::GetHeroIdFromHeroShard(reward.Id()));
    // The shards needed are those of the star level above the current one; at() throws if the hero
    // has no such level.
    const int32_t needed =
        hero.Config().starLevels.at(static_cast<size_t>(hero.StarLevel().Value() + 1)).shardsRequired;
    // The inventory already holds the new shard, so the amount before is one less: with 2 owned
    // the text runs from 1 to 2.
    EXPECT_EQ(TextOf("ShardChange"),
              fmt::format("Hero shards {} / {}  \u2192  {} / {}", owned - 1, needed, owned, needed));
}

TEST_F(HeroPagesTest, ReachingTheDrawPageWithNoQueuedDrawRevealsNothing) {
    BuildHeroGachaPage(canvas, assets);
    Step();
    // With nothing to reveal, the hint and the button are there after the first frame, with no
    // reveal to wait for.
    EXPECT_TRUE(IsSeen("RecruitHint"));
    EXPECT_FALSE(IsSeen("RevealedName"));
    EXPECT_TRUE(IsSeen("RecruitAgain"));
}

// Level 1 of 2 (star 1): +10% now, +10% more at the next level; at the cap the gain is empty, the level button
// goes and the star button comes once the shards are there.
TEST_F(HeroPagesTest, TheDetailPopUpShowsTheNextLevelsGainAndTheStepsThatCanBeTaken) {
    assets.selectedHero->SetValue(low);
    BuildHeroDetailPopUp(canvas, assets);
    Step();
    EXPECT_EQ(TextOf("LevelOfMax"), "Level 1 / 2");
    // The first figure is the bonus at level 1, the second the gain of the next level: 1.2 - 1.1
    // gives another 10%.
    EXPECT_EQ(TextOf("StatChange"), "Damage: +10% +10%");
    EXPECT_TRUE(IsSeen("HeroLevelUp"));
    EXPECT_FALSE(IsSeen("HeroStarUp"));
    inventory->Add<int32_t>("hero-xp", 2);
    Step();
    TapOn("HeroLevelUp");
    Step();
    Step();
    EXPECT_EQ(TextOf("LevelOfMax"), "Level 2 / 2");
    EXPECT_EQ(TextOf("StatChange"), "Damage: +20%");
    EXPECT_FALSE(IsSeen("HeroLevelUp"));
    EXPECT_TRUE(IsSeen("HeroStarUp"));
    // The button can be tapped although only 1 of 3 shards is held; the attempt must leave the
    // star level as it is.
    TapOn("HeroStarUp");
    EXPECT_EQ(low->StarLevel().Value(), 1) << "one shard of three";
    // 1 + 2 makes the 3 shards needed, so the same tap now succeeds.
    inventory->Add<int32_t>("hero-shard-low", 2);
    TapOn("HeroStarUp");
    Step();
    Step();
    EXPECT_EQ(low->StarLevel().Value(), 2);
    // The second star raises the cap from 2 to 4. The hero stays at level 2, so there is room
    // again and the level button returns.
    EXPECT_EQ(TextOf("LevelOfMax"), "Level 2 / 4");
    EXPECT_TRUE(IsSeen("HeroLevelUp"));
}

// A crew list's entries share one pick: a tap picks, the same tap again drops it, another entry takes it over;
// a locked hero is refused with a word on where to unlock it.
TEST_F(HeroPagesTest, CrewEntriesPickAndDropTheirHeroAndRefuseALockedOne) {
    const auto overlay = std::make_shared<overlay_text::OverlayTextController>();
    assets.overlayText->SetValue(overlay);
    std::vector<std::string> said;
    // The subscription is kept in a variable so that it lasts for the test. It writes to said by
    // reference, and said is declared earlier and so outlives it.
    rx::Subscription listening = overlay->Text().Subscribe(
        [&said](const overlay_text::OverlayTextSignal& signal) { said.push_back(signal.text); });
    std::vector<scene::Node*> halos;
    for (const char* id : {"low", "high", "drone"}) {
        HeroCardParts card =
            HeroCard(canvas, assets,
                     {.name = std::string("Crew_") + id,
                      .rect = ui::RectTransform::At({0, 1}, {static_cast<float>(halos.size()) * 240, 0}, {222, 300})});
        // All three entries get the same crewSelectedHero, which is what makes them share one
        // pick: setting it for one entry turns off the halo of another.
        auto& entry = card.node.Add<BuildingModifierHeroCrewOverviewEntryPresenter>(
            {.overlayTextController = assets.overlayText,
             .selectedHero = assets.crewSelectedHero,
             .subPresenters = {scene::Ref<HeroPresenterBase>(card.presenter)},
             .selectButton = scene::Ref(card.button),
             .selectedObjects = {scene::Ref(card.selected)},
             .canSelectWhenLocked = false});
        entry.Model().Set(heroes->At(id));
        halos.push_back(&card.selected);
    }
    Step();
    TapOn("Crew_low");
    EXPECT_EQ(assets.crewSelectedHero->Value(), low);
    EXPECT_TRUE(halos[0]->ActiveSelf());
    // No frame is stepped after these taps, so the pick and both halos have to change within the
    // tap itself.
    TapOn("Crew_high");
    EXPECT_EQ(assets.crewSelectedHero->Value(), high);
    EXPECT_FALSE(halos[0]->ActiveSelf());
    EXPECT_TRUE(halos[1]->ActiveSelf());
    TapOn("Crew_high");
    EXPECT_EQ(assets.crewSelectedHero->Value(), nullptr);
    EXPECT_FALSE(halos[1]->ActiveSelf());
    TapOn("Crew_drone");
    EXPECT_EQ(assets.crewSelectedHero->Value(), nullptr);
    // Exactly one message: picking and dropping unlocked heroes says nothing.
    EXPECT_EQ(said, std::vector<std::string>{"Unlock in hero overview!"});
}

TEST(HeroPercentages, FollowTheHeadlineModifiersMode) {
    struct Row {
        Mode mode;
        double value;
        double percent;
    };
    // AddToMultiplier counts as a share, 0.1 * 100 = 10; Multiply counts from 1, (1.25 - 1) * 100
    // = 25.
    for (const Row& row : {Row{Mode::AddToMultiplier, 0.1, 10}, Row{Mode::Multiply, 1.25, 25}}) {
        // A new fixture for each row, because both heroes have the id "h".
        px::heroes::testing::HeroFixture fixture;
        BuildingModifierHeroConfig config = px::heroes::testing::Hero("h");
        config.levels[1].modifiers[0] = {
            .id = "Damage", .displayName = "Damage", .value = BigDouble(row.value), .mode = row.mode};
        const auto hero = fixture.Add(config);
        EXPECT_NEAR(BuildingModifierHeroDetailPopUpPresenter::GetHeroValuePercentageStat(*hero, 1).ToDouble(),
                    row.percent, 1e-9);
        // Level 0 gives 0 in both modes, also for Multiply, where a bare value of 0 would come out
        // as -100.
        EXPECT_EQ(BuildingModifierHeroDetailPopUpPresenter::GetHeroValuePercentageStat(*hero, 0).ToDouble(), 0);
    }
    px::heroes::testing::HeroFixture fixture;
    // Hero's own modifier is left as it is. Its mode has no percentage form, so the call throws
    // and does not return a misleading number.
    const auto additive = fixture.Add(px::heroes::testing::Hero("add"));
    EXPECT_THROW(BuildingModifierHeroDetailPopUpPresenter::GetHeroValuePercentageStat(*additive, 1), std::logic_error);
}

// Two unlocked heroes at AddToMultiplier 0.1 and Multiply 1.25 give 35; a locked one counts nothing.
TEST(CrewBonus, SumsTheUnlockedHeroesFirstModifiersInPercent) {
    px::heroes::testing::HeroFixture fixture;
    fixture.inventory->Add<int32_t>("hero-shard-a", 1);
    fixture.inventory->Add<int32_t>("hero-shard-b", 1);
    auto a = px::heroes::testing::Hero("a");
    a.levels[1].modifiers[0] = {.id = "Damage", .value = BigDouble(0.1), .mode = Mode::AddToMultiplier};
    auto b = px::heroes::testing::Hero("b");
    b.levels[1].modifiers[0] = {.id = "Damage", .value = BigDouble(1.25), .mode = Mode::Multiply};
    fixture.Add(a, {.isUnlocked = true, .level = 1, .starLevel = 1});
    fixture.Add(b, {.isUnlocked = true, .level = 1, .starLevel = 1});
    // Added without a shard or a saved state, so it stays locked.
    fixture.Add(px::heroes::testing::Hero("c"));
    const px::heroes::BuildingModifierHeroCollectionController crew(
        std::make_shared<px::heroes::BuildingModifierHeroCollectionConfig>(), fixture.heroes,
        std::vector<std::string>{"LaserBuilding", "DroneHubBuilding"}, fixture.stats);
    // The percentages are added, 10 + 25 = 35; multiplying the factors, 1.1 * 1.25, would give
    // 37.5.
    EXPECT_NEAR(ship_detail::BuildingHeroDetailPopUpPresenter::GetCrewBonusMultiplier(crew, "LaserBuilding").ToDouble(),
                35, 1e-9);
    // A ship without heroes gives 0 and not an error.
    EXPECT_EQ(
        ship_detail::BuildingHeroDetailPopUpPresenter::GetCrewBonusMultiplier(crew, "DroneHubBuilding").ToDouble(), 0);
}

}  // namespace
}  // namespace px::presentation::heroes
