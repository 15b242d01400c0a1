/*
 * Keeps the running state of one battle pass and pays out its rewards. Progress, claimed items,
 * unlocked tracks and the repeatable count are the source state; reached level and the claimable
 * flags are derived from them through subscriptions set up in the constructor. A claim checks its
 * flag, pays the inventory, then records itself, and that record switches the flag off again.
 * Enabling publishes the pass as the active one and starts its quests, while a restart empties the
 * source state and then tells its listeners.
 */
#include "game/domain/battle_pass/battle_pass_controller.h"

#include <stdexcept>
#include <utility>

#include "core/math/saturating_int.h"
#include "game/domain/battle_pass/battle_pass_quest.h"

namespace px::battle_pass {

BattlePassController::BattlePassController(BattlePassConfig config,
                                           std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                           const std::vector<ClaimedItem>& claimedItems,
                                           const std::vector<int32_t>& unlockedTracks, int32_t progress,
                                           int32_t repeatableRewardsClaimedCount,
                                           const std::shared_ptr<BattlePassControllerReactiveAsset>& activeBattlePass,
                                           std::vector<std::shared_ptr<IBattlePassQuestController>> quests)
    : config_(std::move(config)),
      inventory_(std::move(inventory)),
      activeBattlePass_(activeBattlePass),
      quests_(std::move(quests)),
      claimedItems_(claimedItems),
      progress_(progress),
      unlockedTracks_(unlockedTracks),
      repeatableRewardsClaimedCount_(repeatableRewardsClaimedCount) {
    // Must come before the flags are computed, since IsClaimableNow reads the unlocked tracks.
    UnlockEveryTrack();
    reachedLevel_.Set(LevelFor(progress_.Value()));
    canClaimRepeatableReward_.Set(repeatableRewardsClaimedCount_.Value() < RepeatableRewardsEarned());
    UpdateAnyLevelClaimable();
    // Combines the two flags set just above, so it has to run after them.
    UpdateAnyRewardClaimable();

    auto updateClaimables = [this] {
        // Refreshes just the rewards that GetIsClaimable has been asked about; the others have no
        // entry yet and are computed on first request.
        for (auto& [item, claimable] : isClaimable_) claimable->Set(IsClaimableNow(item));
    };
    // The callbacks capture this. The bag that holds them is the last member declared, so it is
    // destroyed first, while the properties they touch still exist.
    subscriptions_ += claimedItems_.ObserveCountChanged().Subscribe([this, updateClaimables](size_t) {
        updateClaimables();
        UpdateAnyLevelClaimable();
    });
    subscriptions_ += unlockedTracks_.ObserveCountChanged().Subscribe([this, updateClaimables](size_t) {
        updateClaimables();
        UpdateAnyLevelClaimable();
    });
    // anyLevelClaimable_ is not refreshed here: it follows through the reachedLevel_ subscription
    // below, as points within one level open no new level reward.
    subscriptions_ += progress_.Subscribe([this, updateClaimables](int32_t value) {
        reachedLevel_.Set(LevelFor(value));
        canClaimRepeatableReward_.Set(repeatableRewardsClaimedCount_.Value() < RepeatableRewardsEarned());
        updateClaimables();
    });
    subscriptions_ += repeatableRewardsClaimedCount_.Subscribe(
        [this](int32_t count) { canClaimRepeatableReward_.Set(count < RepeatableRewardsEarned()); });
    subscriptions_ += reachedLevel_.Subscribe([this](int32_t) { UpdateAnyLevelClaimable(); });
    subscriptions_ += anyLevelClaimable_.Subscribe([this](bool) { UpdateAnyRewardClaimable(); });
    subscriptions_ += canClaimRepeatableReward_.Subscribe([this](bool) { UpdateAnyRewardClaimable(); });
}

// Counts the requirements met, less one for level 0. With 0, 100, 250 and 120 points two are met,
// giving level 1. The count equals an index because the requirements rise strictly. Progress below
// the first entry, or an empty list, gives -1.
int32_t BattlePassController::LevelFor(int32_t progress) const {
    int32_t reached = 0;
    for (int32_t required : config_.requiredProgressPerLevel) {
        if (progress >= required) ++reached;
    }
    return reached - 1;
}

int32_t BattlePassController::RepeatableRewardsEarned() const {
    if (config_.repeatableRewardsRequiredProgress == 0 || config_.requiredProgressPerLevel.empty()) return 0;
    // With a last level at 250, a step of 50 and 370 points, 120 / 50 gives 2 rewards. The
    // subtraction is done in 64 bits so that it cannot overflow. Before the last level a positive
    // step gives zero or less, which no claimed count of zero or more is below.
    const int64_t beyond = int64_t{progress_.Value()} - config_.requiredProgressPerLevel.back();
    return static_cast<int32_t>(beyond / config_.repeatableRewardsRequiredProgress);
}

bool BattlePassController::IsClaimableNow(const ClaimedItem& item) const {
    // The index comes from the caller or a saved claim key, so it is checked before it is used on
    // the requirements below.
    if (item.levelIndex < 0 || static_cast<size_t>(item.levelIndex) >= config_.requiredProgressPerLevel.size()) {
        return false;
    }
    return !claimedItems_.Contains(item) &&
           progress_.Value() >= config_.requiredProgressPerLevel[static_cast<size_t>(item.levelIndex)] &&
           unlockedTracks_.Contains(item.trackIndex);
}

void BattlePassController::UnlockEveryTrack() {
    for (int32_t track = 0; track < static_cast<int32_t>(config_.tracks.size()); ++track) {
        // Tracks restored from the save are already listed; skipping them avoids duplicates.
        if (!unlockedTracks_.Contains(track)) unlockedTracks_.Add(track);
    }
}

void BattlePassController::UpdateAnyLevelClaimable() {
    bool any = false;
    for (int32_t track = 0; track < static_cast<int32_t>(config_.tracks.size()) && !any; ++track) {
        const auto levels = static_cast<int32_t>(config_.tracks[static_cast<size_t>(track)].rewardsPerLevel.size());
        // Starts at 1 because level 0 needs 0 points and pays nothing: counted here, it would
        // light the flag on a fresh pass.
        for (int32_t level = 1; level < levels && !any; ++level) {
            any = IsClaimableNow({.trackIndex = track, .levelIndex = level});
        }
    }
    anyLevelClaimable_.Set(any);
}

void BattlePassController::UpdateAnyRewardClaimable() {
    isAnyRewardClaimable_.Set(anyLevelClaimable_.Value() || canClaimRepeatableReward_.Value());
}

const rx::ReadOnlyProperty<bool>& BattlePassController::GetIsClaimable(const ClaimedItem& item) {
    auto found = isClaimable_.find(item);
    if (found == isClaimable_.end()) {
        // Each property lives on the heap behind its own pointer and no entry is erased, so the
        // returned reference holds while the map grows.
        found = isClaimable_.emplace(item, std::make_unique<rx::Property<bool>>(IsClaimableNow(item))).first;
    }
    return *found->second;
}

std::vector<inventory::InventoryItem> BattlePassController::ClaimReward(const ClaimedItem& item) {
    if (!GetIsClaimable(item).Value()) throw std::runtime_error("Level is not claimable");
    const auto rewards = config_.Rewards(item.trackIndex, item.levelIndex);
    // Copied out because the span points into config_, while the caller receives items of its own.
    std::vector<inventory::InventoryItem> items(rewards.begin(), rewards.end());
    inventory_->Add(items, InventoryFaucetName);
    // Adding the claim triggers the count subscription, which turns this reward's flag off and so
    // blocks a second claim.
    claimedItems_.Add(item);
    return items;
}

void BattlePassController::ClaimRepeatableReward() {
    if (!canClaimRepeatableReward_.Value()) throw std::runtime_error("Cannot claim repeatable reward");
    inventory_->Add(config_.repeatableRewards.Items(), InventoryFaucetName);
    // The new count re-evaluates the flag: with 2 earned and 1 claimed before, it becomes 2 < 2,
    // false. Several earned rewards take one call each.
    repeatableRewardsClaimedCount_.Set(math::SaturatingAdd(repeatableRewardsClaimedCount_.Value(), 1));
}

void BattlePassController::OnEventEnable() {
    // shared_from_this needs the pass to be owned by a shared_ptr. If the slot is gone, the quests
    // are still enabled.
    if (const auto slot = activeBattlePass_.lock()) slot->SetValue(shared_from_this());
    for (const auto& quest : quests_) quest->SetIsEnabled(true);
}

// The active slot is left as it is, so this pass stays there until another value is set.
void BattlePassController::OnEventDisable() {
    for (const auto& quest : quests_) quest->SetIsEnabled(false);
}

// Subscribers run after the individual changes and may see a half-cleared pass; onReset_ fires
// last, when the state is complete. The restart count is raised before it, so a listener reads the
// new number.
void BattlePassController::OnEventRestarted() {
    claimedItems_.Clear();
    progress_.Set(0);
    repeatableRewardsClaimedCount_.Set(0);
    unlockedTracks_.Clear();
    for (int32_t track = 0; track < static_cast<int32_t>(config_.tracks.size()); ++track) unlockedTracks_.Add(track);
    ++restartCount_;
    onReset_.OnNext();
}

}  // namespace px::battle_pass
