#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/math/saturating_int.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "game/domain/battle_pass/battle_pass_config.h"
#include "game/domain/battle_pass/battle_pass_save_data.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"

namespace px::battle_pass {

class IBattlePassQuestController;

struct ClaimedItemHash {
    size_t operator()(const ClaimedItem& item) const {
        return std::hash<int32_t>()(item.trackIndex) ^ std::hash<int32_t>()(item.levelIndex);
    }
};

// One battle pass: progress points of the current cycle, the level they reach, the level rewards claimed per
// track and the repeatable rewards claimed beyond the last level. Its schedule opens and closes it; a new cycle
// clears everything. Claims stay possible while the window is closed: the screens hide the pass then.
class IBattlePassController : public live_ops_events::ILiveOpsEventController {
public:
    virtual const BattlePassConfig& Config() const = 0;
    virtual std::span<const std::shared_ptr<IBattlePassQuestController>> Quests() const = 0;
    virtual const rx::ReactiveList<int32_t>& UnlockedTracks() const = 0;
    // In claim order.
    virtual const rx::ReactiveList<ClaimedItem>& ClaimedItems() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& Progress() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& ReachedLevel() const = 0;
    // Some level reward from level 1 up, or a repeatable reward, can be claimed.
    virtual const rx::ReadOnlyProperty<bool>& IsAnyRewardClaimable() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& RepeatableRewardsClaimedCount() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanClaimRepeatableReward() const = 0;
    // Restarts since the pass was built: those that came before a listener subscribed are still to be followed.
    virtual int32_t RestartCount() const = 0;

    virtual void AddProgress(int32_t points) = 0;
    // Pays the reward into the inventory with the tag "battle_pass" and returns its items. Throws
    // std::runtime_error "Level is not claimable", changing nothing, unless GetIsClaimable holds.
    virtual std::vector<inventory::InventoryItem> ClaimReward(const ClaimedItem& item) = 0;
    std::vector<inventory::InventoryItem> ClaimReward(int32_t trackIndex, int32_t levelIndex) {
        return ClaimReward(ClaimedItem{.trackIndex = trackIndex, .levelIndex = levelIndex});
    }
    // Not claimed, its level reached and its track unlocked. The same reward always gives the same observable.
    virtual const rx::ReadOnlyProperty<bool>& GetIsClaimable(const ClaimedItem& item) = 0;
    const rx::ReadOnlyProperty<bool>& GetIsClaimable(int32_t trackIndex, int32_t levelIndex) {
        return GetIsClaimable(ClaimedItem{.trackIndex = trackIndex, .levelIndex = levelIndex});
    }
    // Fires at the end of each restart.
    virtual rx::Observable<rx::Unit> OnReset() const = 0;
    // Throws std::runtime_error "Cannot claim repeatable reward", changing nothing, unless CanClaimRepeatableReward.
    virtual void ClaimRepeatableReward() = 0;
};

// The pass whose window opened last; the screens and the quest-reset handlers read it.
using BattlePassControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IBattlePassController>>;

class BattlePassController final : public IBattlePassController,
                                   public std::enable_shared_from_this<BattlePassController> {
public:
    static constexpr const char* InventoryFaucetName = "battle_pass";

    // The saved lists are copied; every configured track is unlocked.
    BattlePassController(BattlePassConfig config, std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                         const std::vector<ClaimedItem>& claimedItems, const std::vector<int32_t>& unlockedTracks,
                         int32_t progress, int32_t repeatableRewardsClaimedCount,
                         const std::shared_ptr<BattlePassControllerReactiveAsset>& activeBattlePass,
                         std::vector<std::shared_ptr<IBattlePassQuestController>> quests);
    BattlePassController(const BattlePassController&) = delete;
    BattlePassController& operator=(const BattlePassController&) = delete;

    const rx::ReadOnlyProperty<bool>& IsNotificationActive() const override { return isNotificationActive_; }
    bool ShowInDefaultEventsUI() const override { return false; }
    const std::string& Title() const override { return config_.title; }
    const std::string& Icon() const override { return config_.icon; }
    void OnEventEnable() override;
    void OnEventRestarted() override;
    void OnEventDisable() override;
    // The screens open the pass's page themselves.
    void OpenEvent() override {}

    const BattlePassConfig& Config() const override { return config_; }
    std::span<const std::shared_ptr<IBattlePassQuestController>> Quests() const override { return quests_; }
    const rx::ReactiveList<int32_t>& UnlockedTracks() const override { return unlockedTracks_; }
    const rx::ReactiveList<ClaimedItem>& ClaimedItems() const override { return claimedItems_; }
    const rx::ReadOnlyProperty<int32_t>& Progress() const override { return progress_; }
    const rx::ReadOnlyProperty<int32_t>& ReachedLevel() const override { return reachedLevel_; }
    const rx::ReadOnlyProperty<bool>& IsAnyRewardClaimable() const override { return isAnyRewardClaimable_; }
    const rx::ReadOnlyProperty<int32_t>& RepeatableRewardsClaimedCount() const override {
        return repeatableRewardsClaimedCount_;
    }
    const rx::ReadOnlyProperty<bool>& CanClaimRepeatableReward() const override { return canClaimRepeatableReward_; }
    int32_t RestartCount() const override { return restartCount_; }

    void AddProgress(int32_t points) override { progress_.Set(math::SaturatingAdd(progress_.Value(), points)); }
    std::vector<inventory::InventoryItem> ClaimReward(const ClaimedItem& item) override;
    using IBattlePassController::ClaimReward;
    const rx::ReadOnlyProperty<bool>& GetIsClaimable(const ClaimedItem& item) override;
    using IBattlePassController::GetIsClaimable;
    rx::Observable<rx::Unit> OnReset() const override { return onReset_.AsObservable(); }
    void ClaimRepeatableReward() override;

private:
    bool IsClaimableNow(const ClaimedItem& item) const;
    int32_t LevelFor(int32_t progress) const;
    // Repeatable rewards earned so far; 0 when no points are required per reward.
    int32_t RepeatableRewardsEarned() const;
    void UnlockEveryTrack();
    void UpdateAnyLevelClaimable();
    void UpdateAnyRewardClaimable();

    BattlePassConfig config_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    // Weak: the slot holds this pass once its window opens.
    std::weak_ptr<BattlePassControllerReactiveAsset> activeBattlePass_;
    std::vector<std::shared_ptr<IBattlePassQuestController>> quests_;
    rx::ReactiveList<ClaimedItem> claimedItems_;
    rx::Property<int32_t> progress_;
    rx::ReactiveList<int32_t> unlockedTracks_;
    rx::Property<int32_t> repeatableRewardsClaimedCount_;
    rx::Subject<rx::Unit> onReset_;
    rx::Property<int32_t> reachedLevel_;
    rx::Property<bool> canClaimRepeatableReward_{false};
    rx::Property<bool> anyLevelClaimable_{false};
    rx::Property<bool> isAnyRewardClaimable_{false};
    rx::Property<bool> isNotificationActive_{false};
    // One entry per reward ever asked for, kept for the pass's life: rows ask at every redraw.
    std::unordered_map<ClaimedItem, std::unique_ptr<rx::Property<bool>>, ClaimedItemHash> isClaimable_;
    int32_t restartCount_ = 0;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::battle_pass
