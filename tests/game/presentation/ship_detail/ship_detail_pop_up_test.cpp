/*
 * Plays through the ship pop-up over a sample fleet: taps and direct controller calls go in, and
 * the tests read texts, button styles, sprites and rectangles back from the canvas. The fixture
 * only subscribes to overlay texts and upgrade clicks; tests that need the pop-up build it
 * themselves, since settings such as the crew tab differ. The shards in the fleet's inventory
 * decide which buttons are lit and what a tap can buy. Slides run over time, so checks on their
 * end wait first. The last two tests build a single presenter or panel without the pop-up.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scene_management/scene_root.h"
#include "engine/ui/inspection.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/kit/button_look.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/text.h"
#include "game/presentation/ship_detail/ship_detail_pop_up_scene.h"
#include "game/presentation/ship_detail/ship_detail_sample_fleet.h"

namespace px::presentation::ship_detail {
namespace {

using kit::ButtonStyle;

// The pop-up over the sample fleet: the mothership selected at tier 4 of 6 with "Extractors1" selected.
struct ShipDetailPopUpTest : ::testing::Test, px::testing::KitFixture {
    ShipDetailPopUpTest() {
        canvas.Add<scene_management::SceneRoot>();
        overlays += fleet.overlayText->Text().Subscribe(
            [this](const overlay_text::OverlayTextSignal& signal) { overlayTexts.push_back(signal.text); });
        clicks += fleet.signalBus->AsObservable<LevelUpgradeClickedSignal>().Subscribe(
            [this](const LevelUpgradeClickedSignal& signal) { clicked.push_back(signal.id); });
    }

    void Build(ShipDetailPopUpSettings settings = {}) {
        BuildShipDetailPopUp(canvas, fleet.assets, settings);
        Step();
    }
    ButtonStyle StyleOf(std::string_view name) { return kit::ShownStyle(*canvas.FindDescendant(name)); }
    std::string TextOf(std::string_view name) { return Seen(name).text; }
    // Goes straight to the controller, so any ship is reachable without stepping through the
    // others; the frame after it lets the view catch up. Without an upgrade id no upgrade is
    // selected.
    void Select(std::string_view ship, std::optional<std::string_view> upgrade = std::nullopt) {
        fleet.controller->SelectBuilding(ship, upgrade);
        Step();
    }
    // The names of the research list's rows as shown, top to bottom.
    std::vector<std::string> ResearchNames() {
        std::vector<std::string> names;
        // Rows past the end of the list are inactive, not gone, so they are skipped by activity;
        // up to four rows are looked at.
        for (int i = 0; i < 4; ++i) {
            scene::Node* row = canvas.FindDescendant("Research" + std::to_string(i));
            if (row->ActiveInHierarchy()) names.push_back(row->FindDescendant("Name")->Get<ui::Label>()->PlainText());
        }
        return names;
    }

    ShipDetailSampleFleet fleet;
    std::vector<std::string> overlayTexts;
    std::vector<std::string> clicked;
    // Members are destroyed in reverse order, so the bags go before the two lists their callbacks
    // write to. Keep them declared last.
    rx::SubscriptionBag overlays;
    rx::SubscriptionBag clicks;
};

TEST_F(ShipDetailPopUpTest, ABuiltShipShowsItsTierBadgeUpgradesInSortOrderAndTheSelectedUpgrade) {
    Build();
    EXPECT_NE(TextOf("Title").find("Tier"), std::string::npos);
    EXPECT_EQ(TextOf("Value"), "1") << "one prestige done";
    // The slot number follows the sort order, and other tests rely on it: Upgrade1 is Extractors1,
    // Upgrade2 ExtractorSpeed1, Upgrade3 TapDamage1 and Upgrade4 ExtractorOverdrive1.
    const char* icons[] = {"icon-aim", "extractor", "icon-speed", "icon-burst", "icon-clock"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(px::testing::SpriteOf(*canvas.FindDescendant("Upgrade" + std::to_string(i))->FindDescendant("Icon")),
                  icons[i]);
    }
    EXPECT_EQ(TextOf("Name"), "Extractors");
    EXPECT_EQ(TextOf("Level"), "Level 4");
    EXPECT_EQ(TextOf("CurrentValue"), "4 +1");
    EXPECT_EQ(StyleOf("UpgradeBuy"), ButtonStyle::Spend);
    EXPECT_FALSE(IsSeen("Tab0")) << "the crew tab is not there yet";
}

// Below the top tier the ascend button names the next tier's price; at the top, under "Max tier", the price of the
// next prestige (the mothership's unlock price of 100 times the multiplier of 4 for prestige level 3), lit exactly
// while it can be paid; at the last prestige level no price.
TEST_F(ShipDetailPopUpTest, RefusedPrestigesSayWhyAndTheTopTierNamesThePrestigePrice) {
    Build();
    auto ascendPrice = [this] { return canvas.FindDescendant("Ascend")->FindDescendant("Cost"); };
    auto priceText = [&] { return ascendPrice()->Get<ui::Label>()->PlainText(); };
    // At tier 4 this prestige is refused with the first of the overlay texts checked below.
    TapOn("PrestigeButton");
    EXPECT_TRUE(ascendPrice()->ActiveInHierarchy());
    EXPECT_EQ(priceText(), "\u00A016.2k") << "tier 5: 8,100 times the multiplier of 2 for prestige level 2";
    TapOn("Ascend");
    TapOn("Ascend");
    Step();
    EXPECT_EQ(fleet.Ship("Mothership")->Tier().Value(), 6);
    EXPECT_TRUE(IsSeen("MaxTier"));
    EXPECT_FALSE(canvas.FindDescendant("Ascend")->FindDescendant("Label")->ActiveInHierarchy()) << "no \"Ascend\"";
    EXPECT_TRUE(ascendPrice()->ActiveInHierarchy());
    EXPECT_EQ(priceText(), "\u00A0400");
    EXPECT_EQ(StyleOf("Ascend"), ButtonStyle::Spend);
    const BigDouble held = fleet.inventory->GetStackableItemAmount<BigDouble>("shards").Value();
    // Leaves exactly 399 shards against a price of 400; the one shard added next makes the amounts
    // equal, which must be enough.
    ASSERT_TRUE(fleet.inventory->TryRemove("shards", held - BigDouble(399)));
    Step();
    EXPECT_EQ(StyleOf("Ascend"), ButtonStyle::Inactive) << "one shard short";
    fleet.inventory->Add("shards", BigDouble(1));
    Step();
    EXPECT_EQ(StyleOf("Ascend"), ButtonStyle::Spend);
    TapOn("Ascend");
    EXPECT_EQ(fleet.Ship("Mothership")->Tier().Value(), 6) << "at the top the ascend button does nothing";
    // The ship is now at the top tier but its upgrades are not all maxed, so the refusal has a
    // different reason and adds the second text.
    TapOn("PrestigeButton");
    EXPECT_EQ(overlayTexts, (std::vector<std::string>{"Reach max tier to prestige!", "Max all upgrades to prestige!"}));

    // The sanctuary has one prestige level, which it has.
    fleet.inventory->Add("shards", BigDouble(1e7));
    Select("SanctuaryBuilding");
    EXPECT_EQ(priceText(), "\u00A03m") << "its top tier, 2";
    // One ascend reaches the top tier, and with no prestige left the price label is both emptied
    // and hidden.
    TapOn("Ascend");
    Step();
    ASSERT_TRUE(IsSeen("MaxTier"));
    EXPECT_EQ(priceText(), "");
    EXPECT_FALSE(ascendPrice()->ActiveInHierarchy()) << "\"Max tier\" alone";
    EXPECT_EQ(StyleOf("Ascend"), ButtonStyle::Inactive);
}

TEST_F(ShipDetailPopUpTest, ALockedShipsUnlockButtonFollowsTheShardsAndBuildsIt) {
    Build({.upgradeSlots = 8});  // two rows of cards, where the ship needs one
    Select("RocketHubBuilding");
    const float lockedSheet = ui::RectOf(*canvas.FindDescendant("Sheet"))->Size().y;
    EXPECT_TRUE(IsSeen("LockedNote"));
    EXPECT_FALSE(canvas.FindDescendant("Prestige")->ActiveInHierarchy())
        << "no badge left from the mothership's prestiges";
    EXPECT_FALSE(IsSeen("Ascend"));
    EXPECT_EQ(StyleOf("Unlock"), ButtonStyle::Spend);
    // Taking 10m from the fleet's 24.6m shards leaves 14.6m, below the unlock price. No frame is
    // stepped before the style is read, so the button must follow the inventory directly.
    ASSERT_TRUE(fleet.inventory->TryRemove("shards", BigDouble(1e7)));
    EXPECT_EQ(StyleOf("Unlock"), ButtonStyle::Inactive);
    TapOn("Unlock");
    EXPECT_FALSE(fleet.Ship("RocketHubBuilding")->IsUnlocked().Value());
    fleet.inventory->Add("shards", BigDouble(1e7));
    EXPECT_EQ(StyleOf("Unlock"), ButtonStyle::Spend) << "without a click";
    TapOn("Unlock");
    Step();
    EXPECT_TRUE(fleet.Ship("RocketHubBuilding")->IsUnlocked().Value());
    EXPECT_TRUE(IsSeen("Ascend"));
    EXPECT_FALSE(IsSeen("LockedNote"));
    EXPECT_FLOAT_EQ(ui::RectOf(*canvas.FindDescendant("Sheet"))->Size().y, lockedSheet) << "built, it keeps its sheet";
}

TEST_F(ShipDetailPopUpTest, UpgradeButtonsSelectAndDeselectAndTheirDotsFollowThePrice) {
    Build();
    // Extractors1 is selected from the start, so tapping its card clears the selection.
    TapOn("Upgrade1");
    EXPECT_EQ(fleet.controller->SelectedLevelUpgrade().Value(), nullptr) << "the selected one deselects";
    Wait(0.5);
    EXPECT_FALSE(IsSeen("UpgradeDetail"));
    TapOn("Upgrade3");
    Wait(0.5);
    EXPECT_EQ(TextOf("Name"), "Heavy Hands");
    // The signal is sent for the deselecting tap as well as for the selecting one.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Extractors1", "TapDamage1"}));

    EXPECT_TRUE(canvas.FindDescendant("Upgrade0")->FindDescendant("Alert")->ActiveSelf());
    EXPECT_TRUE(canvas.FindDescendant("Upgrade4")->FindDescendant("Locked")->ActiveSelf());
    EXPECT_FALSE(canvas.FindDescendant("Upgrade4")->FindDescendant("Alert")->ActiveSelf()) << "locked";
    // Leaves 1,000 of the 24.6m shards, too few for the first upgrade and for the selected one, so
    // both the dot and the buy button go out.
    ASSERT_TRUE(fleet.inventory->TryRemove("shards", BigDouble(2.4599e7)));
    Step();
    EXPECT_FALSE(canvas.FindDescendant("Upgrade0")->FindDescendant("Alert")->ActiveSelf());
    EXPECT_EQ(StyleOf("UpgradeBuy"), ButtonStyle::Inactive);
}

TEST_F(ShipDetailPopUpTest, ALockedUpgradeShowsItsTierAndATopOneNoPrice) {
    Build();
    TapOn("Upgrade4");
    Wait(0.5);
    // The ship stands at tier 4, two short of the tier this upgrade asks for.
    EXPECT_EQ(TextOf("UnlockTier"), "Unlocks at tier 6");
    EXPECT_FALSE(canvas.FindDescendant("UpgradeBuy")->FindDescendant("Label")->ActiveInHierarchy()) << "no price";
    EXPECT_TRUE(IsSeen("LockedLabel"));
    TapOn("UpgradeBuy");
    EXPECT_EQ(fleet.Upgrade("ExtractorOverdrive1")->CurrentLevel().Value(), 0);

    TapOn("Upgrade2");
    // Five purchases take the speed upgrade from level 1 to its top level, 6.
    for (int i = 0; i < 5; ++i) TapOn("UpgradeBuy");
    Step();
    EXPECT_EQ(fleet.Upgrade("ExtractorSpeed1")->CurrentLevel().Value(), 6);
    EXPECT_TRUE(IsSeen("Maxed"));
    EXPECT_EQ(StyleOf("UpgradeBuy"), ButtonStyle::Inactive);
    TapOn("UpgradeBuy");
    EXPECT_EQ(fleet.Upgrade("ExtractorSpeed1")->CurrentLevel().Value(), 6) << "nothing beyond the top";
}

TEST_F(ShipDetailPopUpTest, HoldingTheUpgradeButtonBuysAgainAndAgainUntilItCannotPayOrIsLetGo) {
    Build();
    TapOn("Upgrade2");
    Wait(0.5);
    const auto upgrade = fleet.Upgrade("ExtractorSpeed1");
    const auto& level = upgrade->CurrentLevel();
    ASSERT_EQ(level.Value(), 1);
    // Enough for levels 2 and 3, not for level 4.
    auto shardsFor = [&upgrade](int32_t next) { return *upgrade->GetCostForLevel(next)[0].AsStack<BigDouble>(); };
    const BigDouble enough = shardsFor(2).Amount() + shardsFor(3).Amount();
    // 100 shards stay over once levels 2 and 3 are paid. They must not reach level 4's price, or
    // the stop at level 3 would prove nothing.
    ASSERT_LT(BigDouble(100), shardsFor(4).Amount());
    const BigDouble held = fleet.inventory->GetStackableItemAmount<BigDouble>("shards").Value();
    ASSERT_TRUE(fleet.inventory->TryRemove("shards", held - enough - BigDouble(100)));
    // Taken before the press, since Release needs the point and not the name.
    const Vec2 button = ui::FindTapTarget(ui, "UpgradeBuy").point;
    // Counted from the press, repeats fall at 0.5 s and 0.96 s. The checks come at 0.45, 0.55,
    // 0.85 and 1.05 s, so each repeat has one check before it and one after.
    PressOn("UpgradeBuy");
    Wait(0.45);
    EXPECT_EQ(level.Value(), 1) << "the first repeat comes half a second after the press";
    Wait(0.1);
    EXPECT_EQ(level.Value(), 2);
    Wait(0.3);
    EXPECT_EQ(level.Value(), 2) << "the second repeat comes 0.46 s after the first";
    Wait(0.2);
    EXPECT_EQ(level.Value(), 3);
    Wait(2);
    EXPECT_EQ(level.Value(), 3) << "nothing is bought that cannot be paid";
    Release(button);
    // With shards there again, only the release can be what stops the buying.
    fleet.inventory->Add("shards", BigDouble(1e6));
    Wait(2);
    EXPECT_EQ(level.Value(), 3) << "let go, it buys no more";
}

TEST_F(ShipDetailPopUpTest, TheSanctuaryRowShowsItsOwnAndSelectableUpgradesBySortOrderAndChoosesOne) {
    Build({.crewTab = true});
    // Selected and chosen are separate states: the selected upgrade fills the panel, the chosen
    // one carries the mark. Here Upgrade2 is selected while Upgrade1 is still the chosen one.
    Select("SanctuaryBuilding", "SanctuaryBoostDrones");
    EXPECT_FALSE(IsSeen("Tab0"));
    EXPECT_FALSE(IsSeen("UpgradesCaption"));
    const char* icons[] = {"ship-sanctuary", "extractor", "anomaly", "icon-burst", "icon-explore", "ship-rocket-hub"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(px::testing::SpriteOf(*canvas.FindDescendant("Upgrade" + std::to_string(i))->FindDescendant("Icon")),
                  icons[i]);
    }
    EXPECT_TRUE(canvas.FindDescendant("Upgrade1")->FindDescendant("Chosen")->ActiveSelf());
    EXPECT_FALSE(canvas.FindDescendant("Upgrade2")->FindDescendant("Alert")->ActiveSelf()) << "a choice has no dot";
    EXPECT_TRUE(canvas.FindDescendant("Upgrade3")->FindDescendant("Alert")->ActiveSelf()) << "its own upgrades do";
    // A selectable upgrade is chosen rather than bought, so the buy button gives way to the choose
    // button.
    EXPECT_FALSE(IsSeen("UpgradeBuy"));
    EXPECT_FALSE(IsSeen("CurrentCaption")) << "a choice has no value of its own";
    EXPECT_TRUE(IsSeen("ChoiceNote"));
    EXPECT_EQ(StyleOf("UpgradeChoose"), ButtonStyle::Neutral);
    // The choice is exclusive: the mark moves from Upgrade1 to Upgrade2, and the button goes
    // inactive because the selected upgrade is now the chosen one.
    TapOn("UpgradeChoose");
    Step();
    EXPECT_EQ(StyleOf("UpgradeChoose"), ButtonStyle::Inactive);
    EXPECT_TRUE(canvas.FindDescendant("Upgrade2")->FindDescendant("Chosen")->ActiveSelf());
    EXPECT_FALSE(canvas.FindDescendant("Upgrade1")->FindDescendant("Chosen")->ActiveSelf());

    TapOn("Upgrade3");
    Wait(0.5);
    EXPECT_EQ(TextOf("Name"), "Radiance");
    EXPECT_EQ(canvas.FindDescendant("CurrentValue")->Get<ui::Label>()->PlainText(), "")
        << "the sanctuary deals no damage to estimate";
}

TEST_F(ShipDetailPopUpTest, TheResearchListRunsByNextPriceAndDropsMaxedUpgrades) {
    Build();
    Select("Researchship", "Labs1");
    EXPECT_FALSE(IsSeen("UpgradeDetail")) << "its upgrades never open the panel";
    EXPECT_EQ(ResearchNames(), (std::vector<std::string>{"Labs", "Researchers", "Probes"}));
    auto& levels = *fleet.assets.levelController->Value();
    fleet.inventory->Add("shards", BigDouble(1e9));
    // Two levels leave Labs the cheapest, while a single level already puts Researchers behind
    // Probes.
    ASSERT_TRUE(levels.TryLevelUpLevelUpgrade("Labs1"));
    ASSERT_TRUE(levels.TryLevelUpLevelUpgrade("Labs1"));
    ASSERT_TRUE(levels.TryLevelUpLevelUpgrade("Researchers1"));
    Step();
    EXPECT_EQ(ResearchNames(), (std::vector<std::string>{"Labs", "Probes", "Researchers"}));
    // The third level is the last one for Labs, so its row goes and the others move up.
    ASSERT_TRUE(levels.TryLevelUpLevelUpgrade("Labs1"));
    Step();
    EXPECT_EQ(ResearchNames(), (std::vector<std::string>{"Probes", "Researchers"}));
}

// The sheet ends just below the research ship's last row, however many it shows (below its buttons when it shows
// none), and below the sanctuary's panel, which has no tabs under it; it grows back for a ship whose panel needs the
// room.
TEST_F(ShipDetailPopUpTest, TheSheetEndsBelowWhatTheShipShows) {
    Build({.crewTab = true});
    // References, so each Size() below reads the current layout, while built and three keep the
    // heights measured earlier.
    const ui::RectTransform& sheet = *ui::RectOf(*canvas.FindDescendant("Sheet"));
    const ui::RectTransform& body = *ui::RectOf(*canvas.FindDescendant("Sheet")->FindDescendant("Body"));
    const float built = sheet.Size().y;
    // True when the named node shares the top or bottom edge of the sheet's body; half a pixel is
    // allowed for rounding.
    auto endsOnBody = [&](std::string_view row) {
        const Rect last = *ui::RectOf(*canvas.FindDescendant(row))->PixelRect();
        const Rect inside = *body.PixelRect();
        return std::abs(last.y - inside.y) < 0.5f || std::abs(last.Max().y - inside.Max().y) < 0.5f;
    };

    Select("Researchship");
    ASSERT_EQ(ResearchNames().size(), 3u);
    EXPECT_TRUE(endsOnBody("Research2"));
    const float three = sheet.Size().y;
    EXPECT_LT(three, built);

    auto& levels = *fleet.assets.levelController->Value();
    fleet.inventory->Add("shards", BigDouble(1e9));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(levels.TryLevelUpLevelUpgrade("Labs1"));
    Step();
    ASSERT_EQ(ResearchNames().size(), 2u);
    EXPECT_TRUE(endsOnBody("Research1"));
    // With Labs maxed the list has one row less, so the sheet must shrink by the distance between
    // two rows, read from the layout itself.
    const float step = ui::RectOf(*canvas.FindDescendant("Research0"))->AnchoredPosition().y -
                       ui::RectOf(*canvas.FindDescendant("Research1"))->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(three - sheet.Size().y, step) << "one row shorter";
    fleet.inventory->Add("shards", BigDouble(1e15));
    for (const auto& upgrade : fleet.Ship("Researchship")->Upgrades()) {
        // The assertion also keeps the loop finite: a refused purchase ends the test, where the
        // level would otherwise never reach the top.
        while (upgrade->CurrentLevel().Value() < upgrade->Config().MaxLevel())
            ASSERT_TRUE(levels.TryLevelUpLevelUpgrade(upgrade->Config().id));
    }
    Step();
    ASSERT_TRUE(ResearchNames().empty());
    EXPECT_TRUE(endsOnBody("Ascend")) << "every research done";

    Select("SanctuaryBuilding", "SanctuaryBoostDrones");
    EXPECT_TRUE(endsOnBody("UpgradeDetail")) << "the panel takes the tabs' room";

    Select("Mothership", "Extractors1");
    EXPECT_GT(sheet.Size().y, three) << "the panel below the cards has its room again";
    EXPECT_FALSE(endsOnBody("UpgradeDetail")) << "the tabs are under it";
}

TEST_F(ShipDetailPopUpTest, SteppingToAnotherShipReturnsToTheFirstTab) {
    Build({.crewTab = true});
    ASSERT_TRUE(IsSeen("Tab0"));
    TapOn("Tab1");
    EXPECT_FALSE(canvas.FindDescendant("UpgradesTab")->ActiveSelf());
    EXPECT_TRUE(canvas.FindDescendant("CrewTab")->ActiveSelf());
    // The ships follow in the order mothership, research ship, drone hub, which the steps below
    // rely on.
    TapOn("NextShip");
    EXPECT_EQ(fleet.controller->SelectedBuilding().Value(), fleet.Ship("Researchship"));
    EXPECT_FALSE(IsSeen("Tab0")) << "the research ship shows its upgrades only";
    EXPECT_TRUE(canvas.FindDescendant("UpgradesTab")->ActiveSelf());
    TapOn("NextShip");
    EXPECT_EQ(fleet.controller->SelectedBuilding().Value(), fleet.Ship("DroneHubBuilding"));
    EXPECT_TRUE(canvas.FindDescendant("Tabs")->ActiveSelf());
    EXPECT_TRUE(IsSeen("Tab0"));
    TapOn("PreviousShip");
    TapOn("PreviousShip");
    EXPECT_EQ(fleet.controller->SelectedBuilding().Value(), fleet.Ship("Mothership"));
    EXPECT_TRUE(canvas.FindDescendant("UpgradesTab")->ActiveSelf());
}

TEST_F(ShipDetailPopUpTest, TheUpgradePanelSlidesOnSelectionsButFollowsAShipChangeAtOnce) {
    Build();
    scene::Node& panel = *canvas.FindDescendant("UpgradeDetail");
    // The slide moves the pivot, so its resting y is the measure: a larger value means the panel
    // is on its way out.
    const float shown = ui::RectOf(panel)->Pivot().y;
    // This deselects Extractors1. The panel stays active while it slides and goes inactive only at
    // the end, within half a second.
    TapOn("Upgrade1");
    EXPECT_TRUE(panel.ActiveSelf()) << "sliding out";
    EXPECT_GT(ui::RectOf(panel)->Pivot().y, shown);
    Wait(0.5);
    EXPECT_FALSE(panel.ActiveSelf());

    // Brings the hidden panel back for another ship. It must be at rest after the single frame
    // that Select steps.
    Select("DroneHubBuilding", "Drones1");
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(ui::RectOf(panel)->Pivot().y, shown) << "no slide for another ship";
    EXPECT_EQ(TextOf("Name"), "Drones");
}

// While no upgrade is selected, the panel's place below the cards says what a tap on one opens; it shows for every
// built ship whose upgrades open the panel, clear of the cards and the tabs, and at the bottom for the sanctuary.
TEST_F(ShipDetailPopUpTest, ThePanelsPlaceInvitesATapOnAnUpgradeWhileNoneIsSelected) {
    Build({.crewTab = true});
    auto pixels = [this](std::string_view name) { return *ui::RectOf(*canvas.FindDescendant(name))->PixelRect(); };
    EXPECT_FALSE(IsSeen("UpgradeHintText"));
    // Deselects the upgrade and waits for the panel to leave, as the hint takes its place.
    TapOn("Upgrade1");
    Wait(0.5);
    ASSERT_TRUE(IsSeen("UpgradeHintText"));
    EXPECT_EQ(TextOf("UpgradeHintText"), "Tap an upgrade to see what it does");
    // Rectangles from the top down.
    EXPECT_GE(pixels("UpgradeHint").y, pixels("Upgrade4").Max().y);
    EXPECT_LE(pixels("UpgradeHint").Max().y, pixels("Tabs").y);

    Select("Researchship");
    EXPECT_FALSE(IsSeen("UpgradeHintText")) << "its list opens no panel";
    Select("RocketHubBuilding");
    EXPECT_FALSE(IsSeen("UpgradeHintText")) << "locked";
    Select("SanctuaryBuilding");
    ASSERT_TRUE(IsSeen("UpgradeHintText"));
    // The sanctuary shows no tabs, so the hint's lower edge is compared with the sheet's body
    // instead; Upgrade5 is the last of its six cards.
    const Rect body = *ui::RectOf(*canvas.FindDescendant("Sheet")->FindDescendant("Body"))->PixelRect();
    EXPECT_NEAR(pixels("UpgradeHint").Max().y, body.Max().y, 0.5f) << "in the tabs' room";
    EXPECT_GE(pixels("UpgradeHint").y, pixels("Upgrade5").Max().y);
    Select("Mothership", "Extractors1");
    EXPECT_FALSE(IsSeen("UpgradeHintText"));
}

// Stands in for the pop-up's loader and counts the unload requests. scene_ stays null; it exists
// because Scene() returns a reference and needs an object that outlives the call.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

TEST_F(ShipDetailPopUpTest, TheRegisteredPopUpLoadsOnItsOwnCanvasAndItsCloseButtonUnloadsIt) {
    auto loader = std::make_shared<CountingLoader>();
    // The close button reaches its loader through this slot, so the count below shows that the tap
    // got there.
    fleet.assets.popUpLoader->SetValue(loader);
    RegisterShipDetailPopUp(engine.Scenes(), ui, fleet.assets);
    engine.Scenes().Load(ShipDetailPopUpName);
    Step();
    Step();
    EXPECT_EQ(TextOf("Name"), "Extractors");
    TapOn("Close");
    EXPECT_EQ(loader->unloads, 1);
}

// Answers true for every id with a reference to its own property, so the provider must live as
// long as anyone reads that reference.
class AlwaysUnlockable final : public level_upgrades::ILevelUpgradeUnlockableProvider {
public:
    const rx::ReadOnlyProperty<bool>& GetIsUnlockable(std::string_view) override { return unlocked_; }

private:
    rx::Property<bool> unlocked_{true};
};

TEST_F(ShipDetailPopUpTest, APriceOfTwoItemsFillsTheFirstTwoCostViewsAndClearsTheRest) {
    auto config = std::make_shared<level_upgrades::AwardItemLevelUpgradeConfig>();
    config->id = "Twin1";
    // Costs are listed by level: nothing for level 0, then 5 hard currency and 100 shards for
    // level 1. With two levels, 0 and 1, one level-up reaches the top.
    config->levelUpCosts = {
        {},
        inventory::SerializableInventoryItemCollection({}, {{"hard-currency", 5}}, {}, {{"shards", BigDouble(100)}})};
    config->levels.resize(2);
    auto upgrade = std::make_shared<level_upgrades::AwardItemLevelUpgrade>(config, nullptr, fleet.inventory, 0);
    // A copy, so replacing two of its slots leaves the fleet's own assets as they were.
    ShipDetailAssets assets = fleet.assets;
    assets.unlockableProvider = MakeSlot<std::shared_ptr<level_upgrades::ILevelUpgradeUnlockableProvider>>();
    assets.unlockableProvider->SetValue(std::make_shared<AlwaysUnlockable>());
    assets.statTextProvider = std::make_shared<level_upgrades::LevelUpgradeLevelStatTextProviderReactiveAsset>();

    std::vector<inventory::presentation::InventoryItemAmountPresenter::Settings> costs;
    std::vector<ui::Label*> labels;
    // Three views for two items. The stale text makes sure that an empty label was cleared by the
    // presenter and did not just start out empty.
    for (int i = 0; i < 3; ++i) {
        ui::Label& label = kit::Text(canvas, {.name = "Cost" + std::to_string(i), .text = "stale"});
        labels.push_back(&label);
        costs.push_back({.texts = {{.format = "{amount}",
                                    .textView = scene::Ref(label.GetNode().Add<ui_kit::TextView>({.label = label}))}}});
    }
    auto& presenter = canvas.Add<LevelUpgradePresenter>({.assets = assets, .costs = std::move(costs)});
    // The amounts land in the order hard currency, then shards, and the view left over is emptied.
    presenter.Model().Set(upgrade);
    EXPECT_EQ(labels[0]->PlainText(), "5");
    EXPECT_EQ(labels[1]->PlainText(), "100");
    EXPECT_EQ(labels[2]->PlainText(), "");

    // At level 1 there is no next price, so the two filled views are emptied as well.
    upgrade->LevelUp();
    Step();
    EXPECT_EQ(labels[0]->PlainText(), "") << "nothing to pay at the top";
    EXPECT_EQ(labels[1]->PlainText(), "");
}

// One stock of shards against a price of 100, with what the panel must then show and whether a tap
// builds the ship.
struct BuildPanelCase {
    double held;
    float bar;
    ButtonStyle style;
    bool builds;
    const char* text;
};

class MissionControlBuildPanelTest : public ShipDetailPopUpTest,
                                     public ::testing::WithParamInterface<BuildPanelCase> {};

TEST_P(MissionControlBuildPanelTest, ShowsTheWayToThePriceAndBuildsOnceItIsMet) {
    const BuildPanelCase& c = GetParam();
    // Empties the fleet's stock of 24.6m shards, so that held is the whole amount afterwards.
    ASSERT_TRUE(fleet.inventory->TryRemove("shards", BigDouble(2.46e7)));
    fleet.inventory->Add("shards", BigDouble(c.held));
    auto ship = fleet.AddShip<ships::MissionControlBuilding>(std::make_shared<ships::MissionControlConfig>(), "Locked",
                                                             "Mothership", "ship-mothership", 100, {}, 0, 0);
    MissionControlBuildPanelParts panel = BuildMissionControlBuildPanel(canvas, {.inventory = fleet.assets.inventory});
    panel.presenter.Model().Set(ship);
    Step();
    // The bar is the stock over the price, capped at 1: 0 / 100 gives 0, while 500 / 100 gives 1
    // and not 5.
    EXPECT_FLOAT_EQ(canvas.FindDescendant("BuildProgress")->Get<kit::ProgressBarView>()->Value(), c.bar);
    EXPECT_EQ(StyleOf("BuildMothership"), c.style);
    EXPECT_EQ(TextOf("BuildProgressText"), c.text);
    TapOn("BuildMothership");
    EXPECT_EQ(ship->IsUnlocked().Value(), c.builds);
}

// Nothing, exactly the price, and more than the price. The middle case shows that meeting the
// price is enough; in the last the text goes past 100 although the bar stays full.
INSTANTIATE_TEST_SUITE_P(Shards, MissionControlBuildPanelTest,
                         ::testing::Values(BuildPanelCase{0, 0, ButtonStyle::Inactive, false, " 0 / 100"},
                                           BuildPanelCase{100, 1, ButtonStyle::Spend, true, " 100 / 100"},
                                           BuildPanelCase{500, 1, ButtonStyle::Spend, true, " 500 / 100"}));

}  // namespace
}  // namespace px::presentation::ship_detail
