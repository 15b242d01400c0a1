/*
 * Tests the currency counters of the top bar: when each appears, how they share rows, how their
 * markers follow boosts and how flying icons are counted in. The fixture's constructor publishes
 * the shared assets other than the inventory; Build then creates the inventory, links it to the
 * save data and builds the bar, so earlier ownership has to be written to the save before Build.
 * Tests that need a boost or an unsupported stack publish an inventory themselves and skip Build.
 * Results are read from nodes named after the currency ids.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/inventory_save_data.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/world/world.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_controller.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/top_bar/resource_container_presenter.h"
#include "game/presentation/top_bar/top_bar_scene.h"

namespace px::presentation::top_bar {
namespace {

using inventory::InventoryItem;
using inventory::StackableInventoryItem;

class CountingSound final : public audio::ISoundFX {
public:
    using ISoundFX::Play;
    // Overriding one overload hides the others of ISoundFX, and the using line keeps them callable
    // on this class. The handle returned is empty, as nothing is really played.
    audio::PlaybackHandle Play(Vec2) override {
        ++plays;
        return {};
    }
    int plays = 0;
};

// One builder serves all four currencies: each pass sets the id, singular and plural anew, so none
// of these carries over from the one before.
std::shared_ptr<inventory::IInventoryItemPresentationProvider> Presentation() {
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> configs;
    for (const char* id : {"shards", "hard-currency", "singularity", "soft-currency"})
        configs.push_back(builder.SetTypeId(id).SetSingular(id).SetPlural(id).Build());
    return std::make_shared<inventory::InventoryItemPresentationProvider>(configs);
}

struct TopBarTest : ::testing::Test, px::testing::KitFixture {
    TopBarTest() {
        save->inventorySaveData = std::make_shared<inventory::InventorySaveData>();
        assets.saveData->SetValue(save);
        assets.presentationProvider->SetValue(Presentation());
        assets.flyingIcons->SetValue(flyingIcons);
        arriveSound->SetValue(sound);
        // The bar gets the asset that holds the sound and not the sound itself, so a test can swap
        // or clear the sound after the bar is built.
        assets.arriveSound = arriveSound;
    }
    // Needs any change to the save data made beforehand. The save controller is initialized before
    // the inventory is published, so the bar is built over an inventory already linked to its
    // save, and the Step lets the counters draw.
    void Build(std::vector<InventoryItem> items) {
        inventory = std::make_shared<inventory::InventoryItemCollection>(items);
        saveController = std::make_unique<inventory::InventorySaveDataController>(save->inventorySaveData, inventory);
        saveController->Initialize();
        assets.inventory->SetValue(inventory);
        BuildTopBar(canvas, assets);
        Step();
    }
    bool Shown(std::string_view counter) { return canvas.FindDescendant(counter)->ActiveInHierarchy(); }
    // Returns the text as last drawn, so a change to the inventory needs a Step before it is read
    // here.
    std::string AmountOn(std::string_view counter) {
        return canvas.FindDescendant(counter)->FindDescendant("Value")->Get<ui::Label>()->Text();
    }

    // Moves the flying icons.
    world::World world{{.engine = engine}};
    TopBarAssets assets;
    std::shared_ptr<game_save::GameSaveData> save = std::make_shared<game_save::GameSaveData>();
    std::shared_ptr<flying_icons::FlyingIconsController> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsController>(flying_icons::ItemIconLookup{});
    std::shared_ptr<CountingSound> sound = std::make_shared<CountingSound>();
    std::shared_ptr<reactive_assets::ReactiveAsset<std::shared_ptr<audio::ISoundFX>>> arriveSound =
        std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<audio::ISoundFX>>>();
    std::shared_ptr<inventory::InventoryItemCollection> inventory;
    // A field, so that the link between inventory and save data outlasts Build. It stays null in
    // tests that do not call Build.
    std::unique_ptr<inventory::InventorySaveDataController> saveController;
};

TEST_F(TopBarTest, ACurrencyShowsOnceHeldOrOwnedBeforeAndStaysWhenSpent) {
    // Hard-currency and shards both start at 0; only this mark of earlier ownership sets them
    // apart, and it alone makes the first one visible.
    save->inventorySaveData->hasOwnedItem["hard-currency"] = true;
    Build({StackableInventoryItem<BigDouble>("shards", BigDouble::Zero()),
           StackableInventoryItem<int32_t>("hard-currency", 0),
           StackableInventoryItem<BigDouble>("singularity", BigDouble(1e-9)),
           StackableInventoryItem<int32_t>("soft-currency", 3)});
    EXPECT_FALSE(Shown("shardsCounter")) << "never owned, none held";
    EXPECT_TRUE(Shown("hard-currencyCounter")) << "owned in an earlier session";
    EXPECT_TRUE(Shown("singularityCounter")) << "a tiny amount is some";
    EXPECT_TRUE(Shown("soft-currencyCounter"));

    ASSERT_TRUE(inventory->TryRemove<int32_t>("soft-currency", 3));
    inventory->Add<BigDouble>("shards", BigDouble(12.0));
    // A hundred changes with no frame between them must still end in the right total: 12 + 100 =
    // 112.
    for (int tick = 0; tick < 100; ++tick) inventory->Add<BigDouble>("shards", BigDouble(1.0));
    Step();
    EXPECT_TRUE(Shown("soft-currencyCounter")) << "spent to zero, it stays";
    EXPECT_TRUE(Shown("shardsCounter"));
    EXPECT_EQ(AmountOn("shardsCounter"), BigDouble(112.0).ToString());
}

TEST_F(TopBarTest, CountersShareOneRowWhereTheyFitAndTwoEvenRowsWhereTheyDoNot) {
    Build({StackableInventoryItem<BigDouble>("shards", BigDouble(1.0)),
           StackableInventoryItem<int32_t>("hard-currency", 1),
           StackableInventoryItem<BigDouble>("singularity", BigDouble(1.0)),
           StackableInventoryItem<int32_t>("soft-currency", 1)});
    // Reads the rectangle anew on each call, since a change of width can move every counter.
    const auto place = [&](std::string_view counter) {
        return *ui::RectOf(*canvas.FindDescendant(counter))->PixelRect();
    };
    SetWidth(1242);
    // The first and last counters at the same y means that all four stand in one row.
    EXPECT_FLOAT_EQ(place("shardsCounter").y, place("soft-currencyCounter").y);
    EXPECT_LT(place("shardsCounter").x + place("shardsCounter").width, place("hard-currencyCounter").x);

    SetWidth(1016);
    // A larger y is lower down: shards and hard-currency keep the first row, and the other two
    // form the second.
    EXPECT_FLOAT_EQ(place("shardsCounter").y, place("hard-currencyCounter").y);
    EXPECT_GT(place("singularityCounter").y, place("shardsCounter").y) << "two on the second row";
    EXPECT_FLOAT_EQ(place("singularityCounter").y, place("soft-currencyCounter").y);
    // Each row holds two counters, so the widths match across the rows.
    EXPECT_FLOAT_EQ(place("singularityCounter").width, place("shardsCounter").width);
}

TEST_F(TopBarTest, AnAmountTooWideForItsRowMovesCountersToASecondRowForGoodAndALoneCounterKeepsItsShare) {
    Build({StackableInventoryItem<BigDouble>("shards", BigDouble(1.0)),
           StackableInventoryItem<int32_t>("hard-currency", 0),
           StackableInventoryItem<BigDouble>("singularity", BigDouble::Zero()),
           StackableInventoryItem<int32_t>("soft-currency", 0)});
    const auto place = [&](std::string_view counter) {
        return *ui::RectOf(*canvas.FindDescendant(counter))->PixelRect();
    };
    // Four counters of the least width just share a row of this canvas.
    SetWidth(1150);
    // Measured while the other three counters are hidden, as nothing of them is held yet, and
    // compared once all four are visible.
    const float alone = place("shardsCounter").width;
    inventory->Add<int32_t>("hard-currency", 1);
    inventory->Add<BigDouble>("singularity", BigDouble(1.0));
    inventory->Add<int32_t>("soft-currency", 1);
    Step();
    EXPECT_FLOAT_EQ(place("shardsCounter").width, alone) << "as wide alone as beside the others";
    EXPECT_FLOAT_EQ(place("shardsCounter").y, place("soft-currencyCounter").y);

    inventory->Add<BigDouble>("shards", BigDouble(9.99, 286));
    // Two frames, so that a row change coming one frame after the new text is still seen.
    Step();
    Step();
    EXPECT_GT(place("singularityCounter").y, place("shardsCounter").y) << AmountOn("shardsCounter") << " fits no row";
    // Brings the amount back to a short one. The split must hold all the same, which keeps
    // counters from jumping between rows as an amount changes length.
    ASSERT_TRUE(inventory->TryRemove<BigDouble>("shards", BigDouble(9.99, 286)));
    Step();
    EXPECT_GT(place("singularityCounter").y, place("shardsCounter").y) << "the rows stay as the amount narrows";
}

TEST_F(TopBarTest, ACurrencyThatIsNeitherAnIntNorABigNumberStackStopsTheSetUp) {
    // A float stack is neither of the two types the counters take. No Step follows, so the error
    // has to come from BuildTopBar itself, and it is logged instead of thrown to the caller.
    inventory = std::make_shared<inventory::InventoryItemCollection>(
        std::vector<InventoryItem>{StackableInventoryItem<float>("shards", 2.0f)});
    assets.inventory->SetValue(inventory);
    BuildTopBar(canvas, assets);
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("item: shards"), std::string::npos) << logger->errors[0];
    EXPECT_FALSE(Shown("shardsCounter"));
}

// A row of two boosts with no modifiers, for the markers.
class TwoBoosts final : public timed_ad_boosts::ITimedAdBoostCollectionController {
public:
    // The two boosts share one empty stats table, and their configs differ only in positionIndex.
    TwoBoosts() {
        for (int32_t index : {0, 1}) {
            boosts_.InsertOrAssign(index, std::make_shared<timed_ad_boosts::TimedAdBoostController>(
                                              timed_ad_boosts::TimedAdBoostConfig{.positionIndex = index}, stats_));
        }
    }
    // Switches a single boost and leaves the collection's own properties alone: all_ stays false
    // and next_ stays null even with both boosts running.
    void SetActive(int32_t index, bool active) { boosts_.At(index)->SetActive(active); }

    const timed_ad_boosts::TimedAdBoostCollectionConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<bool>& AreAllBoostsActive() const override { return all_; }
    const rx::ReadOnlyProperty<std::shared_ptr<timed_ad_boosts::ITimedAdBoostController>>& NextBoostToActivate()
        const override {
        return next_;
    }
    const timed_ad_boosts::TimedAdBoostsByPosition& AdBoosts() const override { return boosts_; }
    const std::shared_ptr<timed_ad_boosts::ITimedAdBoostController>& FinalAdBoost() const override { return final_; }
    // Throws when called, so a bar that tried to start an ad instead of just watching the boosts
    // would not go unnoticed.
    tasks::Task<bool> WatchAd() override { throw std::logic_error("unused"); }
    void ClaimFinalBoost() override {}
    const rx::ReadOnlyProperty<DateTimeOffset>& GetActiveUntil(int32_t) const override { return until_; }

private:
    std::shared_ptr<const timed_ad_boosts::StatsById> stats_ = std::make_shared<timed_ad_boosts::StatsById>();
    timed_ad_boosts::TimedAdBoostCollectionConfig config_;
    timed_ad_boosts::TimedAdBoostsByPosition boosts_;
    std::shared_ptr<timed_ad_boosts::ITimedAdBoostController> final_;
    rx::Property<bool> all_{false};
    rx::Property<std::shared_ptr<timed_ad_boosts::ITimedAdBoostController>> next_;
    rx::Property<DateTimeOffset> until_;
};

TEST_F(TopBarTest, ABoostMarkerFollowsItsBoostAndOneWithoutABoostStaysHidden) {
    using BoostsAsset =
        reactive_assets::ReactiveAsset<std::shared_ptr<timed_ad_boosts::ITimedAdBoostCollectionController>>;
    auto boosts = std::make_shared<TwoBoosts>();
    auto boostsAsset = std::make_shared<BoostsAsset>();
    boostsAsset->SetValue(boosts);
    inventory = std::make_shared<inventory::InventoryItemCollection>(
        std::vector<InventoryItem>{StackableInventoryItem<int32_t>("hard-currency", 1),
                                   StackableInventoryItem<BigDouble>("shards", BigDouble(1.0))});
    assets.inventory->SetValue(inventory);
    scene::Node& unboosted = ui::AddChild(canvas, "Unboosted", ui::RectTransform::Stretch());
    scene::Node& boosted = ui::AddChild(canvas, "Boosted", ui::RectTransform::Stretch());
    scene::Node& bar = ui::AddChild(canvas, "Bar", ui::RectTransform::Stretch());
    // Added directly and not through BuildTopBar, so that one entry can have a marker but no boost
    // to follow.
    bar.Add<ResourceContainerPresenter>(
        {.model = {.asset = assets.inventory},
         .saveData = assets.saveData,
         .presenters = {{.id = "hard-currency", .adBoostBonusText = scene::Ref(unboosted)},
                        {.id = "shards",
                         .adBoostPositionIndex = 1,
                         .adBoostController = boostsAsset,
                         .adBoostBonusText = scene::Ref(boosted)}}});
    // This test runs no Step at all, so each marker has to respond at once to whatever changes it.
    EXPECT_FALSE(unboosted.ActiveSelf());
    EXPECT_FALSE(boosted.ActiveSelf()) << "boost 1 is not running";

    boosts->SetActive(0, true);
    EXPECT_FALSE(boosted.ActiveSelf()) << "another boost";
    boosts->SetActive(1, true);
    EXPECT_TRUE(boosted.ActiveSelf());
    // Switched on by hand, to see that the next redraw of hard-currency hides it again.
    unboosted.SetActive(true);
    for (int tick = 0; tick < 50; ++tick) inventory->Add<BigDouble>("shards", BigDouble(1.0));
    inventory->Add<int32_t>("hard-currency", 1);
    EXPECT_TRUE(boosted.ActiveSelf()) << "redraws leave the marker to its boost";
    EXPECT_FALSE(unboosted.ActiveSelf()) << "hidden again at its redraw";
    boosts->SetActive(1, false);
    EXPECT_FALSE(boosted.ActiveSelf());

    // Switching the bar off ends its link to the boost: boost 1 starts only afterwards, and the
    // marker stays hidden.
    bar.SetActive(false);
    boosts->SetActive(1, true);
    EXPECT_FALSE(boosted.ActiveSelf()) << "without its model the bar no longer follows the boost";
}

// The game's bar marks the shards while the first boost of the row runs.
TEST_F(TopBarTest, TheShardsCounterWearsTheFirstBoostsMark) {
    auto boosts = std::make_shared<TwoBoosts>();
    auto boostsAsset = std::make_shared<
        reactive_assets::ReactiveAsset<std::shared_ptr<timed_ad_boosts::ITimedAdBoostCollectionController>>>();
    boostsAsset->SetValue(boosts);
    // Holds shards alone. The hard-currency counter still exists as a node, which is why it can be
    // searched for a marker at the end.
    inventory = std::make_shared<inventory::InventoryItemCollection>(
        std::vector<InventoryItem>{StackableInventoryItem<BigDouble>("shards", BigDouble(5.0))});
    assets.inventory->SetValue(inventory);
    BuildTopBar(canvas, assets, {.adBoosts = boostsAsset});
    Step();
    scene::Node* marker = canvas.FindDescendant("shardsCounter")->FindDescendant("BoostMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->ActiveInHierarchy());
    boosts->SetActive(0, true);
    EXPECT_TRUE(marker->ActiveInHierarchy());
    // FindDescendant returns inactive nodes too, as it did for the hidden marker above, so null
    // means that this counter has no marker at all.
    EXPECT_EQ(canvas.FindDescendant("hard-currencyCounter")->FindDescendant("BoostMarker"), nullptr);
}

TEST_F(TopBarTest, IconsFlyToTheirCounterWhichCountsThemInAsTheyArriveAndChimes) {
    Build({StackableInventoryItem<BigDouble>("shards", BigDouble::Zero()),
           StackableInventoryItem<int32_t>("hard-currency", 10),
           StackableInventoryItem<BigDouble>("singularity", BigDouble::Zero()),
           StackableInventoryItem<int32_t>("soft-currency", 0)});
    // The inventory takes the full sum at once, and the icons, shown before the next frame, hold
    // their share back from the counter: 15 held less 5 in flight shows 10.
    inventory->Add<int32_t>("hard-currency", 5);
    flyingIcons->Show({500, 1000}, "hard-currency", 5, {.sprite = "currency-hard"});
    Step();
    EXPECT_EQ(AmountOn("hard-currencyCounter"), "10") << "what is still on the way is not counted yet";
    Wait(2);
    EXPECT_EQ(AmountOn("hard-currencyCounter"), "15");
    // At least one chime and at most one for each icon, which leaves open whether icons landing
    // together share one.
    EXPECT_GE(sound->plays, 1);
    EXPECT_LE(sound->plays, 5);

    const int plays = sound->plays;
    // Empties the asset but leaves it in place, so the bar meets a missing sound when the icon
    // arrives.
    arriveSound->SetValue(nullptr);
    // Nothing is added to the inventory for this icon, since only the sound is checked from here
    // on.
    flyingIcons->Show({500, 1000}, "hard-currency", 1, {.sprite = "currency-hard"});
    Wait(2);
    EXPECT_EQ(sound->plays, plays) << "an arrival without a sound bound is quiet";

    arriveSound->SetValue(sound);
    flyingIcons->Show({500, 1000}, "hard-currency", 5, {.sprite = "currency-hard"});
    Step();
    // The fixture's own pointer keeps the controller alive; it is emptying the asset that drops
    // the icons.
    assets.flyingIcons->SetValue(nullptr);
    Wait(2);
    EXPECT_EQ(sound->plays, plays) << "icons dropped with their controller never arrive";
}

}  // namespace
}  // namespace px::presentation::top_bar
