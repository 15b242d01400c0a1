/*
 * Wires scene management in a fixed order: the two controllers first, then the game's scenes, then
 * the reconciler over those scenes, and the controllers' SetUp last. The page and pop-up Bind
 * helpers belong inside BindScenes: they take the wanted-flags from the controllers made just
 * before, and they fill pages_, popUps_ and popUpBackground_, which RunInternal passes to SetUp
 * afterwards. A flag asked for by scene name therefore links a page or pop-up to its controller
 * before the controller has been given the scene itself.
 */
#include "common/scene_management/scene_management_bootstrapper.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "common/action_queues/action_queue.h"
#include "common/scene_management/ll_scene_manager.h"
#include "common/scene_management/page_scene_loader.h"
#include "common/scene_management/pop_up_scene_loader.h"
#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_loading_controller.h"

namespace px::scene_management {

using dependency_injection::BindingKey;

tasks::Task<> SceneManagementBootstrapper::RunInternal(tasks::CancellationToken cancellationToken) {
    // Entries left from an earlier run would otherwise reach this run's SetUp, and a background
    // still set would make BindPopUpBackground throw.
    popUpBackground_.reset();
    pages_.clear();
    popUps_.clear();

    // Both controllers must exist before BindScenes, since BindPage and BindPopUp call
    // GetIsSceneLoaded on them. The pop-up controller comes first because the page controller is
    // built with it.
    popUpSceneController_ = Bind<PopUpSceneController>(std::make_shared<PopUpSceneController>(engine_.Input()));
    pageSceneController_ =
        Bind<IPageSceneController>(std::make_shared<PageSceneController>(popUpSceneController_, engine_.Input()));

    BindScenes(cancellationToken);

    // Collected only after BindScenes, so that the list includes the scenes it has just bound.
    std::vector<std::shared_ptr<IScene>> scenes = GetAll<IScene>().ToVector();
    auto loadingController = std::make_shared<NativeSceneLoadingController>(engine_.Scenes());
    auto queue = Get<action_queues::IActionQueue>();
    auto sceneManager = Bind<LLSceneManager>(
        std::make_shared<LLSceneManager>(std::move(scenes), std::move(loadingController), std::move(queue)));

    // SetUp has to wait for the reconciler it is given. GetInitialPage is asked after BindScenes,
    // so it can return a scene bound there.
    pageSceneController_->SetUp(std::move(pages_), sceneManager, GetInitialPage());
    // A moved-from container is valid but its content is unspecified, so it is emptied explicitly.
    pages_.clear();
    // The background is null here when BindScenes bound none. The last argument is an aliasing
    // shared_ptr: it points at the reconciler's property but shares ownership of the reconciler,
    // so the property lives as long as the pointer is held.
    popUpSceneController_->SetUp(
        popUpBackground_, popUps_,
        std::shared_ptr<const rx::ReadOnlyProperty<bool>>(sceneManager, &sceneManager->IsAnySceneLoadingOrUnloading()));
    co_return;
}

std::shared_ptr<IScene> SceneManagementBootstrapper::BindScene(std::string sceneName, SceneFlag shouldBeLoaded,
                                                               bool neverFullyUnload,
                                                               std::shared_ptr<IScreenTransition> showTransition,
                                                               std::shared_ptr<IScreenTransition> hideTransition,
                                                               bool hasOwnBackground) {
    // The key has to be made before sceneName is moved into the settings below.
    const BindingKey key(sceneName);
    auto scene = std::make_shared<Scene>(engine_.Scenes(), Scene::Settings{
                                                               .sceneName = std::move(sceneName),
                                                               .shouldBeLoaded = std::move(shouldBeLoaded),
                                                               .neverFullyUnload = neverFullyUnload,
                                                               .showTransition = std::move(showTransition),
                                                               .hideTransition = std::move(hideTransition),
                                                               .hasOwnBackground = hasOwnBackground,
                                                           });
    return Bind<IScene>(std::move(scene), key);
}

std::shared_ptr<IScene> SceneManagementBootstrapper::BindSceneWithManualLoader(
    const std::string& sceneName, bool neverFullyUnload, std::shared_ptr<IScreenTransition> showTransition,
    std::shared_ptr<IScreenTransition> hideTransition) {
    // One property with two holders: the scene reads it as its flag and the loader receives the
    // same object. It is copied into BindScene and moved only afterwards.
    auto isLoaded = std::make_shared<rx::Property<bool>>(false);
    auto scene =
        BindScene(sceneName, isLoaded, neverFullyUnload, std::move(showTransition), std::move(hideTransition), true);
    Bind<ISceneLoader>(std::make_shared<ManualSceneLoader>(scene, std::move(isLoaded)), BindingKey(sceneName));
    return scene;
}

std::shared_ptr<IScene> SceneManagementBootstrapper::BindPage(const std::string& sceneName,
                                                              PageSceneController::PageSettings settings,
                                                              bool neverFullyUnload,
                                                              std::shared_ptr<IScreenTransition> showTransition,
                                                              std::shared_ptr<IScreenTransition> hideTransition) {
    // The flag is looked up by name, so it can be had before the scene exists, while the loader
    // bound below needs the finished scene.
    auto scene = BindScene(sceneName, pageSceneController_->GetIsSceneLoaded(sceneName), neverFullyUnload,
                           std::move(showTransition), std::move(hideTransition), true);
    pages_.insert_or_assign(scene, settings);
    Bind<ISceneLoader>(std::make_shared<PageSceneLoader>(pageSceneController_, scene), BindingKey(sceneName));
    return scene;
}

std::shared_ptr<IScene> SceneManagementBootstrapper::BindPopUp(const std::string& sceneName, LoadPopUpMode mode,
                                                               PopUpSceneController::PopUpSettings settings,
                                                               bool neverFullyUnload,
                                                               std::shared_ptr<IScreenTransition> showTransition,
                                                               std::shared_ptr<IScreenTransition> hideTransition,
                                                               bool hasOwnBackground) {
    auto scene = BindScene(sceneName, popUpSceneController_->GetIsSceneLoaded(sceneName), neverFullyUnload,
                           std::move(showTransition), std::move(hideTransition), hasOwnBackground);
    // Recorded only once the scene is bound: a refused binding throws earlier and leaves popUps_
    // as it was.
    popUps_.insert_or_assign(scene, settings);
    Bind<ISceneLoader>(std::make_shared<PopUpSceneLoader>(popUpSceneController_, scene, mode), BindingKey(sceneName));
    return scene;
}

std::shared_ptr<IScene> SceneManagementBootstrapper::BindPopUpBackground(
    const std::string& sceneName, std::shared_ptr<IScreenTransition> showTransition,
    std::shared_ptr<IScreenTransition> hideTransition) {
    if (popUpBackground_) throw std::logic_error("PopUp background scene is already bound.");
    // Kept out of popUps_, because SetUp takes the background as an argument of its own. If
    // BindScene throws, the member stays null.
    popUpBackground_ = BindScene(sceneName, popUpSceneController_->GetIsSceneLoaded(sceneName), true,
                                 std::move(showTransition), std::move(hideTransition), true);
    return popUpBackground_;
}

}  // namespace px::scene_management
