#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "common/saving/record_codec.h"
#include "game/domain/game_save/game_save_data.h"

// The stored save the exploration page's scripted game starts from: the late game with coins to fly and upgrade
// the rocket. After a deliberate change to the late game or the encoding, PX_UPDATE_SAVE_FIXTURES=1 rewrites it.
namespace px::game_save {
namespace {

saving::Bytes ReadFixture(const std::string& name) {
    std::ifstream file(std::string(PX_SAVE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ExplorationSaveTest, IsTheLateGameWithCoins) {
    const saving::Bytes late = ReadFixture("late-game.save");
    ASSERT_FALSE(late.empty());
    GameSaveData root = saving::Decode<GameSaveData>(late);
    inventory::InventorySaveData& items = *root.inventorySaveData;
    items.bigNumberStackableItemAmounts["soft-currency"] = ToSaveableBigNumber(BigDouble(3000.0));
    items.hasOwnedItem["soft-currency"] = true;
    const saving::Bytes expected = saving::Encode(root);
    if (std::getenv("PX_UPDATE_SAVE_FIXTURES") != nullptr) {
        std::ofstream(std::string(PX_SAVE_FIXTURES_DIR) + "/exploration.save", std::ios::binary)
            .write(reinterpret_cast<const char*>(expected.data()), static_cast<std::streamsize>(expected.size()));
    }
    EXPECT_EQ(ReadFixture("exploration.save"), expected);
}

}  // namespace
}  // namespace px::game_save
