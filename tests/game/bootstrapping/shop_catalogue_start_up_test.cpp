/*
 * Starts the small game with a shop catalogue of its own and grants the rewards of two special
 * offers straight from their bindings, without a purchase. A subscription on the inventory records
 * the id and tag of each added item in order. The test then compares that record with the expected
 * sequence, which checks the binding keys, the order of rewards within an offer and the tags at
 * once.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/shop/purchase_reward.h"
#include "game/domain/shop/shop_config.h"

namespace px::game {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The small game whose shop holds a daily claim, a starter pack and one sequential offer.
testing::Assets ShopContent() {
    testing::Assets assets;
    for (auto& asset : testing::SmallContent()) {
        // The small content's shop config gives way to the one built below, so that a single
        // catalogue is bound.
        if (dynamic_cast<reactive_assets::ReactiveAsset<shop::ShopConfig>*>(asset.get())) continue;
        assets.push_back(std::move(asset));
    }
    using inventory::SerializableInventoryItemCollection;
    // Whole-number stacks go in the collection's second argument and big-number stacks in the
    // fourth. Binding puts big numbers first, so the starter pack's soft currency gets place 0 and
    // its hard currency place 1. The bundle has whole numbers only, so hero-xp is 0 and
    // hard-currency 1.
    assets.push_back(testing::Asset(shop::ShopConfig{
        .starterPackOffer = {.title = "Starter",
                             .timeAvailableMinutes = 60,
                             .rewards = SerializableInventoryItemCollection({}, {{"hard-currency", 300}}, {},
                                                                            {{"soft-currency", BigDouble(5000)}})},
        .hardCurrencyOffers = {{.id = "daily",
                                .title = "Daily",
                                .rewards = SerializableInventoryItemCollection({}, {{"hard-currency", 10}}, {}, {})}},
        .sequentialSpecialOffers = {{.id = "bundle",
                                     .title = "Bundle",
                                     .rewards = SerializableInventoryItemCollection(
                                         {}, {{"hero-xp", 200}, {"hard-currency", 150}}, {}, {})}}}));
    return assets;
}

class ShopCatalogueStartUpTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    ShopCatalogueStartUpTest() { EXPECT_TRUE(memory.CreateFolders("/data").Ok()); }
    void TearDown() override {
        // Shut down first, so that errors logged on the way out are part of the check.
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
    }

    files::MemoryFileSystem memory;
    // The deleter is empty because memory is a member of the fixture, which outlives the game
    // declared after it.
    std::shared_ptr<files::FileSystem> files = std::shared_ptr<files::FileSystem>(&memory, [](files::FileSystem*) {});
    std::unique_ptr<HeadlessGame> game;
};

// Each reward of a special offer is bound under the offer id and its place, big-number stacks first; the starter
// pack tags what it grants with its own id, a sequential offer with that binding key.
TEST_F(ShopCatalogueStartUpTest, SpecialOfferRewardsAreBoundByPlaceAndTaggedByTheirOffer) {
    game = std::make_unique<HeadlessGame>(
        HeadlessGame::Settings{.engine = engine, .files = files, .content = ShopContent()});
    game->Start();
    for (int frame = 0; frame < 6; ++frame) Step();
    ASSERT_TRUE(game->IsBootstrapped());

    // Declared before the subscription that writes to it by reference, so it is destroyed after
    // it. Watching begins once the game is up, which keeps the start-up's own additions out of the
    // list.
    std::vector<std::pair<std::string, std::string>> added;
    const rx::Subscription watch = game->Get<inventory::IInventoryItemCollection>()->ObserveAdd().Subscribe(
        [&added](const inventory::InventoryChange& change) { added.emplace_back(change.item.Id(), change.tag); });
    const std::string pack(shop::ShopIds::StarterPackOffer);
    // The result is not awaited and no frame is stepped before the check, so a grant has to reach
    // the inventory within the call itself.
    const auto grant = [](auto reward) { reward->GrantReward().Forget(); };
    // The type argument is part of the lookup: place 0 of the pack is a BigDouble reward, while
    // the other three are int32_t.
    grant(game->Get<shop::CurrencyPurchaseReward<BigDouble>>(BindingKey(pack + "0")));
    grant(game->Get<shop::CurrencyPurchaseReward<int32_t>>(BindingKey(pack + "1")));
    grant(game->Get<shop::CurrencyPurchaseReward<int32_t>>(BindingKey("bundle0")));
    grant(game->Get<shop::CurrencyPurchaseReward<int32_t>>(BindingKey("bundle1")));
    // ElementsAre demands this exact order and length, so a reward granted twice or an extra item
    // would fail too.
    EXPECT_THAT(added, ElementsAre(Pair("soft-currency", pack), Pair("hard-currency", pack), Pair("hero-xp", "bundle0"),
                                   Pair("hard-currency", "bundle1")));
}

}  // namespace
}  // namespace px::game
