#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/scene_loader.h"

namespace px::scene_management {

// Opens its page through the page controller; closing it goes back, and only while it is the current page.
class PageSceneLoader final : public ISceneLoader {
public:
    PageSceneLoader(std::shared_ptr<IPageSceneController> controller, std::shared_ptr<IScene> scene)
        : controller_(std::move(controller)), scene_(std::move(scene)) {}

    void Load(std::optional<std::string> source = std::nullopt) override {
        controller_->RequestPageSceneLoad(scene_, std::move(source));
    }
    void Unload() override {
        if (controller_->GetIsSceneLoaded(scene_->SceneName())->Value()) controller_->RequestGoBack(std::nullopt);
    }
    const std::shared_ptr<IScene>& Scene() const override { return scene_; }

private:
    std::shared_ptr<IPageSceneController> controller_;
    std::shared_ptr<IScene> scene_;
};

}  // namespace px::scene_management
