/*
 * Runs a board on one piece of state, the list of claimed slots: its count gives the spin number,
 * the next price and, with the inventory and the start condition, the notification. TrySpin draws
 * a slot, takes the price, awaits the caller's animation and then claims the slot, which updates
 * the rest through the count subscription. Clearing the list on a restart takes the same path back
 * to the first price.
 */
#include "game/domain/lucky_draw/lucky_draw_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::lucky_draw {

LuckyDrawController::LuckyDrawController(LuckyDrawConfig config,
                                         const std::shared_ptr<LuckyDrawControllerReactiveAsset>& activeBoard,
                                         const std::vector<int32_t>& claimedSlots,
                                         std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                         std::shared_ptr<const rx::ReadOnlyProperty<bool>> isStartableCondition,
                                         std::shared_ptr<scene_management::ISceneLoader> sceneLoader)
    : config_(std::move(config)),
      activeBoard_(activeBoard),
      inventory_(std::move(inventory)),
      isStartableCondition_(std::move(isStartableCondition)),
      sceneLoader_(std::move(sceneLoader)),
      claimedSlots_(claimedSlots) {
    auto costAt = [this](size_t spins) {
        // No price list means free spins. With prices 10, 20 and 50, zero claims cost 10, one
        // costs 20, and two or more cost 50.
        if (config_.costPerSpin.empty()) return inventory::SerializableInventoryItemCollection();
        return config_.costPerSpin[std::min(spins, config_.costPerSpin.size() - 1)];
    };
    // Saved claims are in the list before the subscription below exists, so the starting count and
    // price are set here.
    spinsSinceEventStart_.Set(static_cast<int32_t>(claimedSlots_.Count()));
    nextSpinCost_.Set(costAt(claimedSlots_.Count()));
    subscriptions_.Add(claimedSlots_.ObserveCountChanged().Subscribe([this, costAt](size_t count) {
        spinsSinceEventStart_.Set(static_cast<int32_t>(count));
        // The price must change before the notification is updated, since that check reads it.
        nextSpinCost_.Set(costAt(count));
        UpdateNotification();
    }));
    subscriptions_.Add(inventory_->GetStackableItemAmount<int32_t>("hard-currency").Subscribe([this](int32_t) {
        UpdateNotification();
    }));
    subscriptions_.Add(isStartableCondition_->Subscribe([this](bool) { UpdateNotification(); }));
}

void LuckyDrawController::UpdateNotification() {
    isNotificationActive_.Set(isStartableCondition_->Value() && claimedSlots_.Count() < config_.items.size() &&
                              inventory_->CanAfford(nextSpinCost_.Value().Items()));
}

void LuckyDrawController::OpenEvent() {
    // The board is published before its scene loads, so the scene can find it. shared_from_this
    // needs the controller to be owned by a shared_ptr.
    if (auto slot = activeBoard_.lock()) slot->SetValue(shared_from_this());
    if (sceneLoader_) sceneLoader_->Load();
}

std::optional<int32_t> LuckyDrawController::ChooseSlot(float roll01) const {
    float total = 0;
    for (size_t slot = 0; slot < config_.items.size(); ++slot) {
        if (!claimedSlots_.Contains(static_cast<int32_t>(slot))) total += config_.items[slot].weight;
    }
    // Written as a negation so that a NaN total also yields no slot.
    if (!(total > 0)) return std::nullopt;
    float roll = roll01 * total;
    // The largest random values round to 1.0F as a float, which would put the roll on the total
    // and past every slot.
    if (roll >= total) roll = std::nextafter(total, 0.0F);
    float sum = 0;
    for (size_t slot = 0; slot < config_.items.size(); ++slot) {
        if (claimedSlots_.Contains(static_cast<int32_t>(slot))) continue;
        sum += config_.items[slot].weight;
        // Unclaimed weights 1, 0 and 3 total 4: a roll01 of 0.2 gives 0.8 and slot 0, while 0.25
        // gives exactly 1 and slot 2. The strict comparison keeps weight 0 from being drawn.
        if (sum > roll) return static_cast<int32_t>(slot);
    }
    return std::nullopt;
}

tasks::Task<bool> LuckyDrawController::TrySpin(SpinAction spinAction) {
    const inventory::SerializableInventoryItemCollection cost = nextSpinCost_.Value();
    std::optional<inventory::InventoryItem> price;
    if (!cost.Items().empty()) {
        const inventory::InventoryItem& first = cost.Items().front();
        if (first.AsStack<int32_t>()) {
            price = first;
        } else if (const auto* floats = first.AsStack<float>()) {
            const float amount = std::trunc(floats->Amount());
            // A float price is cut to whole units, so 12.9 costs 12. The range check comes first
            // because converting NaN or a too large float to int32_t is undefined.
            const int32_t whole = std::isfinite(amount) && std::abs(amount) < 2.1e9F
                                      ? static_cast<int32_t>(amount)
                                      : std::numeric_limits<int32_t>::min();
            price = inventory::InventoryItem(inventory::StackableInventoryItem<int32_t>(first.Id(), whole));
        } else {
            throw std::logic_error("Unsupported item type.");
        }
    }
    // The slot is chosen before anything is paid, so that a board with nothing left to draw costs nothing.
    const uint32_t bits = CurrentRandom().NextUInt32();
    const std::optional<int32_t> slot = ChooseSlot(static_cast<float>(bits / 4294967296.0));
    if (!slot) co_return false;
    if (price && !inventory_->TryRemove(*price, config_.id)) co_return false;
    // During this wait the price is paid but the slot is still unclaimed, so an overlapping spin
    // could draw it again. An empty action skips the wait.
    if (spinAction) co_await spinAction(*slot);
    ClaimSlot(*slot);
    co_return true;
}

void LuckyDrawController::ClaimSlot(int32_t slot) {
    // Rewards are computed while the slot is still unclaimed, so the pipeline sees isClaimed as
    // false for the grant.
    const std::vector<inventory::InventoryItem> rewards = GetRewardsForSlot(slot);
    onSlotClaimed_.OnNext(slot);
    inventory_->Add(rewards);
    // Comes last because it moves the count, and with it the next price and the notification.
    claimedSlots_.Add(slot);
}

std::vector<inventory::InventoryItem> LuckyDrawController::GetRewardsForSlot(int32_t slot) {
    std::vector<inventory::InventoryItem> rewards;
    const bool claimed = claimedSlots_.Contains(slot);
    // A slot outside the board, negative ones included, throws std::out_of_range from at().
    for (const inventory::InventoryItem& reward : config_.items.at(static_cast<size_t>(slot)).rewards.Items()) {
        rewards.push_back(pipeline_.Process(LuckyDrawProcessingReward{.item = reward, .isClaimed = claimed}).item);
    }
    return rewards;
}

}  // namespace px::lucky_draw
