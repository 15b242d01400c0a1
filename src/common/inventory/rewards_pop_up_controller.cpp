/*
 * Runs pop-up requests as coroutines that share one open flag, one completion source and one title
 * and reward list. Show starts RunShow in the scope; RunShow waits its turn, publishes the
 * contents, loads the scene and sleeps until ClosePopUp completes the source. Waiting requests
 * watch the open flag, so it is set before the scene loads and cleared last.
 */
#include "common/inventory/rewards_pop_up_controller.h"

#include <stdexcept>
#include <utility>

#include "core/tasks/scheduler.h"

namespace px::inventory {

RewardsPopUpController::RewardsPopUpController(std::shared_ptr<IRewardsPopUpScene> scene,
                                               std::shared_ptr<crash_reports::ICrashReporter> crashReporter)
    : scene_(std::move(scene)), crashReporter_(std::move(crashReporter)) {}

tasks::Task<> RewardsPopUpController::Show(std::vector<InventoryItem> rewards, std::string title) {
    return Show(scene_, std::move(rewards), std::move(title));
}

tasks::Task<> RewardsPopUpController::Show(std::shared_ptr<IRewardsPopUpScene> scene,
                                           std::vector<InventoryItem> rewards, std::string title) {
    return scope_.Start(&RewardsPopUpController::RunShow, this, std::move(scene), std::move(rewards), std::move(title));
}

tasks::Task<> RewardsPopUpController::RunShow(std::shared_ptr<IRewardsPopUpScene> scene,
                                              std::vector<InventoryItem> rewards, std::string title) {
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame);
    if (isPopUpOpen_.Value()) co_await tasks::WaitWhile([this] { return isPopUpOpen_.Value(); });
    rewards_ = std::move(rewards);
    isPopUpOpen_.Set(true);
    completionSource_.emplace();
    // Taken before the scene loads, because ClosePopUp moves the source out of the member; the
    // task held here still completes if that happens early.
    tasks::Task<> closed = completionSource_->GetTask();
    title_.Set(std::move(title));
    scene->Load();
    lastScene_ = std::move(scene);
    co_await closed;
}

void RewardsPopUpController::ClosePopUp() {
    if (completionSource_) {
        // Moved out and cleared before completing, so whatever resumes on the result finds no open
        // request and cannot complete this one twice.
        tasks::CompletionSource<> source = std::move(*completionSource_);
        completionSource_.reset();
        source.TrySetResult();
    } else if (crashReporter_) {
        crashReporter_->LogException(std::make_exception_ptr(std::logic_error(
            "Completion source is null when trying to close the rewards pop-up for title: " + title_.Value() +
            " | scene: " + (lastScene_ ? lastScene_->SceneName() : "") + ".")));
    }
    if (lastScene_) {
        lastScene_->Unload();
    } else if (crashReporter_) {
        crashReporter_->Log(
            "No last scene loader found when trying to close the rewards pop-up for title: " + title_.Value() + ".");
    }
    // Cleared after the unload call, so a waiting request cannot load its scene ahead of it.
    isPopUpOpen_.Set(false);
}

}  // namespace px::inventory
