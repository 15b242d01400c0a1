#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene.h"
#include "common/scene_management/scene_controller.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/input/input_state.h"

namespace px::scene_management {

class LLSceneManager;
class PopUpSceneController;

// The end of a page change: the page left (null for the first), the page opened and the source of the request.
struct PageLoaded {
    std::shared_ptr<IScene> previousPage;
    std::shared_ptr<IScene> page;
    std::optional<std::string> source;
};

// Exactly one page is shown at a time; its controller keeps the current page and the history of visited ones.
class IPageSceneController : public ISceneController {
public:
    // Emitted at the end of every page change, one cut short by a newer request included.
    virtual rx::Observable<PageLoaded> OnPageLoaded() const = 0;
    virtual void RequestPageSceneLoad(std::shared_ptr<IScene> scene, std::optional<std::string> source) = 0;
    virtual void RequestGoBack(std::optional<std::string> source) = 0;
};

// Opens pages on request, goes back on request and on the back key, and hands out for every page an is-current
// flag that is that page's should-be-loaded flag: the current page changes at the start of a page change, so the
// flags and the history are always up to date, while OnPageLoaded marks the end of the change (the first scene
// loaded or unloaded after it began).
//
// The history holds each page at most once, oldest first, at most MaxHistory entries. The back key (polled at
// every update) goes back when no pop-up is stacked, no page change is pending and the current page can be closed
// with it; the source is then "BackGesture".
class PageSceneController final : public IPageSceneController,
                                  public initializables::IInitializable,
                                  public dependency_injection::IDisposable {
public:
    struct PageSettings {
        bool canBeClosedWithBackGesture = false;
    };
    using Pages = std::map<std::shared_ptr<IScene>, PageSettings>;

    static constexpr size_t MaxHistory = 20;
    static constexpr std::string_view BackGestureSource = "BackGesture";

    // The engine's input must outlive the controller.
    PageSceneController(std::shared_ptr<PopUpSceneController> popUpSceneController, const input::InputState& input);
    PageSceneController(const PageSceneController&) = delete;
    PageSceneController& operator=(const PageSceneController&) = delete;
    ~PageSceneController() override;

    // Called by the start-up step once every scene is bound; leaves the controller not initialized.
    void SetUp(Pages pages, std::weak_ptr<LLSceneManager> sceneManager, std::shared_ptr<IScene> initialScene);
    // Follows the reconciler's scene events, requests the initial page and starts the back-key check.
    void Initialize() override;
    // Back to set up: no history, no current page, the pending change cut short.
    void Dispose() override;

    SceneFlag GetIsSceneLoaded(std::string_view sceneName) override;
    rx::Observable<PageLoaded> OnPageLoaded() const override { return onPageLoaded_.AsObservable(); }
    // Nothing when the scene is the current page; otherwise a pending change is cut short and this one starts.
    void RequestPageSceneLoad(std::shared_ptr<IScene> scene, std::optional<std::string> source) override;
    // Ignored while a change is pending; opens the page before the current one in the history, or the initial page,
    // and drops the page it leaves from the history.
    void RequestGoBack(std::optional<std::string> source) override;

    const rx::ReadOnlyProperty<std::shared_ptr<IScene>>& CurrentPage() const { return currentScene_; }
    const std::vector<std::shared_ptr<IScene>>& History() const { return sceneHistory_; }
    bool IsPageChangePending() const { return sceneLoadTask_ != nullptr; }

private:
    tasks::Task<> ChangePage(std::shared_ptr<IScene> scene, bool removePreviousFromHistory,
                             std::optional<std::string> source);
    void UpdateIsSceneLoadedFlags();
    void OnSceneEvent();
    void CheckBackKey();
    void CancelPendingPageChange();

    std::shared_ptr<PopUpSceneController> popUpSceneController_;
    const input::InputState& input_;
    std::vector<std::shared_ptr<IScene>> sceneHistory_;
    std::map<std::string, std::shared_ptr<rx::Property<bool>>, std::less<>> isSceneLoaded_;
    rx::Property<std::shared_ptr<IScene>> currentScene_;
    rx::Subject<PageLoaded> onPageLoaded_;
    rx::SubscriptionBag subscriptions_;
    Pages pages_;
    std::shared_ptr<tasks::CompletionSource<>> sceneLoadTask_;
    std::weak_ptr<LLSceneManager> sceneManager_;
    std::shared_ptr<IScene> initialScene_;
    bool isInitialized_ = false;
    // Last, so that the coroutines end before the state they use.
    tasks::Scope scope_;
};

using PageSceneControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IPageSceneController>>;

}  // namespace px::scene_management
