/*
 * Builds the shop's offers in three categories, special, hard currency and resource exchange, and
 * collects them in one list. Rewards, requirements and purchase options are made first, then the
 * offer that holds them, and the finished list goes to the shop controller. The save controller
 * and the highlight controller come last, because they work on what was built before. The
 * configuration, the time provider, the inventory, the save record, the damage statistics, the
 * shop page's scene and both mission collections must already be bound when Install runs.
 */
#include "game/bootstrapping/bootstrap_shop.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/scene_management/scene.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/observable.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/shop/offer_highlight_controller.h"
#include "game/domain/shop/resource_exchange_offer_amount.h"
#include "game/domain/shop/shop_config.h"
#include "game/domain/shop/shop_offer_controller.h"
#include "game/domain/shop/shop_save_data_controller.h"
#include "game/domain/shop/timed_purchase_option_requirements.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"

namespace px::game {

namespace {

using namespace shop;
using bootstrap::BindingKey;
using Inventory = std::shared_ptr<inventory::IInventoryItemCollection>;
using Rewards = std::vector<std::shared_ptr<IPurchaseReward>>;

// The binding key of the shop page's scene. It has to match the name in the scene table, or the
// lookup in Install finds no such scene.
constexpr std::string_view ShopPageScene = "s_ShopPage";
// The inventory item that the exchange offers charge.
constexpr std::string_view HardCurrency = "hard-currency";

// Each return of the game from the background.
rx::Observable<rx::Unit> Resumes(app::Engine& engine) {
    // Each subscription registers its own pause callback, and the callback shares ownership of the
    // observer, which keeps it alive while registered. The engine is held by reference and must
    // outlive the subscriptions.
    return rx::Observable<rx::Unit>([&engine](rx::Observer<rx::Unit> observer) {
        auto down = std::make_shared<rx::Observer<rx::Unit>>(std::move(observer));
        return engine.OnPause([down](bool paused) {
            // The engine reports both directions; going to the background is dropped.
            if (!paused) down->OnNext(rx::Unit{});
        });
    });
}

std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

// The shop's offers from its configuration and save record: the starter pack and the sequential offers are shown
// by their contents and carry no purchase option, and so are the hard-currency packs; the free daily claim and
// the exchange offers can be taken.
void BootstrapShop::Install() {
    const auto config = Get<ShopConfig>();
    const auto timeProvider = Get<time_provider::ITimeProvider>();
    const Inventory inventory = Get<inventory::IInventoryItemCollection>();
    // The shared record itself, not a copy: the save controller at the end of Install receives the
    // same object.
    const std::shared_ptr<ShopSaveData> saved = Get<game_save::GameSaveData>()->shopSaveData;
    const rx::Observable<rx::Unit> resumes = Resumes(engine_);
    std::vector<ShopOfferPtr> offers;

    // The contents of a special offer: its big-number stacks, then its int stacks, each bound under the offer id
    // and its place. The starter pack tags what it grants with its id, a sequential offer with the binding key.
    enum class Tag { OfferId, BindingKey };
    const auto specialRewards = [&](const inventory::SerializableInventoryItemCollection& items, const std::string& id,
                                    Tag tag, std::string_view floatError) {
        // Checked before any reward of this offer is bound. The exception leaves Install, so a
        // configuration with float items stops the installation instead of losing the items
        // quietly.
        if (!items.FloatItems().empty()) throw std::logic_error(Text(floatError));
        Rewards rewards;
        const auto add = [&]<typename T>(const inventory::StackableInventoryItem<T>& stack) {
            // The count so far serves as the place, running on from the big-number stacks into the
            // int stacks. An offer "x" with one big-number stack and two int stacks gets the keys
            // "x0", "x1" and "x2". A sequential offer's rewards carry these as tags too, while the
            // starter pack's all carry plain "x".
            const std::string key = id + std::to_string(rewards.size());
            rewards.push_back(Bind<CurrencyPurchaseReward<T>>(
                std::make_shared<CurrencyPurchaseReward<T>>(inventory, stack.Id(), stack.Amount(),
                                                            tag == Tag::OfferId ? id : key),
                BindingKey(key)));
        };
        for (const auto& stack : items.BigNumberItems()) add(stack);
        for (const auto& stack : items.IntItems()) add(stack);
        return rewards;
    };

    const std::string starterPackId = Text(ShopIds::StarterPackOffer);
    DateTimeOffset starterPackEnd = saved->starterPackTimeUntilNotAvailableTimestamp;
    // A default timestamp means that no end has been stored yet, so the period starts now. With 90
    // minutes configured, a start at 10:00 +02:00 ends at 11:30 +02:00. A stored end is used as it
    // is, so starting the game again does not prolong the offer.
    if (starterPackEnd == DateTimeOffset()) {
        const DateTimeOffset now = timeProvider->GetNow();
        starterPackEnd = DateTimeOffset(
            now.Local() + TimeSpan::FromMinutes(config->starterPackOffer.timeAvailableMinutes), now.Offset());
    }
    // Bound on its own under the offer id, since the starter pack has no purchase option that
    // could hold the requirement.
    Bind<LimitedTimePurchaseOptionRequirement>(
        std::make_shared<LimitedTimePurchaseOptionRequirement>(timeProvider, starterPackEnd, resumes),
        BindingKey(starterPackId));
    offers.push_back(Bind<ShopOfferController>(
        std::make_shared<ShopOfferController>(
            starterPackId, config->starterPackOffer.title, Text(ShopIds::OfferCategories::SpecialOffersCategoryId), 1,
            specialRewards(config->starterPackOffer.rewards, starterPackId, Tag::OfferId,
                           "Starter pack float rewards not implemented"),
            std::vector<std::shared_ptr<IPurchaseOption>>{}),
        BindingKey(starterPackId)));

    // The starter pack has index 1 in this category, so the first sequential offer gets 2, the
    // next 3, in configuration order.
    int32_t sequentialIndex = 2;
    for (const InventoryItemOfferConfig& offer : config->sequentialSpecialOffers) {
        offers.push_back(Bind<ShopOfferController>(
            std::make_shared<ShopOfferController>(
                offer.id, offer.title, Text(ShopIds::OfferCategories::SpecialOffersCategoryId), sequentialIndex++,
                specialRewards(offer.rewards, offer.id, Tag::BindingKey,
                               "Sequential offer float rewards not implemented"),
                std::vector<std::shared_ptr<IPurchaseOption>>{}),
            BindingKey(offer.id)));
    }

    const std::string freeId = Text(ShopIds::HardCurrencyFreeOffer);
    const std::string hardCurrencyCategory = Text(ShopIds::OfferCategories::HardCurrencyOffersCategoryId);
    // Starts from the saved time of the last claim and gets the resume signal as well as the
    // clock, as the starter pack's requirement does.
    const auto daily =
        Bind<DailyPurchaseOptionRequirement>(std::make_shared<DailyPurchaseOptionRequirement>(
                                                 timeProvider, saved->lastFreeHardCurrencyOfferClaimTime, resumes),
                                             BindingKey(freeId));
    const auto freeOption =
        Bind<FreePurchaseOption>(std::make_shared<FreePurchaseOption>(Requirements{daily}), BindingKey(freeId));
    Rewards freeRewards;
    // The first hard-currency entry is the free offer. Its amounts come from the configuration,
    // but its id is the fixed free-offer id, not the entry's own. An empty list makes at(0) throw
    // std::out_of_range.
    for (const auto& stack : config->hardCurrencyOffers.at(0).rewards.IntItems()) {
        freeRewards.push_back(Bind<CurrencyPurchaseReward<int32_t>>(
            std::make_shared<CurrencyPurchaseReward<int32_t>>(inventory, stack.Id(), stack.Amount(), freeId)));
    }
    // The hard-currency offers, this one and the packs below, are not bound themselves; they are
    // reached through the list given to the shop controller.
    offers.push_back(std::make_shared<ShopOfferController>(freeId, "", hardCurrencyCategory, 0, std::move(freeRewards),
                                                           std::vector<std::shared_ptr<IPurchaseOption>>{freeOption}));

    // One flag for all packs: their rewards hold the same property, so a change to it reaches
    // every pack at once.
    const auto firstPurchaseBonus = std::make_shared<rx::Property<bool>>(true);
    // Starts at 1 because entry 0 is the free offer. The index is also the offer's place in the
    // category and the end of the reward's key: pack "p" at index 2 binds under "p2".
    for (int32_t i = 1; i < static_cast<int32_t>(config->hardCurrencyOffers.size()); ++i) {
        const InventoryItemOfferConfig& pack = config->hardCurrencyOffers[static_cast<size_t>(i)];
        Rewards rewards;
        for (const auto& stack : pack.rewards.IntItems()) {
            rewards.push_back(Bind<FirstPurchaseIntPurchaseReward>(
                std::make_shared<FirstPurchaseIntPurchaseReward>(inventory, stack.Id(), stack.Amount(), pack.id,
                                                                 firstPurchaseBonus, stack.Amount()),
                BindingKey(pack.id + std::to_string(i))));
        }
        offers.push_back(std::make_shared<ShopOfferController>(pack.id, "", hardCurrencyCategory, i, std::move(rewards),
                                                               std::vector<std::shared_ptr<IPurchaseOption>>{}));
    }

    // Looked up once and given to each exchange amount. The lookups need the scenes, the damage
    // statistics and both mission collections to be installed earlier.
    const ResourceExchangeOfferAmount::Sources sources{
        .damage = Get<damage_statistics::IDamageStatProvider>(),
        .shopPage = Get<scene_management::IScene>(BindingKey(ShopPageScene)),
        .claimableMissions = Get<claimable_missions::IClaimableMissionCollectionController>(),
        .explorationMissions = Get<space_exploration::ISpaceExplorationMissionCollectionController>()};
    int32_t exchangeIndex = 0;
    for (const ResourceExchangeOfferConfig& exchange : config->resourceExchangeOffers) {
        const std::string& id = exchange.Id();
        const auto amount = Bind<ResourceExchangeOfferAmount>(
            std::make_shared<ResourceExchangeOfferAmount>(exchange, sources), BindingKey(id));
        std::shared_ptr<IPurchaseReward> reward;
        if (amount->IsInt()) {
            // The pointer refers to a property inside `amount` but shares ownership of the whole
            // object, so the reward keeps the amount alive. The reward gets the property rather
            // than a number read now, which would be fixed at installation. The branch below does
            // the same for big numbers.
            reward = std::make_shared<CurrencyPurchaseReward<int32_t>>(
                inventory, id, std::shared_ptr<const rx::ReadOnlyProperty<int32_t>>(amount, &amount->IntAmount()), id);
        } else {
            reward = std::make_shared<CurrencyPurchaseReward<BigDouble>>(
                inventory, id, std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>>(amount, &amount->BigAmount()),
                id);
        }
        // Bound by its interface, because the concrete reward type depends on the branch taken
        // above.
        Bind<IPurchaseReward>(reward, BindingKey(id));
        // The price in hard currency is a fixed number from the configuration, unlike the amount
        // granted. For an exchange of item "x" the last argument is "ResourceExchangeOffers_x".
        const auto option = Bind<CurrencyPurchaseOption<int32_t>>(
            std::make_shared<CurrencyPurchaseOption<int32_t>>(inventory, Text(HardCurrency), exchange.hardCurrencyCost,
                                                              "ResourceExchangeOffers_" + id),
            BindingKey(id));
        offers.push_back(Bind<ShopOfferController>(
            std::make_shared<ShopOfferController>(
                id, exchange.title, Text(ShopIds::OfferCategories::ResourceExchangeOfferCategoryId), exchangeIndex++,
                Rewards{reward}, std::vector<std::shared_ptr<IPurchaseOption>>{option}),
            BindingKey(id)));
    }

    // Made only after the last offer has been added, so that it receives the complete list.
    const auto shopController = Bind<IShopController>(std::make_shared<ShopController>(offers));
    // Takes the end time worked out above, which on a first start is not yet in the record.
    Bind<ShopSaveDataController>(
        std::make_shared<ShopSaveDataController>(shopController, timeProvider, starterPackEnd, saved));
    // Has to stay behind the bindings above: the highlightable offers are gathered from the
    // container at this call, and one bound later would not be among them.
    Bind<IOfferHighlightController>(std::make_shared<OfferHighlightController>(GetAllOfType<IHighlightableOffer>()));
}

}  // namespace px::game
