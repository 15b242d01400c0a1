#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/inventory/reward_presentation_data.h"
#include "common/inventory/rewards_pop_up_scene.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::inventory {

// Shows a list of entries one after another, the player stepping through them. Requests queue like those of the
// plain rewards pop-up: each waits for the end of the frame and for an open sequence to close, and its task
// completes when its own sequence closes. Main thread only.
class ISequentialRewardsPopUpController {
public:
    virtual ~ISequentialRewardsPopUpController() = default;
    // The entry on screen; empty while closed.
    virtual const rx::ReadOnlyProperty<std::optional<RewardPresentationData>>& CurrentReward() const = 0;
    // The index of the entry on screen; the number of entries once the last has been stepped past.
    virtual const rx::ReadOnlyProperty<int32_t>& CurrentRewardIndex() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsPopUpOpen() const = 0;
    // Throws std::invalid_argument for an empty list.
    virtual tasks::Task<> Show(std::vector<RewardPresentationData> rewards) = 0;
    tasks::Task<> Show(RewardPresentationData reward) { return Show(std::vector{std::move(reward)}); }
    // Steps to the next entry, or closes after the last. Does nothing while closed.
    virtual void CompleteCurrentReward() = 0;
};

class SequentialRewardsPopUpController final : public ISequentialRewardsPopUpController {
public:
    explicit SequentialRewardsPopUpController(std::shared_ptr<IRewardsPopUpScene> scene);

    const rx::ReadOnlyProperty<std::optional<RewardPresentationData>>& CurrentReward() const override {
        return currentReward_;
    }
    const rx::ReadOnlyProperty<int32_t>& CurrentRewardIndex() const override { return rewardIndex_; }
    const rx::ReadOnlyProperty<bool>& IsPopUpOpen() const override { return isPopUpOpen_; }
    std::span<const RewardPresentationData> Rewards() const { return rewards_; }

    tasks::Task<> Show(std::vector<RewardPresentationData> rewards) override;
    using ISequentialRewardsPopUpController::Show;
    void CompleteCurrentReward() override;
    // Completes the open request, unloads the scene and clears the open flag; nothing while closed.
    void ClosePopUp();

private:
    tasks::Task<> RunShow(std::vector<RewardPresentationData> rewards);

    rx::Property<bool> isPopUpOpen_{false};
    rx::Property<std::optional<RewardPresentationData>> currentReward_;
    std::vector<RewardPresentationData> rewards_;
    rx::Property<int32_t> rewardIndex_{-1};
    std::optional<tasks::CompletionSource<>> completionSource_;
    std::shared_ptr<IRewardsPopUpScene> scene_;
    // Last, so that waiting requests end before what they use.
    tasks::Scope scope_;
};

using SequentialRewardsPopUpControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<ISequentialRewardsPopUpController>>;

}  // namespace px::inventory
