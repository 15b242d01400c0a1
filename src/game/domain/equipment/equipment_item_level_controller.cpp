/*
 * Answers whether equipment can be levelled up and carries out the paid level-up. Each item has
 * one watch that recomputes its flag when the item's level or the stock of a cost item changes.
 * Set watches are built on the item watches, and the overall flag is recomputed from them at most
 * once a frame. The constructor creates the watches of all items, so the overall flag sees them
 * from the start.
 */
#include "game/domain/equipment/equipment_item_level_controller.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "core/rx/frame_streams.h"

namespace px::equipment {

namespace {

// Every item named in the cost of any level, once, in the order first met.
std::vector<inventory::InventoryItem> CostItemsOfEveryLevel(const EquipmentConfig& config) {
    std::vector<inventory::InventoryItem> items;
    std::unordered_set<std::string> seen;
    for (const EquipmentConfig::Level& level : config.levels) {
        for (const inventory::InventoryItem& item : level.levelUpCost.Items()) {
            // The key joins the variant's index with the id, so two kinds of item that share an id
            // are both kept, while one item named in levels 1, 2 and 3 is kept once.
            if (seen.insert(std::to_string(item.Value().index()) + ":" + item.Id()).second) items.push_back(item);
        }
    }
    return items;
}

}  // namespace

EquipmentItemLevelController::EquipmentItemLevelController(
    std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::shared_ptr<const EquipmentById> equipment,
    const std::shared_ptr<const EquipmentSetConfigsById>& sets)
    : inventory_(std::move(inventory)), equipment_(std::move(equipment)) {
    std::vector<std::shared_ptr<const EquipmentSetConfig>> ordered;
    for (const auto& [id, set] : *sets) ordered.push_back(set);
    // Ties keep the configuration's order.
    for (size_t i = 1; i < ordered.size(); ++i) {
        // An insertion sort: sort indexes 30, 10, 20 become 10, 30, 20 and then 10, 20, 30.
        for (size_t j = i; j > 0 && ordered[j]->sortIndex < ordered[j - 1]->sortIndex; --j) {
            std::swap(ordered[j], ordered[j - 1]);
        }
    }
    for (const auto& set : ordered) {
        std::vector<EquipmentPtr> items;
        for (const auto& [id, item] : *equipment_) {
            if (item->Config().setId == set->id) items.push_back(item);
        }
        // A set without items still gets an entry, so asking about it yields false, while an id
        // with no entry throws.
        bySetId_.TryAdd(set->id, std::move(items));
    }

    for (const auto& [id, item] : *equipment_) {
        subscriptions_ += CanLevelUp(*item).AsObservable().Subscribe([this](bool) { anyChanged_.OnNext(); });
    }
    canLevelUpAny_.Set(ComputeAny());
    subscriptions_ += anyChanged_.AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this](const rx::Unit&) {
        canLevelUpAny_.Set(ComputeAny());
    });
}

bool EquipmentItemLevelController::TryLevelUp(IEquipmentController& item) {
    const int32_t level = item.Level().Value();
    // Tested before paying, so that an item at its top costs nothing and level + 1 below is a
    // valid index.
    if (level >= item.Config().MaxLevel()) {
        throw std::logic_error(fmt::format("Cannot level up equipment {} because it is already at max level {}",
                                           item.Config().id, item.Config().MaxLevel()));
    }
    if (!inventory_->TryRemove(item.Config().levels.at(static_cast<size_t>(level) + 1).levelUpCost.Items())) {
        return false;
    }
    item.LevelUp();
    return true;
}

const rx::ReadOnlyProperty<bool>& EquipmentItemLevelController::CanLevelUp(const IEquipmentController& item) {
    // Watches are shared by item id and held through unique_ptr, so the returned reference stays
    // valid as the map grows. The callbacks keep a reference to the item, which must therefore
    // outlive the watch.
    auto& watch = byItem_[item.Config().id];
    if (watch) return watch->value;
    watch = std::make_unique<Watch>();
    Watch* const target = watch.get();
    const auto update = [this, target, &item] { target->value.Set(ComputeCanLevelUp(item)); };
    update();
    target->sources += item.Level().Subscribe([update](int32_t) { update(); });
    // Covers the costs of all levels, so the subscriptions need no rebuilding after a level-up; a
    // change to an item that only a later level needs just recomputes the same answer.
    for (const inventory::InventoryItem& cost : CostItemsOfEveryLevel(item.Config())) {
        std::visit(
            [&]<typename Item>(const Item&) {
                if constexpr (std::same_as<Item, inventory::SimpleInventoryItem>) {
                    target->sources +=
                        inventory_->ContainsAsReactiveProperty(cost.Id()).Subscribe([update](bool) { update(); });
                } else {
                    using T = std::remove_cvref_t<decltype(std::declval<Item>().Amount())>;
                    target->sources +=
                        inventory_->GetStackableItemAmount<T>(cost.Id()).Subscribe([update](const T&) { update(); });
                }
            },
            cost.Value());
    }
    return target->value;
}

const rx::ReadOnlyProperty<bool>& EquipmentItemLevelController::CanLevelUpAnyEquipmentInSet(std::string_view setId) {
    // The pointer can be kept by the callback below because bySetId_ is filled only in the
    // constructor.
    const std::vector<EquipmentPtr>* items = bySetId_.Find(std::string(setId));
    if (items == nullptr) throw std::invalid_argument("No equipment found for set id " + std::string(setId));
    auto& watch = bySet_[std::string(setId)];
    if (watch) return watch->value;
    watch = std::make_unique<Watch>();
    Watch* const target = watch.get();
    const auto update = [this, target, items] {
        target->value.Set(
            std::ranges::any_of(*items, [this](const EquipmentPtr& item) { return CanLevelUp(*item).Value(); }));
    };
    update();
    for (const EquipmentPtr& item : *items) {
        target->sources += CanLevelUp(*item).Subscribe([update](bool) { update(); });
    }
    return target->value;
}

// At level 0 this looks at levels[1], the crafting cost; at level 2, at levels[3]. At the top
// there is no next row, so the answer is false.
bool EquipmentItemLevelController::ComputeCanLevelUp(const IEquipmentController& item) const {
    const int32_t level = item.Level().Value();
    if (level >= item.Config().MaxLevel()) return false;
    return inventory_->CanAfford(item.Config().levels.at(static_cast<size_t>(level) + 1).levelUpCost.Items());
}

bool EquipmentItemLevelController::ComputeAny() const {
    return std::ranges::any_of(*equipment_, [this](const auto& entry) {
        const auto found = byItem_.find(entry.second->Config().id);
        return found != byItem_.end() && found->second->value.Value();
    });
}

}  // namespace px::equipment
