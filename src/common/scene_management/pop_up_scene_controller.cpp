/*
 * Keeps pop-ups in one stack per layer and derives from the stacks which scenes are wanted and
 * where the background canvas sorts. Load and Unload change a stack and emit their event, then
 * start two coroutines: one sets the flags later in the frame, the other waits for loading to
 * settle and sorts the background. Both read the stacks when they wake rather than being handed
 * the change. SetUp must come before a pop-up is stacked, because its layer and priority come from
 * the settings.
 */
#include "common/scene_management/pop_up_scene_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace px::scene_management {

PopUpSceneController::PopUpSceneController(const input::InputState& input) : input_(input) {}

// The back-key callback and the coroutines use this object, so both are stopped before its members
// go.
PopUpSceneController::~PopUpSceneController() {
    backKey_.Dispose();
    scope_.Cancel();
}

void PopUpSceneController::SetUp(std::shared_ptr<IScene> backgroundScene, const PopUps& popUps,
                                 std::weak_ptr<const rx::ReadOnlyProperty<bool>> isAnySceneLoadingOrUnloading) {
    backgroundScene_ = std::move(backgroundScene);
    popUps_.clear();
    for (const auto& [scene, settings] : popUps) popUps_.insert_or_assign(scene->SceneName(), settings);
    isAnySceneLoadingOrUnloading_ = std::move(isAnySceneLoadingOrUnloading);
    isSetUp_ = true;
    StartFlagUpdate();
    StartBackgroundUpdate();
}

void PopUpSceneController::Initialize() {
    backKey_ = tasks::CurrentScheduler().EveryPoint(tasks::FramePoint::Update, [this] { CheckBackKey(); });
}

void PopUpSceneController::Dispose() {
    for (auto& [layer, stack] : popUpStacksByLayer_) stack.clear();
    if (updateBackgroundCts_) updateBackgroundCts_->Cancel();
}

SceneFlag PopUpSceneController::GetIsSceneLoaded(std::string_view sceneName) {
    auto found = isSceneLoaded_.find(sceneName);
    if (found == isSceneLoaded_.end()) {
        // Before SetUp the flag starts false without a name check, and the update SetUp starts
        // gives it its real value. After it, an unknown name throws here before a flag is stored.
        const bool loaded = isSetUp_ && IsSceneLoaded(sceneName);
        found = isSceneLoaded_.emplace(std::string(sceneName), std::make_shared<rx::Property<bool>>(loaded)).first;
    }
    return found->second;
}

bool PopUpSceneController::IsEmpty() const {
    return std::ranges::all_of(popUpStacksByLayer_, [](const auto& entry) { return entry.second.empty(); });
}

PopUpSceneController::Stack& PopUpSceneController::StackOf(int layer) {
    return popUpStacksByLayer_[layer];
}

void PopUpSceneController::Load(std::shared_ptr<IScene> scene, LoadPopUpMode mode, std::optional<std::string> source) {
    const PopUpSettings& settings = popUps_.at(scene->SceneName());
    Stack& stack = StackOf(settings.layer);
    switch (mode) {
        case LoadPopUpMode::Immediate: stack.push_front(scene); break;
        case LoadPopUpMode::Delayed: {
            // The comparison is strict, so equal priorities keep their order of arrival: with 5,
            // 3, 1 from the top, a new 3 goes before the 1 and gives 5, 3, 3, 1. A new 7 would go
            // on top and hide the 5.
            const auto lower = std::ranges::find_if(stack, [&](const std::shared_ptr<IScene>& stacked) {
                return popUps_.at(stacked->SceneName()).loadPriority < settings.loadPriority;
            });
            stack.insert(lower, scene);
            break;
        }
        default: throw std::out_of_range("mode: not a pop-up load mode");
    }
    onPopUpLoaded_.OnNext({std::move(scene), std::move(source)});
    StartFlagUpdate();
    StartBackgroundUpdate();
}

void PopUpSceneController::Unload(const std::shared_ptr<IScene>& scene) {
    Stack& stack = StackOf(popUps_.at(scene->SceneName()).layer);
    if (const auto topmost = std::ranges::find(stack, scene); topmost != stack.end()) stack.erase(topmost);
    onPopUpUnloaded_.OnNext(scene);
    StartFlagUpdate();
    StartBackgroundUpdate();
}

void PopUpSceneController::UnloadAll() {
    for (auto& [layer, stack] : popUpStacksByLayer_) {
        // The stack is emptied before the events go out, so a pop-up that a subscriber loads on
        // this layer lands in the new stack and stays open.
        const Stack closing = std::exchange(stack, {});
        for (const auto& popUp : closing) onPopUpUnloaded_.OnNext(popUp);
        StartFlagUpdate();
    }
    StartFlagUpdate();
}

bool PopUpSceneController::IsSceneLoaded(std::string_view sceneName) const {
    if (backgroundScene_ && backgroundScene_->SceneName() == sceneName) {
        return std::ranges::any_of(popUpStacksByLayer_, [](const auto& entry) {
            return std::ranges::any_of(entry.second, [](const auto& popUp) { return !popUp->HasOwnBackground(); });
        });
    }
    const auto settings = popUps_.find(sceneName);
    if (settings == popUps_.end()) {
        throw std::out_of_range(fmt::format("The pop-up {} is not set up", sceneName));
    }
    const Stack* stack = popUpStacksByLayer_.Find(settings->second.layer);
    return stack && !stack->empty() && stack->front()->SceneName() == sceneName;
}

void PopUpSceneController::StartFlagUpdate() {
    scope_.Start(&PopUpSceneController::UpdateIsSceneLoadedProperties, this).Forget();
}

tasks::Task<> PopUpSceneController::UpdateIsSceneLoadedProperties() {
    co_await tasks::Yield(tasks::FramePoint::PostLateUpdate);
    // Recomputing from the stacks means that a pop-up opened and closed again before this point
    // never has its flag raised.
    for (const auto& [name, flag] : isSceneLoaded_) flag->Set(IsSceneLoaded(name));
}

void PopUpSceneController::StartBackgroundUpdate() {
    // Without this, an older run could finish last and sort the background below a pop-up that is
    // no longer on top.
    if (updateBackgroundCts_) updateBackgroundCts_->Cancel();
    updateBackgroundCts_.emplace();
    scope_.Start(&PopUpSceneController::UpdateBackgroundSortOrderAfterDelay, this, updateBackgroundCts_->Token())
        .Forget();
}

const std::shared_ptr<IScene>* PopUpSceneController::TopOfHighestLayer() const {
    std::vector<int> layers;
    for (const auto& [layer, stack] : popUpStacksByLayer_)
        if (layer >= 0) layers.push_back(layer);
    // The map does not iterate in layer order. With pop-ups on 0 and 2 and layer 1 emptied, the
    // walk is 2, 1, 0 and returns the top of 2. The pointer leads into the stack and is valid only
    // until that entry is removed.
    std::ranges::sort(layers, std::greater<>());
    for (int layer : layers) {
        const Stack& stack = *popUpStacksByLayer_.Find(layer);
        if (!stack.empty()) return &stack.front();
    }
    return nullptr;
}

tasks::Task<ui::Canvas*> PopUpSceneController::WaitForCanvas(std::shared_ptr<IScene> scene,
                                                             tasks::CancellationToken token) {
    // The scene is still loading when it has just been asked for: wait for it quietly, then for its canvas.
    const auto canvasOf = [&scene]() -> ui::Canvas* {
        scene::Scene* loaded = scene->LoadedScene();
        return loaded ? loaded->Find<ui::Canvas>() : nullptr;
    };
    if (!canvasOf()) co_await tasks::WaitUntil([&canvasOf] { return canvasOf() != nullptr; }, token);
    co_return canvasOf();
}

tasks::Task<> PopUpSceneController::UpdateBackgroundSortOrderAfterDelay(tasks::CancellationToken token) {
    try {
        // The flags are set late in the frame of the change; waiting past it lets the loading they
        // cause show up in the check below.
        co_await tasks::NextFrame(token);
        co_await tasks::Yield(tasks::FramePoint::EndOfFrame, token);
        auto isAnySceneLoadingOrUnloading = [this] {
            const auto flag = isAnySceneLoadingOrUnloading_.lock();
            return flag && flag->Value();
        };
        if (isAnySceneLoadingOrUnloading()) co_await tasks::WaitWhile(isAnySceneLoadingOrUnloading, token);
        if (!backgroundScene_ || !backgroundScene_->ShouldBeLoaded().Value() || token.IsCancelled()) co_return;

        if (!backgroundPopUpCanvas_) {
            backgroundPopUpCanvas_ = co_await WaitForCanvas(backgroundScene_, token);
            if (!backgroundPopUpCanvas_) throw std::logic_error("Background scene does not have a Canvas component!");
        }
        const std::shared_ptr<IScene>* top = TopOfHighestLayer();
        if (token.IsCancelled() || !top) co_return;
        // Copied because the wait below can span frames, in which Unload may remove the entry that
        // top points to.
        const std::shared_ptr<IScene> topPopUp = *top;
        ui::Canvas* topCanvas = co_await WaitForCanvas(topPopUp, token);
        if (!topCanvas) {
            throw std::logic_error("Top pop up does not have a Canvas component! PopUp " + topPopUp->SceneName());
        }
        // Fetched through the reference only after the wait. A top canvas at order 10 puts the
        // background at 9.
        if (ui::Canvas* background = backgroundPopUpCanvas_.Get()) {
            background->SetSortingOrder(topCanvas->SortingOrder() - 1);
        }
    } catch (const tasks::CancelledError&) {
    }
}

void PopUpSceneController::CheckBackKey() {
    if (input_.BackPresses() == 0 || popUpStacksByLayer_.Empty()) return;
    std::vector<int> layers;
    for (const auto& [layer, stack] : popUpStacksByLayer_)
        if (layer >= 0) layers.push_back(layer);
    std::ranges::sort(layers, std::greater<>());
    // A top that the key may not close does not end the search: if layer 2 shows such a pop-up and
    // layer 0 a closable one, the one on layer 0 closes. At most one closes per update, whatever
    // the press count.
    for (int layer : layers) {
        const Stack& stack = *popUpStacksByLayer_.Find(layer);
        if (stack.empty()) continue;
        // A copy, not a reference: Unload erases this entry and still needs the scene for its
        // event.
        const std::shared_ptr<IScene> top = stack.front();
        if (popUps_.at(top->SceneName()).canBeClosedWithBackGesture) {
            Unload(top);
            return;
        }
    }
}

}  // namespace px::scene_management
