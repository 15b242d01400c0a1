/*
 * Checks the views that show prices and rewards of shop offers, together with the icons they send
 * flying. Each test builds real options or rewards over a shared inventory, hands them to a
 * presenter with SetUp, and reads the text views the presenter writes to. Amounts are held exactly
 * but shown as whole numbers, so the tests use fractions to tell the two apart. Grants are
 * observed through a recording icons controller, which lets a test compare what flew with what the
 * inventory received.
 */
#include "game/presentation/shop/shop_offer_presenters.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/flying_icons/flying_icons_presenter.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/ui/text/text_view.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/shop/purchase_option.h"
#include "game/domain/shop/purchase_reward.h"
#include "game/kit/kit_fixture.h"

namespace px::presentation::shop {
namespace {

using AmountSettings = inventory::presentation::InventoryItemAmountPresenter::Settings;

// Records the icons a reward view sends flying.
class RecordingFlyingIcons final : public flying_icons::IFlyingIconsController {
public:
    void Show(Vec2, const std::string&, int32_t, const flying_icons::FlyingIcon&) override {}
    // Only this overload records, as the reward views send their grants as inventory items; the
    // others do nothing.
    void Show(Vec2, const inventory::InventoryItem& item, const std::optional<std::string>&,
              std::optional<int32_t>) override {
        shown.push_back(item);
    }
    void AddConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}
    void RemoveConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}

    std::vector<inventory::InventoryItem> shown;
};

struct ShopOfferPresentersTest : ::testing::Test, px::testing::KitFixture {
    // Gives both currencies a presentation and fills both assets before a test builds its views.
    ShopOfferPresentersTest() {
        inventory::InventoryItemPresentationConfig::Builder gems;
        inventory::InventoryItemPresentationConfig::Builder dust;
        provider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(
            std::vector{gems.SetTypeId("hard-currency").SetSingular("Gem").SetPlural("Gems").Build(),
                        dust.SetTypeId("star-dust").SetSingular("Dust").SetPlural("Dust").Build()}));
        flyingIcons->SetValue(icons);
    }

    // A label with its text view, on a laid-out node of the canvas.
    ui_kit::TextView& View(std::string name) {
        scene::Node& node =
            ui::AddChild(canvas, std::move(name), ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {400, 80}));
        node.Add<ui::Label>({});
        return node.Add<ui_kit::TextView>({});
    }
    // The format is the bare amount, so a test can compare the text with a plain number and no
    // currency name.
    AmountSettings Shows(ui_kit::TextView& view) {
        return {.presentationProvider = provider, .texts = {{.format = "{amount}", .textView = scene::Ref(view)}}};
    }

    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> provider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    std::shared_ptr<RecordingFlyingIcons> icons = std::make_shared<RecordingFlyingIcons>();
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
};

// What the player holds shows less what is still flying to the counter, in the option's own kind of amount.
TEST_F(ShopOfferPresentersTest, AFloatPriceShowsTheHeldAmountLessWhatIsStillFlying) {
    // The fraction matters: 100.5 has to show as 100, while the sums below still work with the
    // exact amount.
    inventory->Add<float>("star-dust", 100.5f);
    auto option = std::make_shared<px::shop::CurrencyPurchaseOption<float>>(inventory, "star-dust", 40.25f, "dust");
    option->Initialize();
    auto offer = std::make_shared<px::shop::ShopOfferController>(
        "dust-offer", "", "ResourceExchangeOffers", 0, std::vector<std::shared_ptr<px::shop::IPurchaseReward>>{},
        std::vector<std::shared_ptr<px::shop::IPurchaseOption>>{option});
    // Uses the id of the price's currency as its key and is handed to the presenter below, which
    // subtracts what this counter reports as flying.
    auto& flying = canvas.AddChild("Counter").Add<flying_icons::FlyingIconsPresenter>({.key = "star-dust"});
    ui_kit::TextView& owned = View("Owned");
    ui_kit::TextView& cost = View("Cost");
    auto& presenter = canvas.AddChild("Buy").Add<ShopOfferFloatCurrencyPurchaseOptionPresenter>(
        ShopOfferFloatCurrencyPurchaseOptionPresenter::Settings{.costPresenter = Shows(cost),
                                                                .ownedPriceCurrencyPresenter = Shows(owned),
                                                                .flyingIconsPresenters = {scene::Ref(flying)}});
    // The texts are right as soon as SetUp returns; no frame is needed.
    presenter.SetUp(offer, option);
    // Float amounts show rounded down.
    EXPECT_EQ(owned.GetText(), "100");
    EXPECT_EQ(cost.GetText(), "40");

    // The gain is held first and then reported as flying: 100.5 + 30 = 130.5 held, less 30 in the
    // air, leaves 100.5, shown as 100.
    inventory->Add<float>("star-dust", 30.0f);
    flying.Show({0, 0}, 30, {.sprite = "icon-dust"});
    EXPECT_EQ(owned.GetText(), "100") << "a gain shows as its icons land";
    // Leaves 90.25 held. No Step runs after Show, so the 30 are still flying, and 60.25 is cut to
    // 60.
    inventory->TryRemove<float>("star-dust", 40.25f, "dust");
    EXPECT_EQ(owned.GetText(), "60") << "a payment shows at once: 130.5 - 40.25 held, 30 of it flying";
    option->Dispose();
}

TEST_F(ShopOfferPresentersTest, RewardViewsGiveTheirAmountAsShortTextAndFlyTheirGrantsAsWholeIcons) {
    // These two views never get a reward: turning an amount into text needs no SetUp.
    auto& whole = canvas.AddChild("Gems").Add<ShopOfferIntCurrencyPurchaseRewardPresenter>(
        {.flyingIconsController = flyingIcons});
    auto& partial = canvas.AddChild("Dust").Add<ShopOfferFloatCurrencyPurchaseRewardPresenter>(
        {.flyingIconsController = flyingIcons});
    struct Case {
        float amount;
        const char* text;
    };
    // Up to 9999 the number is written in full. Above that come thousands with one decimal,
    // rounded: 12345 is 12.345k and gives 12.3k, and 1234567 is 1234.567k and gives 1234.6k.
    // Millions keep the k. All four values are small enough for a float to hold exactly, so the
    // cast to an integer loses nothing.
    for (const Case& c : {Case{950, "950"}, Case{9999, "9999"}, Case{12345, "12.3k"}, Case{1234567, "1234.6k"}}) {
        EXPECT_EQ(whole.CurrencyToString(static_cast<int32_t>(c.amount)), c.text);
        // Without the cut, 9999.9 would round up to 10000 and leave the range that is written in
        // full.
        EXPECT_EQ(partial.CurrencyToString(c.amount + 0.9f), c.text) << "cut to an integer first";
    }

    ui_kit::TextView& gemsText = View("GemsAmount");
    ui_kit::TextView& dustText = View("DustAmount");
    ui::AddChild(canvas, "GemsTile", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200}))
        .Add<ShopOfferIntCurrencyPurchaseRewardPresenter>(
            {.rewardPresenter = Shows(gemsText), .flyingIconsController = flyingIcons})
        .SetUp(std::make_shared<px::shop::CurrencyPurchaseReward<int32_t>>(inventory, "hard-currency", 10, "free"));
    // Kept in a variable, unlike the gem reward, because it is granted later on.
    auto dust = std::make_shared<px::shop::CurrencyPurchaseReward<float>>(inventory, "star-dust", 2.75f, "dust");
    ShopOfferRewardPresenter<px::shop::CurrencyPurchaseReward<float>>& dustView =
        ui::AddChild(canvas, "DustTile", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200}))
            .Add<ShopOfferFloatCurrencyPurchaseRewardPresenter>(
                {.rewardPresenter = Shows(dustText), .flyingIconsController = flyingIcons});
    dustView.SetUp(dust);
    Step();
    EXPECT_EQ(gemsText.GetText(), "10");
    // 2.75 is rounded down; rounding to the nearest would show 3.
    EXPECT_EQ(dustText.GetText(), "2");

    // Only the dust is granted, so the single recorded item must be its own and not the gems'.
    dust->GrantReward().Forget();
    ASSERT_EQ(icons->shown.size(), 1U);
    EXPECT_EQ(icons->shown[0].Id(), "star-dust");
    // The item is a stack of int32_t although the reward is a float: icons fly in whole numbers,
    // so 2.75 sends 2.
    ASSERT_NE(icons->shown[0].AsStack<int32_t>(), nullptr);
    EXPECT_EQ(icons->shown[0].AsStack<int32_t>()->Amount(), 2);
    // The inventory still gets the full 2.75; only the icons lose the fraction.
    EXPECT_FLOAT_EQ(inventory->GetStackableItemAmount<float>("star-dust").Value(), 2.75f);
}

// While the bonus is available the pack shows 100 + 100 = 200 and, next to it, the plain 100.
// Granting uses the bonus up, after which the main text falls to 100 and the second one empties.
TEST_F(ShopOfferPresentersTest, AFirstPurchasePackShowsItsBonusAndTheAmountWithoutIt) {
    auto bonus = std::make_shared<rx::Property<bool>>(true);
    auto pack =
        std::make_shared<px::shop::FirstPurchaseIntPurchaseReward>(inventory, "hard-currency", 100, "pack", bonus, 100);
    // Comes before SetUp, so the view meets a reward that is already running; the matching Dispose
    // closes the test.
    pack->Initialize();
    ui_kit::TextView& with = View("With");
    ui_kit::TextView& without = View("Without");
    // One of these two nodes is active at a time: the sticker while the bonus lasts, the plain one
    // afterwards.
    scene::Node& sticker = canvas.AddChild("Sticker");
    scene::Node& plain = canvas.AddChild("Plain");
    ShopOfferFirstPurchaseCurrencyRewardPresenter<int32_t>& view =
        ui::AddChild(canvas, "Pack", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200}))
            .Add<ShopOfferFirstPurchaseIntCurrencyRewardPresenter>(
                {.rewardText = Shows(with),
                 .rewardWithoutBonusText = Shows(without),
                 .isFirstPurchaseBonusAvailableObjects = {scene::Ref(sticker)},
                 .isFirstPurchaseBonusNotAvailableObjects = {scene::Ref(plain)},
                 .flyingIconsController = flyingIcons});
    view.SetUp(pack);
    Step();
    EXPECT_EQ(with.GetText(), "200");
    EXPECT_EQ(without.GetText(), "100");
    EXPECT_TRUE(sticker.ActiveSelf());
    EXPECT_FALSE(plain.ActiveSelf());

    // The Step lets the view follow the change before its texts and nodes are read again.
    pack->GrantReward().Forget();
    Step();
    EXPECT_EQ(with.GetText(), "100");
    EXPECT_EQ(without.GetText(), "");
    EXPECT_FALSE(sticker.ActiveSelf());
    EXPECT_TRUE(plain.ActiveSelf());
    ASSERT_EQ(icons->shown.size(), 1U);
    ASSERT_NE(icons->shown[0].AsStack<int32_t>(), nullptr);
    // The icons carry the 200 that was granted. Reading the amount after the bonus had gone would
    // send only 100.
    EXPECT_EQ(icons->shown[0].AsStack<int32_t>()->Amount(), 200);
    pack->Dispose();
}

}  // namespace
}  // namespace px::presentation::shop
