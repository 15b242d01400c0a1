/*
 * Steps through a list of rewards inside one scene. Show starts RunShow, which waits its turn,
 * stores the list, publishes entry 0 and loads the scene; CompleteCurrentReward then advances
 * until ClosePopUp completes the waiting request. The completion source exists only while a
 * sequence is open, and both of those methods use it as their guard.
 */
#include "common/inventory/sequential_rewards_pop_up_controller.h"

#include <stdexcept>
#include <utility>

#include "core/tasks/scheduler.h"

namespace px::inventory {

SequentialRewardsPopUpController::SequentialRewardsPopUpController(std::shared_ptr<IRewardsPopUpScene> scene)
    : scene_(std::move(scene)) {}

tasks::Task<> SequentialRewardsPopUpController::Show(std::vector<RewardPresentationData> rewards) {
    // An empty sequence would hold the pop-up open with nothing to step through.
    if (rewards.empty()) throw std::invalid_argument("A sequence of rewards needs at least one entry");
    // The check above runs outside the coroutine, so an empty list throws at the call and not
    // through the task.
    return scope_.Start(&SequentialRewardsPopUpController::RunShow, this, std::move(rewards));
}

tasks::Task<> SequentialRewardsPopUpController::RunShow(std::vector<RewardPresentationData> rewards) {
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame);
    if (isPopUpOpen_.Value()) co_await tasks::WaitWhile([this] { return isPopUpOpen_.Value(); });
    isPopUpOpen_.Set(true);
    completionSource_.emplace();
    tasks::Task<> closed = completionSource_->GetTask();
    rewards_ = std::move(rewards);
    rewardIndex_.Set(0);
    // Set before loading, so a scene that reads the entry while it loads finds the first one.
    currentReward_.Set(rewards_.front());
    scene_->Load();
    co_await closed;
}

void SequentialRewardsPopUpController::CompleteCurrentReward() {
    if (!completionSource_) return;
    const int32_t next = rewardIndex_.Value() + 1;
    rewardIndex_.Set(next);
    // With three entries, steps to index 1 and 2 publish the next entry; the third step sets index
    // 3, equal to the size, and closes.
    if (static_cast<size_t>(next) < rewards_.size()) {
        currentReward_.Set(rewards_[static_cast<size_t>(next)]);
        return;
    }
    ClosePopUp();
    currentReward_.Set(std::nullopt);
}

void SequentialRewardsPopUpController::ClosePopUp() {
    if (!completionSource_) return;
    tasks::CompletionSource<> source = std::move(*completionSource_);
    completionSource_.reset();
    source.TrySetResult();
    scene_->Unload();
    isPopUpOpen_.Set(false);
}

}  // namespace px::inventory
