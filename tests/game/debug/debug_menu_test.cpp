/*
 * Tests the debug menu's components by calling their methods directly, without the whole game. The
 * inventory tests type into real text fields and read the result from a real inventory, while the
 * talent test replaces the talent tree with a mock. The remaining tests call a formatting function
 * and the deletion of game files, the latter on an in-memory file system.
 */
#include "game/debug/debug_menu.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/kit/text_field.h"

namespace px::debug {
namespace {

struct DebugMenuInventoryTest : px::testing::EngineFixture, ::testing::Test {
    // The three fields are made before the menu because its settings refer to them. The menu then
    // gets the inventory as its model, and one step is run before a test starts using it.
    DebugMenuInventoryTest() {
        scene::Node& root = Kept().CreateRoot("Menu");
        coefficient = scene::Ref(kit::TextField(root, {.name = "Coefficient"}));
        exponent = scene::Ref(kit::TextField(root, {.name = "Exponent"}));
        itemId = scene::Ref(kit::TextField(root, {.name = "ItemId"}));
        menu = scene::Ref(root.Add<DebugMenuInventory>({.coefficientInputField = coefficient,
                                                        .exponentInputField = exponent,
                                                        .specificItemIdInputField = itemId}));
        menu->Model().Set(inventory);
        Step();
    }

    // Each call writes all three fields, so nothing typed for an earlier case is left over for the
    // next.
    void Enter(std::string_view c, std::string_view e = "0", std::string_view id = "") {
        coefficient->SetText(c);
        exponent->SetText(e);
        itemId->SetText(id);
    }

    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    scene::Ref<ui::TextInput> coefficient, exponent, itemId;
    scene::Ref<DebugMenuInventory> menu;
};

TEST_F(DebugMenuInventoryTest, BigCurrenciesTakeTheExponentAndWholeOnesTheTruncatedCoefficient) {
    // 2.5 with exponent 12 and 25 with exponent 11 are the same number, 2.5 trillion. Adding both
    // gives 5 with exponent 12, which shows that amounts add up and that the coefficient may be 10
    // or more.
    Enter("2.5", "12");
    menu->AddItem("shards");
    Enter("25", "11");
    menu->AddItem("shards");
    EXPECT_EQ(inventory->GetStackableItem<BigDouble>("shards")->Amount(), BigDouble(5, 12));

    // The count becomes 7: 7.9 is cut off, not rounded to 8, and the exponent of 5 is ignored for
    // an item counted in whole numbers.
    Enter("7.9", "5");
    menu->AddItem("hard-currency");
    // An exponent that does not read is 0.
    Enter("3", "lots", "hero-shard-Nova");
    menu->AddSpecificItem();
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), 7);
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hero-shard-Nova")->Amount(), 3);

    // An unknown id passed in code throws, whereas an empty id typed into the field is only
    // logged. Comparing the whole list of errors also shows that none of the earlier steps logged
    // one.
    EXPECT_THROW(menu->AddItem("mystery"), std::logic_error);
    Enter("1", "0", "");
    menu->AddSpecificItem();
    EXPECT_EQ(logger->errors, std::vector<std::string>{"Item ID is null or empty"});
}

// Mocks the full interface so that the class can be created, although the test below expects a
// call to just one of its methods.
class TalentTree : public talents::ITalentCollectionController {
public:
    using TabConfig = std::shared_ptr<const talents::TabTalentCollectionConfig>;
    MOCK_METHOD(const rx::ReadOnlyProperty<TabConfig>&, ActiveTalentTreeConfig, (), (const, override));
    MOCK_METHOD(const rx::ReactiveList<talents::TalentPtr>&, UnlockedTalents, (), (const, override));
    MOCK_METHOD(const talents::TalentsById&, AllTalents, (), (const, override));
    MOCK_METHOD(const talents::ClustersByTabId&, TalentClusterControllersByStageId, (), (const, override));
    MOCK_METHOD(bool, TryUnlock, (const talents::TalentPtr&), (override));
    MOCK_METHOD(const rx::ReadOnlyProperty<bool>&, GetCanUnlock, (const talents::ITalentController&), (override));
    MOCK_METHOD(rx::DerivedProperty<bool>, GetCanAfford, (const talents::ITalentController&), (override));
    MOCK_METHOD(inventory::InventoryItem, GetUnlockCost, (const talents::ITalentController&), (const, override));
    MOCK_METHOD(void, SetActiveTalentTreeConfig, (std::string_view), (override));
    MOCK_METHOD(void, OpenTalentPage, (std::string_view), (override));
    MOCK_METHOD(void, DebugUnlockAllTalents, (), (override));
};

TEST(DebugMenuLevel, UnlockAllTalentsAsksTheTalentTree) {
    px::testing::EngineFixture fixture;
    DebugMenuLevel& menu = fixture.Kept().CreateRoot("Menu").Add<DebugMenuLevel>({});
    // A strict mock fails the test on any call without an expectation, so the menu may touch
    // nothing else on the tree.
    auto tree = std::make_shared<::testing::StrictMock<TalentTree>>();
    // Does by hand what the injection would do: it goes through the component's requests and fills
    // the one whose type matches. The interface type must be named in both places, as the mock's
    // own type would not match. Were there no such request, the expected call would not arrive and
    // the test would fail.
    for (const auto& request : menu.GetInjectables()) {
        if (request->Type() == dependency_injection::TypeId::Of<talents::ITalentCollectionController>()) {
            request->Set(dependency_injection::BoundValue::Shared<talents::ITalentCollectionController>(tree));
        }
    }
    EXPECT_CALL(*tree, DebugUnlockAllTalents()).Times(1);
    menu.UnlockAllTalents();
}

TEST(DebugMenuSystem, ShowsTheSmoothedFrameTime) {
    // 1/60 of a second is 16.67 ms, shown with one decimal as 16.7, and its inverse gives the 60.
    EXPECT_EQ(DebugMenuSystem::FrameTimeText(1.0f / 60), "16.7 ms (60 fps)");
}

TEST(DebugMenuSystem, AResetRemovesOnlyTheGamesOwnFiles) {
    files::MemoryFileSystem files;
    ASSERT_TRUE(files.CreateFolders("/home").Ok());
    // Five of the seven names belong to the game: the save, its backup, two damaged copies, one of
    // them numbered, and the preferences. "data.saved-by-hand" is there because it starts with
    // "data.save" too, so deleting by that prefix alone would wrongly take it.
    for (const char* name : {"data.save", "data.backup.save", "data.save.damaged", "data.save.damaged.2",
                             "preferences.json", "notes.txt", "data.saved-by-hand"}) {
        ASSERT_TRUE(files.WriteAtomically(std::string("/home/") + name, "x").Ok());
    }
    DeleteGameFilesIn(files, "/home");
    // The comparison depends on order, and the names are expected alphabetically although they
    // were written in another order.
    EXPECT_EQ(files.List("/home").names, (std::vector<std::string>{"data.saved-by-hand", "notes.txt"}));
}

}  // namespace
}  // namespace px::debug
