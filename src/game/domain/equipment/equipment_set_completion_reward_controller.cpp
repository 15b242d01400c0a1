/*
 * Tracks which equipment sets are fully unlocked and pays the set rewards and the all-sets reward
 * into the inventory, refusing a second claim. Completion is derived from the items' unlocked
 * flags; only the claim flags are restored from saved values. An unlock updates its set directly,
 * while the all-sets flag follows through a signal sampled once a frame.
 */
#include "game/domain/equipment/equipment_set_completion_reward_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/rx/frame_streams.h"

namespace px::equipment {

EquipmentSetCompletionRewardController::EquipmentSetCompletionRewardController(
    std::shared_ptr<inventory::IInventoryItemCollection> inventory,
    const std::shared_ptr<const EquipmentById>& equipment, std::shared_ptr<const EquipmentSetConfigsById> sets,
    inventory::SerializableInventoryItemCollection allSetCompletionReward,
    const std::map<std::string, bool>& claimedSets, bool claimedAllSets)
    : inventory_(std::move(inventory)),
      sets_(std::move(sets)),
      allSetCompletionReward_(std::move(allSetCompletionReward)),
      hasClaimedAll_(claimedAllSets) {
    for (const auto& [setId, set] : *sets_) {
        auto state = std::make_unique<SetState>();
        std::vector<EquipmentPtr> items;
        for (const auto& [id, item] : *equipment) {
            if (item->Config().setId == setId) items.push_back(item);
        }
        SetState* const target = state.get();
        // Copies the list of shared pointers, and holds the state by a raw pointer that stays
        // valid when the unique_ptr moves into states_.
        const auto update = [target, items] {
            target->completed.Set(
                std::ranges::all_of(items, [](const EquipmentPtr& item) { return item->IsUnlocked().Value(); }));
        };
        // Needed for a set without items: no subscription below would run it, and all_of over
        // nothing makes such a set complete.
        update();
        for (const EquipmentPtr& item : items) {
            target->sources += item->IsUnlocked().Subscribe([update](bool) { update(); });
        }
        const auto claimed = claimedSets.find(setId);
        // A set absent from the saved claims counts as unclaimed. Claim and completion are
        // independent: if the configuration adds a locked item to a claimed set, completed is
        // false and claimed stays true.
        target->claimed.Set(claimed != claimedSets.end() && claimed->second);
        subscriptions_ += target->completed.AsObservable().Subscribe([this](bool) { setChanged_.OnNext(); });
        states_.emplace(setId, std::move(state));
    }
    // Set directly so the flag is right before the first frame; later, several sets changing in
    // one frame cause a single recomputation.
    hasCompletedAll_.Set(AllCompleted());
    subscriptions_ += setChanged_.AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this](const rx::Unit&) {
        hasCompletedAll_.Set(AllCompleted());
    });
}

void EquipmentSetCompletionRewardController::ClaimReward(std::string_view setId) {
    const auto state = states_.find(std::string(setId));
    if (state == states_.end()) throw std::out_of_range("No equipment set " + std::string(setId));
    if (state->second->claimed.Value()) throw std::logic_error("Rewards already claimed!");
    inventory_->Add(sets_->At(std::string(setId))->setUnlockReward.Items(), SetCompletionSource);
    // Comes after Add, so if Add throws, the reward stays marked as unclaimed.
    state->second->claimed.Set(true);
}

const rx::ReadOnlyProperty<bool>& EquipmentSetCompletionRewardController::GetHasCompletedSet(
    std::string_view setId) const {
    return State(setId).completed;
}

const rx::ReadOnlyProperty<bool>& EquipmentSetCompletionRewardController::GetHasClaimedRewardForSet(
    std::string_view setId) const {
    return State(setId).claimed;
}

void EquipmentSetCompletionRewardController::ClaimAllSetCompletionReward() {
    if (hasClaimedAll_.Value()) throw std::logic_error("All set completion rewards already claimed!");
    // The flag is refreshed by the frame sampling, so a claim made after the last unlock but
    // before that update still throws.
    if (!hasCompletedAll_.Value()) throw std::logic_error("Not all sets are completed yet!");
    inventory_->Add(allSetCompletionReward_.Items(), AllSetCompletionSource);
    hasClaimedAll_.Set(true);
}

const EquipmentSetCompletionRewardController::SetState& EquipmentSetCompletionRewardController::State(
    std::string_view setId) const {
    const auto state = states_.find(std::string(setId));
    if (state == states_.end()) {
        throw std::invalid_argument("No equipment set config found for id " + std::string(setId));
    }
    return *state->second;
}

bool EquipmentSetCompletionRewardController::AllCompleted() const {
    // With no sets configured this is true.
    return std::ranges::all_of(states_, [](const auto& entry) { return entry.second->completed.Value(); });
}

}  // namespace px::equipment
