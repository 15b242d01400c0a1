/*
 * Checks the pop-up that offers a purchase when the player lacks currency: it shows the offer and
 * the missing amount, and its outcome ends the waiting request. A request starts with Handle,
 * which returns a task; buying the offer or tapping Close completes that task and unloads the
 * pop-up's scene. The loader here only counts, so the test places the content itself through Open,
 * and the same nodes serve later requests.
 */
#include "game/presentation/shop/out_of_currency_offer_pop_up_handler_presenter.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "game/domain/shop/insufficient_amount_offer_pop_up_handler.h"
#include "game/domain/shop/purchase_option.h"
#include "game/domain/shop/purchase_reward.h"
#include "game/kit/button.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/text.h"

namespace px::presentation::shop {
namespace {

using namespace px::shop;
using Outcome = inventory::InsufficientAmountHandlerOutcome;

// Stands in for the real offer view and keeps the last offer the presenter passes on.
class OfferView final : public views::ReactiveAssetReferenceComponent<ShopOfferPtr> {
public:
    struct Settings {};
    explicit OfferView(Settings) {}
    ShopOfferPtr seen;

protected:
    void OnModelChanged(const ShopOfferPtr& offer) override { seen = offer; }
};

// Loads nothing and has a null scene; the unload count tells how often the handler closed the
// pop-up.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int loads = 0;
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

struct OutOfCurrencyPopUpTest : ::testing::Test, px::testing::KitFixture {
    OutOfCurrencyPopUpTest() {
        // Members are built before this body runs, so the offer already holds the option that is
        // initialized here and disposed in the destructor.
        option->Initialize();
        asset->SetValue(handler);
    }
    ~OutOfCurrencyPopUpTest() override { option->Dispose(); }

    // The pop-up's content, as its scene would place it on each load.
    OutOfCurrencyOfferPopUpHandlerPresenter& Open() {
        scene::Node& root = ui::AddChild(canvas, "OutOfCurrency", ui::RectTransform::Stretch());
        auto& view = root.Add<OfferView>(OfferView::Settings{});
        ui::Label& label =
            kit::Text(root, {.name = "Missing", .rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 300}, {600, 100})});
        // The view is kept as a member because the test reads its text after Open has returned.
        missing = scene::Ref(label.GetNode().Add<ui_kit::TextView>({.label = scene::Ref(label)}));
        kit::ButtonParts close = kit::Button(root, {.name = "Close", .label = "Close"});
        offerView = scene::Ref(view);
        popUpRoot = &root;
        return root.Add<OutOfCurrencyOfferPopUpHandlerPresenter>({.outOfCurrencyOfferPopUpHandler = asset,
                                                                  .shopOfferPresenter = scene::Ref(view),
                                                                  .missingAmountText = missing,
                                                                  .closeButtons = {scene::Ref(close.button)}});
    }
    // Buys straight from the offer, not through the pop-up, so the handler learns of it only by
    // listening. The result is dropped; the tests look at the request's task instead.
    void Buy() { (void)offer->TryPurchase(offer->PurchaseOptions().front()); }

    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<FreePurchaseOption> option = std::make_shared<FreePurchaseOption>();
    ShopOfferPtr offer = std::make_shared<ShopOfferController>(
        "", "", "GemPacks", 0,
        std::vector<std::shared_ptr<IPurchaseReward>>{
            std::make_shared<CurrencyPurchaseReward<int32_t>>(inventory, "hard-currency", 100, "pack")},
        std::vector<std::shared_ptr<IPurchaseOption>>{option});
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    // The map has a single entry, so requests for 42 and for 7 both lead to the offer at index 0
    // of GemPacks, which gives 100.
    std::shared_ptr<InsufficientAmountOfferPopUpHandler<int32_t>> handler =
        std::make_shared<InsufficientAmountOfferPopUpHandler<int32_t>>(
            std::map<int32_t, ShopOfferPlace>{{100, {"GemPacks", 0}}},
            std::make_shared<ShopController>(std::vector{offer}), loader);
    std::shared_ptr<InsufficientAmountOfferPopUpHandlerReactiveAsset> asset =
        std::make_shared<InsufficientAmountOfferPopUpHandlerReactiveAsset>();
    scene::Ref<OfferView> offerView;
    scene::Ref<ui_kit::TextView> missing;
    scene::Node* popUpRoot = nullptr;
};

TEST_F(OutOfCurrencyPopUpTest, ShowsTheRequestAndClosesAsBoughtOrNot) {
    // The request is made before the content exists, so the presenter has to pick up one that is
    // already waiting.
    tasks::Task<Outcome> bought = handler->Handle(42);
    Open();
    Step();
    ASSERT_TRUE(offerView);
    EXPECT_EQ(offerView->seen, offer);
    EXPECT_EQ(missing->GetText(), "42");
    Buy();
    ASSERT_TRUE(bought.IsDone());
    EXPECT_EQ(bought.Result(), Outcome::AcquiredEnoughCurrency);
    // The reward is the whole pack of 100, not the 42 that were missing.
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), 100);
    EXPECT_EQ(loader->unloads, 1);

    // A new request on the same open content: the presenter must serve more than one in a row.
    tasks::Task<Outcome> closed = handler->Handle(7);
    TapOn("Close");
    ASSERT_TRUE(closed.IsDone());
    EXPECT_EQ(closed.Result(), Outcome::None);

    // Once disabled it no longer listens: a purchase made elsewhere leaves the request pending.
    tasks::Task<Outcome> pending = handler->Handle(7);
    // The Step lets the node's disabling take effect before the purchase is made.
    popUpRoot->SetActive(false);
    Step();
    Buy();
    EXPECT_FALSE(pending.IsDone());
    // One unload came from the purchase and one from Close; the pending request adds none.
    EXPECT_EQ(loader->unloads, 2);
}

}  // namespace
}  // namespace px::presentation::shop
