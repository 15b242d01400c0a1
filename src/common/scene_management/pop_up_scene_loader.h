/*
 * Binds one scene and one load mode to the pop-up controller, so that callers open and close it
 * without knowing about layers; the stack changes during the call, the scene's flag later in the
 * frame.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/scene_management/pop_up_scene_controller.h"
#include "common/scene_management/scene_loader.h"

namespace px::scene_management {

// Stacks its pop-up through the pop-up controller, in its own mode.
class PopUpSceneLoader final : public ISceneLoader {
public:
    PopUpSceneLoader(std::shared_ptr<PopUpSceneController> controller, std::shared_ptr<IScene> scene,
                     LoadPopUpMode mode)
        : controller_(std::move(controller)), scene_(std::move(scene)), mode_(mode) {}

    void Load(std::optional<std::string> source = std::nullopt) override {
        controller_->Load(scene_, mode_, std::move(source));
    }
    // Each call takes off one occurrence, so a pop-up loaded twice needs two calls to leave its
    // stack.
    void Unload() override { controller_->Unload(scene_); }
    const std::shared_ptr<IScene>& Scene() const override { return scene_; }
    LoadPopUpMode Mode() const { return mode_; }

private:
    std::shared_ptr<PopUpSceneController> controller_;
    std::shared_ptr<IScene> scene_;
    LoadPopUpMode mode_;
};

}  // namespace px::scene_management
