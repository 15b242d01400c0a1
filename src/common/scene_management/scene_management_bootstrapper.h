#pragma once

#include <memory>
#include <string>

#include "common/bootstrap/bootstrapper.h"
#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "common/scene_management/scene.h"
#include "engine/app/engine.h"

namespace px::scene_management {

// The start-up step that builds scene management: the pop-up controller (bound as itself), the page controller
// (as IPageSceneController), a descriptor under IScene and a loader under ISceneLoader for each scene keyed by
// its name, and the reconciler (as LLSceneManager) over every bound scene with the container's shared
// IActionQueue. The game's step names its scenes in BindScenes, whose order is the order the reconciler walks
// them in, and its first page in GetInitialPage.
//
// Binding two scenes with one name fails the step (the container refuses the pair).
class SceneManagementBootstrapper : public bootstrap::Bootstrapper {
public:
    // The engine must outlive every container the step runs in.
    explicit SceneManagementBootstrapper(app::Engine& engine) : engine_(engine) {}

protected:
    virtual void BindScenes(tasks::CancellationToken cancellationToken) = 0;
    virtual std::shared_ptr<IScene> GetInitialPage() const = 0;

    // A scene with a flag of its own (an overlay that is always wanted, a world that follows a page).
    std::shared_ptr<IScene> BindScene(std::string sceneName, SceneFlag shouldBeLoaded, bool neverFullyUnload,
                                      std::shared_ptr<IScreenTransition> showTransition,
                                      std::shared_ptr<IScreenTransition> hideTransition, bool hasOwnBackground);
    // A scene opened and closed by a ManualSceneLoader, which is its flag (false at first).
    std::shared_ptr<IScene> BindSceneWithManualLoader(const std::string& sceneName, bool neverFullyUnload,
                                                      std::shared_ptr<IScreenTransition> showTransition = nullptr,
                                                      std::shared_ptr<IScreenTransition> hideTransition = nullptr);
    // A page, wanted while it is the current page.
    std::shared_ptr<IScene> BindPage(const std::string& sceneName, PageSceneController::PageSettings settings,
                                     bool neverFullyUnload, std::shared_ptr<IScreenTransition> showTransition = nullptr,
                                     std::shared_ptr<IScreenTransition> hideTransition = nullptr);
    // A pop-up, wanted while it is on top of its layer.
    std::shared_ptr<IScene> BindPopUp(const std::string& sceneName, LoadPopUpMode mode,
                                      PopUpSceneController::PopUpSettings settings, bool neverFullyUnload,
                                      std::shared_ptr<IScreenTransition> showTransition,
                                      std::shared_ptr<IScreenTransition> hideTransition, bool hasOwnBackground);
    // The shared pop-up background, never fully unloaded and without a loader; std::logic_error the second time.
    std::shared_ptr<IScene> BindPopUpBackground(const std::string& sceneName,
                                                std::shared_ptr<IScreenTransition> showTransition = nullptr,
                                                std::shared_ptr<IScreenTransition> hideTransition = nullptr);

    const std::shared_ptr<PageSceneController>& GetPageSceneController() const { return pageSceneController_; }
    const std::shared_ptr<PopUpSceneController>& GetPopUpSceneController() const { return popUpSceneController_; }

    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<PageSceneController> pageSceneController_;
    std::shared_ptr<PopUpSceneController> popUpSceneController_;
    PageSceneController::Pages pages_;
    PopUpSceneController::PopUps popUps_;
    std::shared_ptr<IScene> popUpBackground_;
    app::Engine& engine_;
};

}  // namespace px::scene_management
