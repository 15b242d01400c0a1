#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene.h"
#include "common/scene_management/scene_controller.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/input/input_state.h"
#include "engine/scene/ref.h"

namespace px::ui {
class Canvas;
}

namespace px::scene_management {

enum class LoadPopUpMode : uint8_t {
    Immediate = 0,  // on top of its layer
    Delayed = 1,    // queued into its layer by load priority
};

struct PopUpLoaded {
    std::shared_ptr<IScene> popUp;
    std::optional<std::string> source;
};

// Pop-ups are scenes shown over the current page, in stacks by layer: in each layer only the top pop-up is wanted,
// so opening a second one on a layer hides the first until the second closes. Layers are numbered from 0 up and
// shown together. One shared background scene is wanted while any stacked pop-up, shown or queued, has no
// background of its own; its canvas is sorted just below the top pop-up of the highest layer.
//
// The controller only sets should-be-loaded flags, at the point right after the late update of the frame of the
// change; the reconciler loads and unloads. A pop-up name that was never set up is std::out_of_range.
class PopUpSceneController final : public ISceneController,
                                   public initializables::IInitializable,
                                   public dependency_injection::IDisposable {
public:
    struct PopUpSettings {
        int layer = 0;
        bool canBeClosedWithBackGesture = false;
        // Higher values are queued nearer the top by a delayed load.
        int loadPriority = 0;
    };
    using PopUps = std::map<std::shared_ptr<IScene>, PopUpSettings>;

    // The engine's input must outlive the controller.
    explicit PopUpSceneController(const input::InputState& input);
    PopUpSceneController(const PopUpSceneController&) = delete;
    PopUpSceneController& operator=(const PopUpSceneController&) = delete;
    ~PopUpSceneController() override;

    // Called once by the start-up step; brings every flag handed out so far up to date. The background may be null.
    void SetUp(std::shared_ptr<IScene> backgroundScene, const PopUps& popUps,
               std::weak_ptr<const rx::ReadOnlyProperty<bool>> isAnySceneLoadingOrUnloading);
    // Starts the back-key check: at every update with the back key down, the top pop-up of the highest layer whose
    // top may be closed with it is unloaded.
    void Initialize() override;
    // Empties every stack and stops the background update.
    void Dispose() override;

    SceneFlag GetIsSceneLoaded(std::string_view sceneName) override;
    // No pop-up is stacked, shown or queued.
    bool IsEmpty() const;

    // Stacks the pop-up (again, when it is already stacked): Immediate on top of its layer; Delayed, walking from
    // the top, before the first one of lower load priority, else at the bottom. std::out_of_range for another mode.
    void Load(std::shared_ptr<IScene> scene, LoadPopUpMode mode, std::optional<std::string> source);
    // Removes the topmost occurrence; OnPopUpUnloaded is emitted even when the pop-up was not stacked.
    void Unload(const std::shared_ptr<IScene>& scene);
    void UnloadAll();

    rx::Observable<PopUpLoaded> OnPopUpLoaded() const { return onPopUpLoaded_.AsObservable(); }
    rx::Observable<std::shared_ptr<IScene>> OnPopUpUnloaded() const { return onPopUpUnloaded_.AsObservable(); }

private:
    using Stack = std::list<std::shared_ptr<IScene>>;

    bool IsSceneLoaded(std::string_view sceneName) const;
    Stack& StackOf(int layer);
    void StartFlagUpdate();
    tasks::Task<> UpdateIsSceneLoadedProperties();
    void StartBackgroundUpdate();
    tasks::Task<> UpdateBackgroundSortOrderAfterDelay(tasks::CancellationToken token);
    tasks::Task<ui::Canvas*> WaitForCanvas(std::shared_ptr<IScene> scene, tasks::CancellationToken token);
    const std::shared_ptr<IScene>* TopOfHighestLayer() const;
    void CheckBackKey();

    const input::InputState& input_;
    std::shared_ptr<IScene> backgroundScene_;
    // Looked up once; the background is never fully unloaded, so it stays.
    scene::Ref<ui::Canvas> backgroundPopUpCanvas_;
    std::map<std::string, PopUpSettings, std::less<>> popUps_;
    std::weak_ptr<const rx::ReadOnlyProperty<bool>> isAnySceneLoadingOrUnloading_;
    std::optional<tasks::CancellationSource> updateBackgroundCts_;
    InsertionOrderedMap<int, Stack> popUpStacksByLayer_;
    std::map<std::string, std::shared_ptr<rx::Property<bool>>, std::less<>> isSceneLoaded_;
    rx::Subject<PopUpLoaded> onPopUpLoaded_;
    rx::Subject<std::shared_ptr<IScene>> onPopUpUnloaded_;
    rx::Subscription backKey_;
    bool isSetUp_ = false;
    // Last, so that the coroutines end before the state they use.
    tasks::Scope scope_;
};

using PopUpSceneControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<PopUpSceneController>>;

}  // namespace px::scene_management
