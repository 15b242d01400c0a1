/*
 * Checks the shop page and its pop-up against real shop objects and a fake clock: the daily claim,
 * the gem exchange, the special offers, ad purchases and the purchase confirmation. The fixture
 * fills the reactive assets the page reads, Open builds the page on the canvas, and the tests tap
 * buttons by node name and then read texts, button styles and the inventory. The tests share one
 * starting state of 25 gems at 22:30 UTC on 1 March, and their expected amounts follow from it.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "common/time_provider/time_provider.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/scene.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/shop/purchase_option.h"
#include "game/domain/shop/purchase_reward.h"
#include "game/domain/shop/shop_config.h"
#include "game/domain/shop/shop_offer_controller.h"
#include "game/domain/shop/timed_purchase_option_requirements.h"
#include "game/kit/button.h"
#include "game/kit/button_look.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/shop/purchase_confirmation_pop_up_presenter.h"
#include "game/presentation/shop/shop_offer_presenters.h"
#include "game/presentation/shop/shop_page_scene.h"

namespace px::presentation::shop {
namespace {

using namespace px::shop;
using Options = std::vector<std::shared_ptr<IPurchaseOption>>;
using Rewards = std::vector<std::shared_ptr<IPurchaseReward>>;

// Counts the node itself and all its descendants, so a leaf gives 1.
size_t CountNodes(const scene::Node& node) {
    size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(child);
    return count;
}

// The game's shop in small: the daily claim of 10 gems, one exchange of 20 gems for shards, one pack and the
// starter pack.
struct ShopPageTest : ::testing::Test, px::testing::KitFixture {
    ShopPageTest() {
        canvas.Add<scene_management::SceneRoot>();
        // Set before the requirements are initialized below, so they start from this time.
        time->SetFakeNow(DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 22, 30)));
        // Enough for one exchange at 20, with 5 left over, but not for two.
        inventory->Add<int32_t>("hard-currency", 25);
        inventory::InventoryItemPresentationConfig::Builder gems;
        inventory::InventoryItemPresentationConfig::Builder shards;
        assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(
            std::vector{gems.SetTypeId("hard-currency").SetSingular("Gem").SetPlural("Gems").Build(),
                        shards.SetTypeId("shards").SetSingular("Shard").SetPlural("Shards").Build()}));
        assets.inventory->SetValue(inventory);
        assets.saveData->SetValue(saveData);
        assets.timeProvider->SetValue(time);
        // Creates the save's parts up front; a later test writes straight through
        // inventorySaveData, which has to exist by then.
        saveData->CreateIfNull(time->GetNowUtc());

        // The requirement goes before the free option that depends on it.
        daily->Initialize();
        free->Initialize();
        exchange->Initialize();
        window->Initialize();
        pack->Initialize();
        assets.starterPackRequirement->SetValue(window);
        // An offer is placed by its category and its index there. The starter pack and the gem
        // pack have no purchase options, so neither can be bought in these tests.
        shop = std::make_shared<ShopController>(std::vector<ShopOfferPtr>{
            std::make_shared<ShopOfferController>(std::string(ShopIds::StarterPackOffer), "Starter Pack",
                                                  "SpecialOffers", 1, Rewards{}, Options{}),
            std::make_shared<ShopOfferController>(
                std::string(ShopIds::HardCurrencyFreeOffer), "", "HardCurrencyOffers", 0,
                Rewards{std::make_shared<CurrencyPurchaseReward<int32_t>>(inventory, "hard-currency", 10, "free")},
                Options{free}),
            std::make_shared<ShopOfferController>("pack", "", "HardCurrencyOffers", 1, Rewards{pack}, Options{}),
            std::make_shared<ShopOfferController>("shards", "Shard Cache", "ResourceExchangeOffers", 0,
                                                  Rewards{std::make_shared<CurrencyPurchaseReward<BigDouble>>(
                                                      inventory, "shards", BigDouble(500), "shards")},
                                                  Options{exchange})});
        assets.shopController->SetValue(shop);
    }
    ~ShopPageTest() override {
        // Disposes the same objects that the constructor initialized, through their common
        // interface.
        for (auto* disposable : std::initializer_list<dependency_injection::IDisposable*>{
                 daily.get(), free.get(), exchange.get(), window.get(), pack.get()}) {
            disposable->Dispose();
        }
    }

    // The page gets two frames after it is built before a test reads or taps anything.
    void Open() {
        BuildShopPage(canvas, assets);
        Step();
        Step();
    }
    int32_t Gems() { return inventory->GetStackableItemAmount<int32_t>("hard-currency").Value(); }
    // The found node is dereferenced unchecked, so the name must exist on the canvas even when the
    // answer expected is false.
    bool Shown(std::string_view name) { return canvas.FindDescendant(name)->ActiveInHierarchy(); }

    // Members are initialized in the order they are declared: the clock and the inventory come
    // first because the requirements, options and rewards below take them.
    std::shared_ptr<time_provider::FakeTimeProvider> time = std::make_shared<time_provider::FakeTimeProvider>(*clock);
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<game_save::GameSaveData> saveData = std::make_shared<game_save::GameSaveData>();
    // With a default DateTimeOffset here, the claim is open from the start.
    std::shared_ptr<DailyPurchaseOptionRequirement> daily =
        std::make_shared<DailyPurchaseOptionRequirement>(time, DateTimeOffset());
    std::shared_ptr<FreePurchaseOption> free = std::make_shared<FreePurchaseOption>(Requirements{daily});
    std::shared_ptr<CurrencyPurchaseOption<int32_t>> exchange = std::make_shared<CurrencyPurchaseOption<int32_t>>(
        inventory, "hard-currency", 20, "ResourceExchangeOffers_shards");
    // Ends two days after the fixture's starting time, so the starter pack is on offer throughout
    // these tests.
    std::shared_ptr<LimitedTimePurchaseOptionRequirement> window =
        std::make_shared<LimitedTimePurchaseOptionRequirement>(
            time, DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 3, 22, 30)));
    // The bonus property starts as true, so the page shows the bonus badge.
    std::shared_ptr<FirstPurchaseIntPurchaseReward> pack = std::make_shared<FirstPurchaseIntPurchaseReward>(
        inventory, "hard-currency", 80, "pack", std::make_shared<rx::Property<bool>>(true), 80);
    std::shared_ptr<ShopController> shop;
    // Slots not named here, such as shopController, keep what ShopAssets gives them, and the
    // constructor sets their values. The flying icons and page controller slots are left without a
    // value, so the page has to work without either.
    ShopAssets assets{
        .inventory = std::make_shared<top_bar::InventoryAsset>(),
        .saveData = std::make_shared<top_bar::GameSaveDataAsset>(),
        .presentationProvider = std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>(),
        .flyingIcons = std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>(),
        .pageSceneController = std::make_shared<pages::PageSceneControllerAsset>()};
};

TEST_F(ShopPageTest, TheDailyClaimLocksItsTileUntilMidnight) {
    scene::Node& navigationButton = ui::AddChild(canvas, "NavShop", ui::RectTransform::At({0, 0}, {0, 0}, {200, 200}));
    AddShopNotificationDot(navigationButton, assets);
    // Moves the clock to one minute before midnight, so that the wait for the next day stays
    // short.
    time->SetFakeNow(DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 23, 59)));
    Open();
    EXPECT_TRUE(Shown("ShopDailyReady"));
    EXPECT_TRUE(Shown("ShopAlert")) << "the claim waits and gems are held";
    EXPECT_EQ(Seen("ShopDailyReward").text, "+10 Gems");

    // Adds 10 gems to the 25 held.
    TapOn("ShopDailyClaim");
    Step();
    EXPECT_EQ(Gems(), 35);
    EXPECT_FALSE(Shown("ShopDailyReady"));
    EXPECT_FALSE(Shown("ShopAlert"));
    EXPECT_NE(Seen("ShopDailyNext").text.find("Next gift in"), std::string::npos);
    EXPECT_EQ(kit::ShownStyle(*canvas.FindDescendant("ShopDailyClaim")), kit::ButtonStyle::Inactive);
    // The second tap lands on the locked button and must change nothing.
    TapOn("ShopDailyClaim");
    EXPECT_EQ(Gems(), 35) << "claimed once a day";

    // 183 frames of a third of a second make 61 seconds, which takes 23:59 to one second past
    // midnight.
    for (int frame = 0; frame < 3 * 61; ++frame) Step({}, TimeSpan::FromSeconds(1.0 / 3));
    EXPECT_TRUE(Shown("ShopDailyReady")) << "midnight";
    EXPECT_TRUE(Shown("ShopAlert"));
}

TEST_F(ShopPageTest, TheNotificationDotWaitsForTheFirstGemsEverOwned) {
    // Takes away all the gems while the save has no mark of ever owning them, so the waiting claim
    // alone must not light the dot.
    inventory->TryRemove<int32_t>("hard-currency", 25);
    scene::Node& navigationButton = ui::AddChild(canvas, "NavShop", ui::RectTransform::At({0, 0}, {0, 0}, {200, 200}));
    AddShopNotificationDot(navigationButton, assets);
    Step();
    EXPECT_FALSE(Shown("ShopAlert")) << "never owned";
    // The inventory does not write this mark here, so the test sets it by hand.
    saveData->inventorySaveData->hasOwnedItem["hard-currency"] = true;
    inventory->Add<int32_t>("hard-currency", 0);
    inventory->Add<int32_t>("hard-currency", 1);
    // The changes after the mark add up to 0 + 1 - 1 = 0 gems, so what lights the dot is having
    // owned them, not holding them now.
    inventory->TryRemove<int32_t>("hard-currency", 1);
    EXPECT_TRUE(Shown("ShopAlert")) << "owned once, none in hand";
}

TEST_F(ShopPageTest, AnExchangeSpendsGemsAndAFailedPurchaseLeavesTheButtonUsable) {
    Open();
    EXPECT_EQ(Seen("Amount").text, "+500");
    // The listener throws on the first purchase only: the counter is compared as 1 and then drops
    // to 0, so the second purchase passes.
    int failures = 1;
    auto failing = shop->OnShopOfferPurchased().Subscribe([&failures](const ShopOfferPurchase&) {
        if (failures-- > 0) throw std::runtime_error("a listener failed");
    });
    TapOn("ShopExchangeBuy0");
    Step();
    // 25 less the price of 20.
    EXPECT_EQ(Gems(), 5) << "paid before the listener threw";
    const auto buyStyle = [&] { return kit::ShownStyle(*canvas.FindDescendant("ShopExchangeBuy0")); };
    EXPECT_EQ(buyStyle(), kit::ButtonStyle::Inactive) << "5 gems do not pay 20";
    // The failure must reach the log exactly once. Errors with other texts are not counted.
    EXPECT_EQ(std::ranges::count_if(
                  logger->errors,
                  [](const std::string& error) { return error.find("a listener failed") != std::string::npos; }),
              1);

    // Brings the gems back to 25, and the button's style follows at once, without a frame.
    inventory->Add<int32_t>("hard-currency", 20);
    EXPECT_EQ(buyStyle(), kit::ButtonStyle::Spend);
    TapOn("ShopExchangeBuy0");
    Step();
    EXPECT_EQ(Gems(), 5) << "the button took the second tap";
    // Two grants of 500: the first purchase delivered its shards too, although a listener failed.
    EXPECT_EQ(inventory->GetStackableItemAmount<BigDouble>("shards").Value(), BigDouble(1000));
}

TEST_F(ShopPageTest, TheSpecialOffersShowTheirContentsAndTheStarterPackItsWindow) {
    Open();
    EXPECT_TRUE(Shown("ShopStarterPack"));
    EXPECT_NE(Seen("Timer").text.find("Ends in"), std::string::npos);
    EXPECT_TRUE(Shown("BonusBadge")) << "the pack's first-purchase bonus";
    // The pack has no purchase option, so its button has nothing to buy with.
    EXPECT_EQ(kit::ShownStyle(*canvas.FindDescendant("ShopPackBuy1")), kit::ButtonStyle::Inactive);
}

// Remembers the offer it is handed.
class OfferView final : public px::views::ReactiveAssetReferenceComponent<ShopOfferPtr> {
public:
    struct Settings {};
    explicit OfferView(Settings) {}
    ShopOfferPtr seen;

protected:
    void OnModelChanged(const ShopOfferPtr& offer) override { seen = offer; }
};

TEST_F(ShopPageTest, ADoubleTapWhileAnAdShowsStartsOnePurchaseAndThePickerFindsItsOffer) {
    auto ad = std::make_shared<ads::testing::ScriptedRewardedAd>();
    // Keeps the ad open until Finish is called, so both taps fall within one purchase.
    ad->Hold();
    auto option = std::make_shared<AdPurchaseOption>(ad);
    option->Initialize();
    // This offer is not part of the fixture's shop; the presenter gets it directly through SetUp.
    auto offer = std::make_shared<ShopOfferController>(
        "ad", "", "Ads", 0,
        Rewards{std::make_shared<CurrencyPurchaseReward<int32_t>>(inventory, "hard-currency", 5, "ad")},
        Options{option});
    kit::ButtonParts button = kit::Button(canvas, {.name = "Watch", .label = "Watch"});
    auto& presenter = button.node.Add<ShopOfferAdPurchaseOptionPresenter>(
        ShopOfferPurchaseOptionPresenter::Settings{.button = scene::Ref(button.button)});
    presenter.SetUp(offer, offer->PurchaseOptions().front());
    Step();
    TapOn("Watch");
    TapOn("Watch");
    // The second tap is ignored while the first purchase waits. Otherwise the ad would be shown
    // twice.
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(presenter.IsProcessingPurchase());
    ad->Finish(ads::ShowResult::Success);
    Step();
    // 25 + 5: the reward comes once, and only after the ad has succeeded.
    EXPECT_EQ(Gems(), 30);
    EXPECT_FALSE(presenter.IsProcessingPurchase());
    option->Dispose();

    scene::Node& picker = ui::AddChild(canvas, "Picker", ui::RectTransform::Stretch());
    auto& view = picker.Add<OfferView>(OfferView::Settings{});
    // Looks its offer up by category and index and passes it to the view, which is how the shard
    // exchange is found without its id.
    picker.Add<ShopOfferPresenter>({.shopController = assets.shopController,
                                    .categoryId = "ResourceExchangeOffers",
                                    .indexInCategory = 0,
                                    .shopOfferPresenter = scene::Ref(view)});
    Step();
    ASSERT_TRUE(view.seen);
    EXPECT_EQ(view.seen->Id(), "shards");
}

// Loads nothing and has a null scene, because the test builds the pop-up on the canvas itself.
class NoLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override {}
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

TEST_F(ShopPageTest, TheConfirmationPopUpShowsItsPurchaseAndConfirmsIt) {
    using purchase_confirmation::PurchaseConfirmationPopUpController;
    auto controller = std::make_shared<PurchaseConfirmationPopUpController>(inventory, std::make_shared<NoLoader>());
    auto slot = std::make_shared<purchase_confirmation::PurchaseConfirmationPopUpControllerReactiveAsset>();
    slot->SetValue(controller);
    const inventory::InventoryItem cost = inventory::StackableInventoryItem<int32_t>("hard-currency", 20);
    // Asked before the pop-up is built, so the pop-up has to show a request that is already
    // waiting. The task stays open until the player answers.
    auto answer = controller->AwaitPurchaseConfirmation(
        cost,
        std::vector<inventory::InventoryItem>{inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(40))},
        "Buy Items", "confirmed");
    BuildPurchaseConfirmationPopUp(canvas, slot, assets.presentationProvider);
    Step();
    EXPECT_EQ(Seen("Title").text, "Buy Items");
    EXPECT_NE(Seen("RewardList").text.find("40"), std::string::npos);
    // This request carries a list of rewards, so the list is filled and the single reward text
    // stays hidden.
    EXPECT_FALSE(IsSeen("RewardText"));
    EXPECT_NE(Seen("ConfirmPurchase").text.find("20"), std::string::npos);
    TapOn("ConfirmPurchase");
    ASSERT_TRUE(answer.IsDone());
    EXPECT_TRUE(answer.Result());
    // Confirming also takes the cost: 25 - 20 leaves 5.
    EXPECT_EQ(Gems(), 5);
}

// The first visit sets the expected node count, and each later one must match it, so nodes left
// behind or added twice in the page would show up as growth.
TEST_F(ShopPageTest, OpeningThePageFiftyTimesLeavesTheNodesAsTheyWere) {
    RegisterShopPageScene(engine.Scenes(), ui, assets);
    size_t shown = 0;
    for (int visit = 0; visit < 50; ++visit) {
        engine.Scenes().Load(ShopPageSceneName);
        // Loading and unloading each get two frames to finish before the next step relies on them.
        Step();
        Step();
        scene::Scene* page = engine.Scenes().Find(ShopPageSceneName);
        ASSERT_NE(page, nullptr);
        size_t count = 0;
        for (const scene::Node& root : page->Roots()) count += CountNodes(root);
        if (visit == 0) shown = count;
        ASSERT_EQ(count, shown) << "visit " << visit;
        engine.Scenes().Unload(ShopPageSceneName);
        Step();
        Step();
    }
    // Without this, a page that built next to nothing would pass, since its small count would also
    // stay the same on each visit.
    EXPECT_GT(shown, 40u) << "the whole page was counted";
}

}  // namespace
}  // namespace px::presentation::shop
