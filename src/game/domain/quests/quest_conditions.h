#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/rx/observable.h"
#include "game/domain/quests/fulfillable_condition.h"

namespace px::quests {

// What a quest of this game counts.
enum class QuestConditionKind {
    // Amounts of one item that reach the inventory, from any source.
    CollectItem,
    // Amounts of one item taken from the inventory, for any sink.
    SpendItem,
    // Rewarded ads watched to the end, whichever placement showed them.
    WatchAds,
};

struct QuestConditionConfig final : IFulfillableConditionConfig {
    std::string description;
    QuestConditionKind kind = QuestConditionKind::CollectItem;
    // The item counted by CollectItem and SpendItem.
    std::string itemId;
    BigDouble requiredAmount;

    const std::string& Description() const override { return description; }
};

// A condition kind as the sheets name it: "collect:" or "spend:" followed by the item id (CollectItem, SpendItem),
// or "watch_ads" (WatchAds). Nothing for any other text, an empty item id included.
std::optional<QuestConditionConfig> ReadQuestConditionKind(std::string_view kind);

// Adds up the amounts of one item that the inventory gains (or loses) while the condition is enabled. A unique
// item counts 1.
class ItemAmountCondition final : public FulfillableCondition {
public:
    enum class Direction { Added, Removed };

    ItemAmountCondition(const std::shared_ptr<const QuestConditionConfig>& config, BigDouble savedProgress,
                        std::shared_ptr<const inventory::IReadOnlyInventoryItemCollection> inventory,
                        Direction direction);

protected:
    void Initialize(rx::SubscriptionBag& bag) override;

private:
    std::string itemId_;
    std::shared_ptr<const inventory::IReadOnlyInventoryItemCollection> inventory_;
    Direction direction_;
};

// Counts the ads watched after it starts counting; those of the past do not count.
class AdsWatchedCondition final : public FulfillableCondition {
public:
    // The count delivers its current value when subscribed, then every change.
    AdsWatchedCondition(const std::shared_ptr<const QuestConditionConfig>& config, BigDouble savedProgress,
                        rx::Observable<int32_t> adsWatchedCount);

protected:
    void Initialize(rx::SubscriptionBag& bag) override;

private:
    rx::Observable<int32_t> adsWatchedCount_;
};

// Makes this game's conditions from their QuestConditionConfig, or from a battle pass quest's condition whose kind
// ReadQuestConditionKind knows. Throws std::invalid_argument for any other configuration.
class QuestConditionFactory final : public IFulfillableConditionFactory {
public:
    QuestConditionFactory(std::shared_ptr<const inventory::IReadOnlyInventoryItemCollection> inventory,
                          rx::Observable<int32_t> adsWatchedCount);

    std::shared_ptr<FulfillableCondition> Create(std::shared_ptr<const IFulfillableConditionConfig> config,
                                                 const BigDouble& savedProgress) override;

private:
    std::shared_ptr<const inventory::IReadOnlyInventoryItemCollection> inventory_;
    rx::Observable<int32_t> adsWatchedCount_;
};

}  // namespace px::quests
