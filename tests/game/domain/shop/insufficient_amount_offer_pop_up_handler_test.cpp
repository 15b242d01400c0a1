/*
 * Follows a payment that falls short of gems: a handler picks a shop offer for the missing amount,
 * opens a pop-up scene and leaves its task open until ClosePopUp gives an outcome. The loader and
 * the overlay text are recorders, so the order of scene requests and messages can be compared. The
 * last test joins the handler with a composite, the retrying inventory controller and a real
 * purchase. The packs pay into the same inventory the payment takes from, which is why the retry
 * can succeed.
 */
#include "game/domain/shop/insufficient_amount_offer_pop_up_handler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/insufficient_amount_handler.h"
#include "common/inventory/insufficient_amount_handler_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/tasks/frame_loop.h"
#include "game/domain/shop/purchase_option.h"
#include "game/domain/shop/purchase_reward.h"
#include "game/domain/shop/shop_offer_controller.h"

namespace px::shop {
namespace {

using inventory::InsufficientAmountHandlerOutcome;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Outcome = inventory::InsufficientAmountHandlerOutcome;

// Writes down each request in order and loads nothing; its scene stays null.
class RecordingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string> source) override { requests.push_back(source ? "load " + *source : "load"); }
    void Unload() override { requests.push_back("unload"); }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    std::vector<std::string> requests;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

class RecordingOverlayText final : public overlay_text::IOverlayTextController {
public:
    rx::Observable<overlay_text::OverlayTextSignal> Text() const override { return subject.AsObservable(); }
    using IOverlayTextController::Add;
    // Keeps the text and drops the colour, which no test looks at.
    void Add(std::string text, Color) override { texts.push_back(std::move(text)); }
    std::vector<std::string> texts;
    rx::Subject<overlay_text::OverlayTextSignal> subject;
};

// Two gem packs, bought for free, each granting its amount of gems.
struct OfferPopUpHandlerTest : ::testing::Test {
    // Runs after the member initialisers, so Pack has already put both options in the list.
    OfferPopUpHandlerTest() {
        inventory->Add<int32_t>("hard-currency", 30);
        for (const auto& option : options) option->Initialize();
    }
    ~OfferPopUpHandlerTest() override {
        for (const auto& option : options) option->Dispose();
    }

    // Called from the initialisers of small and large. It uses inventory and options, so both must
    // be declared before the offers.
    ShopOfferPtr Pack(int32_t index, int32_t gems) {
        auto option = std::make_shared<FreePurchaseOption>();
        options.push_back(option);
        return std::make_shared<ShopOfferController>(
            "", "", "GemPacks", index,
            std::vector<std::shared_ptr<IPurchaseReward>>{
                std::make_shared<CurrencyPurchaseReward<int32_t>>(inventory, "hard-currency", gems, "pack")},
            std::vector<std::shared_ptr<IPurchaseOption>>{option});
    }
    // The task is dropped because a free purchase completes within the call.
    static void Buy(const ShopOfferPtr& offer) { (void)offer->TryPurchase(offer->PurchaseOptions().front()); }

    tasks::testing::FrameLoop loop;
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::vector<std::shared_ptr<FreePurchaseOption>> options;
    ShopOfferPtr small = Pack(0, 100);
    ShopOfferPtr large = Pack(1, 500);
    std::shared_ptr<ShopController> shop = std::make_shared<ShopController>(std::vector{small, large});
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    // Maps a gem amount to a place in the shop. The indexes 0 and 1 must agree with those given to
    // Pack.
    std::shared_ptr<InsufficientAmountOfferPopUpHandler<int32_t>> popUp =
        std::make_shared<InsufficientAmountOfferPopUpHandler<int32_t>>(
            std::map<int32_t, ShopOfferPlace>{{100, {"GemPacks", 0}}, {500, {"GemPacks", 1}}}, shop, loader);
};

// The offer must be strictly greater than what is missing: 50 gives the pack of 100, but exactly
// 100 already moves on to 500. For 600 no pack is large enough, so the largest is shown.
TEST_F(OfferPopUpHandlerTest, ChoosesTheOfferOfTheSmallestGreaterAmountOrElseTheLargest) {
    for (const auto& [missing, offer] :
         std::vector<std::pair<int32_t, ShopOfferPtr>>{{50, small}, {100, large}, {499, large}, {600, large}}) {
        SCOPED_TRACE(missing);
        tasks::Task<Outcome> outcome = popUp->Handle(missing);
        EXPECT_EQ(popUp->ShopOfferController(), offer);
        EXPECT_EQ(popUp->MissingAmountText(), std::to_string(missing));
        // The request stays open while the pop-up is shown; closing it finishes the task.
        EXPECT_FALSE(outcome.IsDone());
        popUp->ClosePopUp(Outcome::None);
        EXPECT_EQ(outcome.Result(), Outcome::None);
    }
    // One load and one unload for each of the four requests.
    EXPECT_THAT(loader->requests, ElementsAre("load", "unload", "load", "unload", "load", "unload", "load", "unload"));
}

TEST_F(OfferPopUpHandlerTest, AClosedRequestKeepsItsFirstOutcomeAndAReplacedOneEndsAsNone) {
    tasks::Task<Outcome> first = popUp->Handle(10);
    // There is one pop-up, so a new request ends the waiting one. Otherwise the first caller would
    // wait forever.
    tasks::Task<Outcome> second = popUp->Handle(200);
    EXPECT_EQ(first.Result(), Outcome::None);
    popUp->ClosePopUp(Outcome::AcquiredEnoughCurrency);
    // The second close comes after the request has finished and must not overwrite its outcome.
    popUp->ClosePopUp(Outcome::None);
    EXPECT_EQ(second.Result(), Outcome::AcquiredEnoughCurrency);
}

TEST_F(OfferPopUpHandlerTest, MissingAmountsOfEveryTypeAreWrittenPlainly) {
    // The handler also accepts the shop as an observable value instead of a plain pointer.
    auto shopValue = std::make_shared<const rx::Property<std::shared_ptr<IShopController>>>(shop);
    // The culture's decimal comma must appear in the text, while the large number below is
    // shortened to 12.3k.
    InsufficientAmountOfferPopUpHandler<float> energy({{1.0f, {"GemPacks", 0}}}, shopValue, loader,
                                                      text::Culture{.decimalSeparator = ","});
    InsufficientAmountOfferPopUpHandler<BigDouble> shards({{BigDouble(1), {"GemPacks", 1}}}, shopValue, loader);
    (void)energy.Handle(2.5f);
    (void)shards.Handle(BigDouble(12345));
    EXPECT_EQ(energy.MissingAmountText(), "2,5");
    EXPECT_EQ(energy.ShopOfferController(), small) << "no greater amount: the last entry";
    EXPECT_EQ(shards.MissingAmountText(), "12.3k");
}

// The whole road of a short payment in the mode Retry: a text, the pop-up, the purchase, the payment.
TEST_F(OfferPopUpHandlerTest, ABoughtOfferLetsTheRetriedPaymentThrough) {
    auto overlay = std::make_shared<RecordingOverlayText>();
    auto composite = std::make_shared<inventory::CompositeInsufficientAmountHandler<int32_t>>();
    // The composite asks its handlers in the order they were added. The text handler does not
    // settle the matter, so the pop-up gets its turn.
    composite->Add(std::make_shared<inventory::InsufficientAmountOverlayTextHandler<int32_t>>(overlay, "Not enough"));
    composite->Add(popUp);
    // Handlers are looked up by item and then by the place of payment, here "forge".
    inventory::InsufficientAmountHandlerController controller(inventory, {},
                                                              {{"hard-currency", {{"forge", composite}}}}, {});

    // The price is 80 and 30 are held, so 50 are missing. The call shows the text, opens the
    // pop-up and then waits.
    tasks::Task<bool> paid = controller.TryRemove<int32_t>("hard-currency", 80, "forge", "forge",
                                                           inventory::InsufficientAmountHandlerMode::Retry);
    EXPECT_THAT(overlay->texts, ElementsAre("Not enough"));
    EXPECT_EQ(popUp->MissingAmountText(), "50");
    ASSERT_EQ(popUp->ShopOfferController(), small);
    // The purchase's listener closes the pop-up, as the pop-up's presenter does.
    rx::Subscription closing = small->OnPurchased().Subscribe(
        [this](const ReadOnlyOptionPtr&) { popUp->ClosePopUp(Outcome::AcquiredEnoughCurrency); });
    // The whole chain runs inside this call: the pack is granted, the listener closes the pop-up
    // and the waiting payment tries again. The reward has to arrive before the announcement, or
    // the retry would fall short once more.
    Buy(small);
    ASSERT_TRUE(paid.IsDone());
    EXPECT_TRUE(paid.Result());
    // 30 held plus 100 bought minus the price of 80.
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), 50);

    // An offer handler first, a text second: the text comes only once the pop-up was closed without buying.
    auto reversed = std::make_shared<inventory::CompositeInsufficientAmountHandler<int32_t>>();
    reversed->Add(popUp);
    reversed->Add(std::make_shared<inventory::InsufficientAmountOverlayTextHandler<int32_t>>(overlay, "Later"));
    // Stops at the pop-up, so the second handler has not run yet and its text is still absent.
    tasks::Task<Outcome> outcome = reversed->Handle(5);
    EXPECT_THAT(overlay->texts, ElementsAre("Not enough"));
    // An outcome of None passes the request on to the next handler, which then shows its text.
    popUp->ClosePopUp(Outcome::None);
    EXPECT_THAT(overlay->texts, ElementsAre("Not enough", "Later"));
    EXPECT_EQ(outcome.Result(), Outcome::None);
}

}  // namespace
}  // namespace px::shop
