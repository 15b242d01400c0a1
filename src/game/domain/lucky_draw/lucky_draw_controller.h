#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "core/rx/property.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"
#include "game/domain/lucky_draw/lucky_draw_config.h"

namespace px::lucky_draw {

// What a board's reward pipeline sees of one reward: the item, and whether its slot is claimed.
struct LuckyDrawProcessingReward {
    inventory::InventoryItem item;
    bool isClaimed = false;
};

// A board of weighted slots: each spin pays the next price of the cycle, draws one unclaimed slot, lets the
// caller animate it, then grants its rewards and marks it claimed. A new restart cycle clears the claims.
class ILuckyDrawController : public live_ops_events::ILiveOpsEventController {
public:
    // Takes the chosen slot and returns when its animation has played.
    using SpinAction = std::function<tasks::Task<>(int32_t)>;

    virtual const LuckyDrawConfig& Config() const = 0;
    // False, with nothing paid, when no unclaimed slot can be drawn or the price cannot be paid; true once the
    // chosen slot is claimed. Throws std::logic_error "Unsupported item type." for a price whose first item is no
    // int or float stack. One spin at a time: the caller does not overlap them.
    virtual tasks::Task<bool> TrySpin(SpinAction spinAction) = 0;
    virtual const rx::ReadOnlyProperty<inventory::SerializableInventoryItemCollection>& NextSpinCost() const = 0;
    // In claim order.
    virtual const rx::ReactiveList<int32_t>& ClaimedSlots() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& SpinsSinceEventStart() const = 0;
    // Each claimed slot, before its rewards are added and before it counts as claimed.
    virtual rx::Observable<int32_t> OnSlotClaimed() const = 0;
    virtual processing_pipelines::IProcessingPipeline<LuckyDrawProcessingReward>& RewardsProcessingPipeline() = 0;
    // The slot's rewards through the pipeline, as they are now; OnRewardsChanged tells when they may differ.
    virtual std::vector<inventory::InventoryItem> GetRewardsForSlot(int32_t slot) = 0;
    virtual rx::Observable<rx::Unit> OnRewardsChanged() const = 0;
    virtual Rarity GetRarityForSlot(int32_t slot) const = 0;
};

using LuckyDrawControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<ILuckyDrawController>>;

class LuckyDrawController final : public ILuckyDrawController,
                                  public std::enable_shared_from_this<LuckyDrawController> {
public:
    // The saved slots are copied.
    LuckyDrawController(LuckyDrawConfig config, const std::shared_ptr<LuckyDrawControllerReactiveAsset>& activeBoard,
                        const std::vector<int32_t>& claimedSlots,
                        std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                        std::shared_ptr<const rx::ReadOnlyProperty<bool>> isStartableCondition,
                        std::shared_ptr<scene_management::ISceneLoader> sceneLoader);
    LuckyDrawController(const LuckyDrawController&) = delete;
    LuckyDrawController& operator=(const LuckyDrawController&) = delete;

    // True while the board can start, has unclaimed slots and the next price is affordable.
    const rx::ReadOnlyProperty<bool>& IsNotificationActive() const override { return isNotificationActive_; }
    bool ShowInDefaultEventsUI() const override { return true; }
    const std::string& Title() const override { return config_.title; }
    const std::string& Icon() const override { return config_.icon; }
    void OnEventEnable() override {}
    void OnEventRestarted() override { claimedSlots_.Clear(); }
    void OnEventDisable() override {}
    void OpenEvent() override;

    const LuckyDrawConfig& Config() const override { return config_; }
    tasks::Task<bool> TrySpin(SpinAction spinAction) override;
    const rx::ReadOnlyProperty<inventory::SerializableInventoryItemCollection>& NextSpinCost() const override {
        return nextSpinCost_;
    }
    const rx::ReactiveList<int32_t>& ClaimedSlots() const override { return claimedSlots_; }
    const rx::ReadOnlyProperty<int32_t>& SpinsSinceEventStart() const override { return spinsSinceEventStart_; }
    rx::Observable<int32_t> OnSlotClaimed() const override { return onSlotClaimed_.AsObservable(); }
    processing_pipelines::IProcessingPipeline<LuckyDrawProcessingReward>& RewardsProcessingPipeline() override {
        return pipeline_;
    }
    std::vector<inventory::InventoryItem> GetRewardsForSlot(int32_t slot) override;
    rx::Observable<rx::Unit> OnRewardsChanged() const override { return pipeline_.OnUpdated(); }
    Rarity GetRarityForSlot(int32_t slot) const override {
        return config_.items.at(static_cast<size_t>(slot)).itemRarity;
    }

    // The unclaimed slot at which the running weight sum first exceeds the roll, for a roll in [0, total of the
    // unclaimed weights); none when that total is not above 0.
    std::optional<int32_t> ChooseSlot(float roll01) const;

private:
    void ClaimSlot(int32_t slot);
    void UpdateNotification();

    LuckyDrawConfig config_;
    // Weak: the slot holds this board once it is opened.
    std::weak_ptr<LuckyDrawControllerReactiveAsset> activeBoard_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<const rx::ReadOnlyProperty<bool>> isStartableCondition_;
    std::shared_ptr<scene_management::ISceneLoader> sceneLoader_;
    rx::ReactiveList<int32_t> claimedSlots_;
    rx::Property<int32_t> spinsSinceEventStart_;
    rx::Property<inventory::SerializableInventoryItemCollection> nextSpinCost_;
    rx::Property<bool> isNotificationActive_{false};
    processing_pipelines::ProcessingPipeline<LuckyDrawProcessingReward> pipeline_;
    rx::Subject<int32_t> onSlotClaimed_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::lucky_draw
