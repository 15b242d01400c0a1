/*
 * Turns condition configurations into objects that count inventory changes or watched ads. The
 * factory translates a battle pass condition into a QuestConditionConfig through the kind parser,
 * then picks a class by kind and hands it the saved progress. Each condition subscribes to its
 * source in Initialize, adds a gain to the current progress and passes the sum to SetProgress,
 * where the base class caps it and updates the fulfilled flag.
 */
#include "game/domain/quests/quest_conditions.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "game/domain/battle_pass/battle_pass_quest.h"

namespace px::quests {

namespace {

// Tries the three stack number types in turn and converts the amount to BigDouble; an item that is
// none of these stacks counts as 1.
BigDouble AmountOf(const inventory::InventoryItem& item) {
    if (const auto* ints = item.AsStack<int32_t>()) return BigDouble(ints->Amount());
    if (const auto* floats = item.AsStack<float>()) return BigDouble(floats->Amount());
    if (const auto* bigs = item.AsStack<BigDouble>()) return bigs->Amount();
    return BigDouble(1);
}

constexpr std::string_view CollectPrefix = "collect:";
constexpr std::string_view SpendPrefix = "spend:";
constexpr std::string_view WatchAdsKind = "watch_ads";

}  // namespace

// "collect:gold" gives CollectItem with item id "gold", while a bare "collect:" fails the size
// test and gives nothing. Description and required amount stay at their defaults for the caller to
// fill.
std::optional<QuestConditionConfig> ReadQuestConditionKind(std::string_view kind) {
    QuestConditionConfig config;
    if (kind == WatchAdsKind) {
        config.kind = QuestConditionKind::WatchAds;
    } else if (kind.starts_with(CollectPrefix) && kind.size() > CollectPrefix.size()) {
        config.kind = QuestConditionKind::CollectItem;
        config.itemId = kind.substr(CollectPrefix.size());
    } else if (kind.starts_with(SpendPrefix) && kind.size() > SpendPrefix.size()) {
        config.kind = QuestConditionKind::SpendItem;
        config.itemId = kind.substr(SpendPrefix.size());
    } else {
        return std::nullopt;
    }
    return config;
}

// config is read in the initializer list, so it must not be null; Create checks that before it
// builds a condition.
ItemAmountCondition::ItemAmountCondition(const std::shared_ptr<const QuestConditionConfig>& config,
                                         BigDouble savedProgress,
                                         std::shared_ptr<const inventory::IReadOnlyInventoryItemCollection> inventory,
                                         Direction direction)
    : FulfillableCondition(config, config->requiredAmount, savedProgress),
      itemId_(config->itemId),
      inventory_(std::move(inventory)),
      direction_(direction) {}

void ItemAmountCondition::Initialize(rx::SubscriptionBag& bag) {
    const auto changes = direction_ == Direction::Added ? inventory_->ObserveAdd() : inventory_->ObserveRemove();
    bag.Add(changes.Subscribe([this](const inventory::InventoryChange& change) {
        // The sum starts from the current progress, so counting goes on from the saved value.
        // Changes that arrive while disabled are dropped by SetProgress and not made up later.
        if (change.item.Id() == itemId_) SetProgress(Progress().Value() + AmountOf(change.item));
    }));
}

AdsWatchedCondition::AdsWatchedCondition(const std::shared_ptr<const QuestConditionConfig>& config,
                                         BigDouble savedProgress, rx::Observable<int32_t> adsWatchedCount)
    : FulfillableCondition(config, config->requiredAmount, savedProgress),
      adsWatchedCount_(std::move(adsWatchedCount)) {}

void AdsWatchedCondition::Initialize(rx::SubscriptionBag& bag) {
    // The first value is where counting starts.
    auto last = std::make_shared<std::optional<int32_t>>();
    // Counts of 7, 8 and 10 add nothing, 1 and 2. The baseline moves even when SetProgress ignores
    // the gain, so ads watched while disabled are not credited later. A falling count adds nothing
    // but becomes the new baseline.
    bag.Add(adsWatchedCount_.Subscribe([this, last](int32_t count) {
        if (*last && count > **last) SetProgress(Progress().Value() + BigDouble(count - **last));
        *last = count;
    }));
}

QuestConditionFactory::QuestConditionFactory(
    std::shared_ptr<const inventory::IReadOnlyInventoryItemCollection> inventory,
    rx::Observable<int32_t> adsWatchedCount)
    : inventory_(std::move(inventory)), adsWatchedCount_(std::move(adsWatchedCount)) {}

std::shared_ptr<FulfillableCondition> QuestConditionFactory::Create(
    std::shared_ptr<const IFulfillableConditionConfig> config, const BigDouble& savedProgress) {
    auto quest = std::dynamic_pointer_cast<const QuestConditionConfig>(config);
    if (const auto* pass = dynamic_cast<const battle_pass::BattlePassQuestConditionConfig*>(config.get())) {
        auto read = ReadQuestConditionKind(pass->kind);
        if (!read) {
            throw std::invalid_argument("No quest condition counts \"" + pass->kind + "\" for \"" + pass->description +
                                        "\"");
        }
        read->description = pass->description;
        read->requiredAmount = pass->requiredAmount;
        quest = std::make_shared<const QuestConditionConfig>(std::move(*read));
    }
    // quest is null here both for a null config and for a foreign type, hence the test of config
    // inside the message.
    if (!quest) {
        throw std::invalid_argument("No quest condition is made from \"" + (config ? config->Description() : "") +
                                    "\": it is no QuestConditionConfig");
    }
    switch (quest->kind) {
        case QuestConditionKind::CollectItem:
            return std::make_shared<ItemAmountCondition>(quest, savedProgress, inventory_,
                                                         ItemAmountCondition::Direction::Added);
        case QuestConditionKind::SpendItem:
            return std::make_shared<ItemAmountCondition>(quest, savedProgress, inventory_,
                                                         ItemAmountCondition::Direction::Removed);
        case QuestConditionKind::WatchAds:
            return std::make_shared<AdsWatchedCondition>(quest, savedProgress, adsWatchedCount_);
    }
    // Reached only when kind holds a value outside the enum.
    throw std::invalid_argument("Unknown quest condition kind for \"" + quest->Description() + "\"");
}

}  // namespace px::quests
