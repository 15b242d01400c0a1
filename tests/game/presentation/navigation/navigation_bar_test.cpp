/*
 * Checks which navigation buttons are locked, what a tap on each one does, and that an unlock
 * outlives spending the item and restarting the game. Start makes a session: it restores an
 * inventory from a save record, attaches a save controller to both and builds the bar from the
 * shared assets. Restart encodes the current record, decodes it and starts again, so of the
 * inventory only what reached the record carries over. The loaders, the missions and the overlay
 * text controller stay the same across the sessions of one test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_save_data.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/saving/record_codec.h"
#include "common/scene_management/scene_root.h"
#include "engine/ui/image.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/navigation/navigation_bar_scene.h"

namespace px::presentation::navigation {
namespace {

using inventory::InventorySaveData;

// Counts how often a page was asked to open; nothing is loaded and Scene stays null.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override {}
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int loads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

// StartMission completes the mission at once, with no progress and no time passing, so a test can
// switch completion on directly.
class FakeMission final : public space_exploration::ISpaceExplorationMissionController {
public:
    const space_exploration::SpaceExplorationMissionConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& CompletionTimestampUtc() const override { return timestamp_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& StartTimestampUtc() const override { return timestamp_; }
    const rx::ReadOnlyProperty<bool>& IsInProgress() const override { return inProgress_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return completed; }
    void StartMission() override { completed.Set(true); }

    rx::Property<bool> completed{false};

private:
    space_exploration::SpaceExplorationMissionConfig config_;
    rx::Property<DateTimeOffset> timestamp_;
    rx::Property<bool> inProgress_{false};
};

// The bar over a player inventory restored from its record, as start-up builds it, with every page's loader.
struct NavigationBarTest : ::testing::Test, px::testing::KitFixture {
    NavigationBarTest() {
        // Taps count only where the scene takes them.
        root = &canvas.Add<scene_management::SceneRoot>();
        assets.overlayText->SetValue(overlayText);
        // This order fixes the page numbers used by CurrencyRules and TapResult: 0 is the shop, 1
        // heroes, 2 talents, 3 explore and 4 equipment.
        const std::vector<std::shared_ptr<scene_management::SceneLoaderReactiveAsset>> pages{
            assets.shop, assets.heroes, assets.talents, assets.explore, assets.equipment};
        for (size_t page = 0; page < pages.size(); ++page) pages[page]->SetValue(loaders[page]);
        auto missions = std::make_shared<space_exploration::MissionsByPosition>();
        missions->TryAdd(0, firstMission);
        // No test completes this second mission, so one completed mission out of two has to be
        // enough for the equipment.
        missions->TryAdd(1, std::make_shared<FakeMission>());
        assets.missions->SetValue(missions);
        // Comes last because it builds the bar from the assets filled above.
        Start(std::make_shared<InventorySaveData>());
    }
    ~NavigationBarTest() override { saveController->Dispose(); }

    // A new session over the record: its inventory restored, and the bar built afresh.
    void Start(std::shared_ptr<InventorySaveData> record) {
        // The first call comes from the constructor and finds neither a bar nor a controller,
        // hence both checks. Later calls take down the old bar and dispose of the old controller
        // before the shared slots receive the new session's objects.
        if (scene::Node* bar = canvas.FindDescendant("NavigationBar")) bar->Destroy();
        if (saveController) saveController->Dispose();
        Step();
        save = std::make_shared<game_save::GameSaveData>();
        save->inventorySaveData = std::move(record);
        // Restored before the save controller is created over the same record and inventory, so
        // the controller starts with an inventory already filled from that record.
        inventory = std::make_shared<inventory::InventoryItemCollection>(
            inventory::RestorePlayerInventoryItems(*save->inventorySaveData, {}));
        saveController = std::make_unique<inventory::InventorySaveDataController>(save->inventorySaveData, inventory);
        saveController->Initialize();
        assets.inventory->SetValue(inventory);
        assets.saveData->SetValue(save);
        BuildNavigationBar(canvas, assets);
        Step();
    }
    // Quits, reads the stored record back and starts again.
    void Restart() {
        // Encoded before Start replaces the save data. Anything the codec did not carry would be
        // lost here and show up as a button locked again.
        const auto stored = saving::Encode(*save->inventorySaveData);
        Start(std::make_shared<InventorySaveData>(saving::Decode<InventorySaveData>(stored)));
    }

    // Judges by the icon's tint: exactly white means unlocked, and any other colour counts as
    // locked.
    bool LooksUnlocked(std::string_view button) {
        const Color color = canvas.FindDescendant(button)->FindDescendant("Icon")->Get<ui::Image>()->GetColor();
        return color == Color::White();
    }
    // Taps the button and tells what came of it: the page it opened, or the text it showed.
    std::string TapResult(std::string_view button, int page) {
        // Comparing with the count before the tap lets one loader serve several taps. An empty
        // result means the tap did nothing, and a tap that both opened the page and showed a text
        // gives the two joined, which matches neither expectation.
        const int loadsBefore = loaders[page]->loads;
        texts.clear();
        TapOn(button);
        std::string result = loaders[page]->loads > loadsBefore ? "opened" : "";
        for (const std::string& text : texts) result += text;
        return result;
    }

    scene_management::SceneRoot* root = nullptr;
    NavigationAssets assets;
    std::vector<std::shared_ptr<CountingLoader>> loaders{
        std::make_shared<CountingLoader>(), std::make_shared<CountingLoader>(), std::make_shared<CountingLoader>(),
        std::make_shared<CountingLoader>(), std::make_shared<CountingLoader>()};
    std::shared_ptr<overlay_text::OverlayTextController> overlayText =
        std::make_shared<overlay_text::OverlayTextController>();
    std::vector<std::string> texts;
    // Declared after the controller and the list because members are initialised in order, and
    // destroyed before them, so the callback never reaches a list that is gone.
    rx::Subscription textsShown = overlayText->Text().Subscribe(
        [this](const overlay_text::OverlayTextSignal& shown) { texts.push_back(shown.text); });
    std::shared_ptr<FakeMission> firstMission = std::make_shared<FakeMission>();
    std::shared_ptr<game_save::GameSaveData> save;
    std::shared_ptr<inventory::InventoryItemCollection> inventory;
    std::unique_ptr<inventory::InventorySaveDataController> saveController;
};

// The flag bigNumber picks the number type the test adds and removes: BigDouble when set, int32_t
// otherwise.
struct CurrencyRule {
    const char* button;
    int page;
    const char* itemId;
    bool bigNumber;
    const char* lockedText;
};

// The shop and the heroes share one currency, so a single gem unlocks both. Equipment is absent
// because crafting items or a completed mission open it, not a currency.
const CurrencyRule CurrencyRules[] = {
    {"Shop", 0, "hard-currency", false, "Earn your first gems to open the shop"},
    {"Heroes", 1, "hard-currency", false, "Earn your first gems to meet the heroes"},
    {"Talents", 2, "singularity", false, "Prestige once to unlock talents"},
    {"Explore", 3, "soft-currency", true, "Collect stars to explore space"},
};

const char* const Buttons[] = {"Shop", "Heroes", "Talents", "Explore", "Equipment"};

TEST_F(NavigationBarTest, ACurrencyButtonOpensItsPageOnceItsCurrencyIsHeldAndEvenAfterItIsSpentAndTheGameRestarted) {
    for (const CurrencyRule& rule : CurrencyRules) {
        SCOPED_TRACE(rule.button);
        // Each rule begins with an empty record; otherwise the gem from the shop's round would
        // leave the heroes unlocked in the next.
        Start(std::make_shared<InventorySaveData>());
        for (const char* button : Buttons) EXPECT_FALSE(LooksUnlocked(button)) << button;
        EXPECT_EQ(TapResult(rule.button, rule.page), rule.lockedText) << "locked: its text, and no page";

        // The sign chooses between adding and removing, and a removal passes the amount without
        // its sign: -1 removes 1.
        const auto change = [&](int amount) {
            if (rule.bigNumber) {
                if (amount > 0)
                    inventory->Add<BigDouble>(rule.itemId, BigDouble(amount));
                else
                    ASSERT_TRUE(inventory->TryRemove<BigDouble>(rule.itemId, BigDouble(-amount)));
            } else {
                if (amount > 0)
                    inventory->Add<int32_t>(rule.itemId, amount);
                else
                    ASSERT_TRUE(inventory->TryRemove<int32_t>(rule.itemId, -amount));
            }
        };
        change(1);
        // Read with no step after the change, so the currency buttons must react at once. With a
        // gem held, both the shop and the heroes have to look unlocked and the other two locked.
        for (const CurrencyRule& other : CurrencyRules) {
            EXPECT_EQ(LooksUnlocked(other.button), std::string_view(other.itemId) == rule.itemId) << other.button;
        }
        EXPECT_FALSE(LooksUnlocked("Equipment"));
        EXPECT_EQ(TapResult(rule.button, rule.page), "opened");

        change(-1);
        EXPECT_EQ(TapResult(rule.button, rule.page), "opened") << "spent to zero, it stays open";
        // The amount is zero by now, so only the record's memory of past ownership can keep the
        // button open.
        Restart();
        EXPECT_TRUE(LooksUnlocked(rule.button));
        EXPECT_EQ(TapResult(rule.button, rule.page), "opened") << "what was owned once is remembered";
    }
}

TEST_F(NavigationBarTest, ASoftCurrencyAmountOfZeroNeverOwnedKeepsExploreLocked) {
    // Adding nothing must not count as having owned stars, so the button still has to answer with
    // its locked text.
    inventory->Add<BigDouble>("soft-currency", BigDouble::Zero());
    Step();
    EXPECT_EQ(TapResult("Explore", 3), "Collect stars to explore space");
}

TEST_F(NavigationBarTest, EquipmentOpensOnceACraftingItemIsHeldButNotForTheRandomOneAndStaysAfterARestart) {
    const std::string locked = "Complete a space mission to unlock equipment";
    inventory->Add<int32_t>("random-crafting-item", 3);
    Step();
    EXPECT_EQ(TapResult("Equipment", 4), locked) << "the random crafting item is not one of the sixteen";

    inventory->Add<int32_t>("equipment-crafting-item-15", 1);
    EXPECT_FALSE(LooksUnlocked("Equipment")) << "recomputed at the next frame";
    Step();
    EXPECT_TRUE(LooksUnlocked("Equipment"));
    EXPECT_EQ(TapResult("Equipment", 4), "opened");

    // Removed before the restart, and no mission is completed in this test, so neither other
    // reason could open the page.
    ASSERT_TRUE(inventory->TryRemove<int32_t>("equipment-crafting-item-15", 1));
    Restart();
    EXPECT_EQ(TapResult("Equipment", 4), "opened") << "an owned crafting item is remembered";
}

TEST_F(NavigationBarTest, EquipmentOpensOnceAnyMissionIsCompletedWithNoCraftingItemHeld) {
    EXPECT_EQ(TapResult("Equipment", 4), "Complete a space mission to unlock equipment");
    firstMission->StartMission();
    Step();
    EXPECT_TRUE(LooksUnlocked("Equipment"));
    EXPECT_EQ(TapResult("Equipment", 4), "opened");
    EXPECT_FALSE(LooksUnlocked("Shop"));
}

TEST_F(NavigationBarTest, ATapWhileTheBarTakesNoInputNeitherOpensNorTells) {
    // The gem unlocks the shop while talents stays locked, so the two taps would otherwise give
    // "opened" and a text. The last tap shows that only the root's setting held the shop back.
    inventory->Add<int32_t>("hard-currency", 1);
    root->SetInteractable(false);
    EXPECT_EQ(TapResult("Shop", 0), "");
    EXPECT_EQ(TapResult("Talents", 2), "");
    root->SetInteractable(true);
    EXPECT_EQ(TapResult("Shop", 0), "opened");
}

}  // namespace
}  // namespace px::presentation::navigation
