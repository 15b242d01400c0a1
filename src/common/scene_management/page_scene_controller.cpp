/*
 * Tracks the current page and a bounded history of visited pages, and publishes both the change
 * and its completion. Requests start ChangePage, which updates history, current page and flags at
 * once and then waits on sceneLoadTask_. The scene manager's loaded and unloaded events complete
 * that wait, while a newer page request or Dispose cancels it; either way onPageLoaded_ fires.
 * SetUp must come before Initialize, which subscribes to the events and requests the first page.
 */
#include "common/scene_management/page_scene_controller.h"

#include <algorithm>
#include <utility>

#include "common/scene_management/ll_scene_manager.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"

namespace px::scene_management {

PageSceneController::PageSceneController(std::shared_ptr<PopUpSceneController> popUpSceneController,
                                         const input::InputState& input)
    : popUpSceneController_(std::move(popUpSceneController)), input_(input) {}

PageSceneController::~PageSceneController() {
    subscriptions_.Clear();
    scope_.Cancel();
}

void PageSceneController::SetUp(Pages pages, std::weak_ptr<LLSceneManager> sceneManager,
                                std::shared_ptr<IScene> initialScene) {
    pages_ = std::move(pages);
    sceneManager_ = std::move(sceneManager);
    initialScene_ = std::move(initialScene);
    subscriptions_.Clear();
    isInitialized_ = false;
}

void PageSceneController::Initialize() {
    if (auto sceneManager = sceneManager_.lock()) {
        subscriptions_ += sceneManager->OnSceneLoaded().Subscribe([this] { OnSceneEvent(); });
        subscriptions_ += sceneManager->OnSceneUnloaded().Subscribe([this] { OnSceneEvent(); });
    }
    // Set before the request below, because ChangePage returns at once while this is false.
    isInitialized_ = true;
    RequestPageSceneLoad(initialScene_, std::nullopt);
    subscriptions_ += tasks::CurrentScheduler().EveryPoint(tasks::FramePoint::Update, [this] { CheckBackKey(); });
}

void PageSceneController::Dispose() {
    if (!isInitialized_) return;
    subscriptions_.Clear();
    isInitialized_ = false;
    sceneHistory_.clear();
    // Cleared before the flags are updated, so that each of them turns false.
    currentScene_.Set(nullptr);
    UpdateIsSceneLoadedFlags();
    CancelPendingPageChange();
}

SceneFlag PageSceneController::GetIsSceneLoaded(std::string_view sceneName) {
    auto found = isSceneLoaded_.find(sceneName);
    if (found == isSceneLoaded_.end()) {
        const auto& current = currentScene_.Value();
        // Created on first request with the value that fits the current page; later calls for the
        // name return the same property.
        found = isSceneLoaded_
                    .emplace(std::string(sceneName),
                             std::make_shared<rx::Property<bool>>(current && current->SceneName() == sceneName))
                    .first;
    }
    return found->second;
}

void PageSceneController::RequestPageSceneLoad(std::shared_ptr<IScene> scene, std::optional<std::string> source) {
    if (scene == currentScene_.Value()) return;
    CancelPendingPageChange();
    scope_.Start(&PageSceneController::ChangePage, this, std::move(scene), false, std::move(source)).Forget();
}

void PageSceneController::RequestGoBack(std::optional<std::string> source) {
    // Ignored while a page change is pending, unlike RequestPageSceneLoad, which replaces the
    // pending one.
    if (sceneLoadTask_) return;
    // The last entry is the current page, so the one before it is the target. With fewer than two
    // entries it falls back to the initial page, and ChangePage does nothing if that is already
    // showing.
    const std::shared_ptr<IScene> target =
        isInitialized_ && sceneHistory_.size() > 1 ? sceneHistory_[sceneHistory_.size() - 2] : initialScene_;
    scope_.Start(&PageSceneController::ChangePage, this, target, true, std::move(source)).Forget();
}

tasks::Task<> PageSceneController::ChangePage(std::shared_ptr<IScene> scene, bool removePreviousFromHistory,
                                              std::optional<std::string> source) {
    if (!isInitialized_ || !scene || scene == currentScene_.Value()) co_return;

    // A page appears once in the history: with A, B, C, requesting A gives B, C, A.
    std::erase(sceneHistory_, scene);
    sceneHistory_.push_back(scene);
    if (sceneHistory_.size() > MaxHistory) sceneHistory_.erase(sceneHistory_.begin());

    std::shared_ptr<IScene> previous = currentScene_.Value();
    currentScene_.Set(scene);
    UpdateIsSceneLoadedFlags();
    // Going back from C in A, B, C first gives A, C, B; removing C leaves A, B, so the next step
    // back leads to A.
    if (removePreviousFromHistory) {
        if (const auto left = std::ranges::find(sceneHistory_, previous); left != sceneHistory_.end()) {
            sceneHistory_.erase(left);
        }
    }

    auto pending = std::make_shared<tasks::CompletionSource<>>();
    sceneLoadTask_ = pending;
    try {
        // Cancellation only ends the wait; the page change has already taken effect and is still
        // reported below.
        co_await pending->GetTask();
    } catch (const tasks::CancelledError&) {
    }
    onPageLoaded_.OnNext({std::move(previous), std::move(scene), std::move(source)});
    // A listener may have started a newer change; that one stays pending.
    if (sceneLoadTask_ == pending) sceneLoadTask_.reset();
}

void PageSceneController::UpdateIsSceneLoadedFlags() {
    const auto& current = currentScene_.Value();
    for (const auto& [name, flag] : isSceneLoaded_) flag->Set(current && current->SceneName() == name);
}

void PageSceneController::OnSceneEvent() {
    // The first load or unload to finish, whichever scene it belongs to, completes the pending
    // change.
    if (sceneLoadTask_) sceneLoadTask_->TrySetResult();
}

void PageSceneController::CancelPendingPageChange() {
    // The field is emptied before the cancel, so code resumed by it finds no pending change.
    if (const auto pending = std::exchange(sceneLoadTask_, nullptr)) pending->TrySetCancelled();
}

void PageSceneController::CheckBackKey() {
    // An open pop-up keeps the back key from reaching the page.
    if (input_.BackPresses() == 0 || !popUpSceneController_->IsEmpty()) return;
    const auto page = pages_.find(currentScene_.Value());
    if (page != pages_.end() && page->second.canBeClosedWithBackGesture) RequestGoBack(std::string(BackGestureSource));
}

}  // namespace px::scene_management
