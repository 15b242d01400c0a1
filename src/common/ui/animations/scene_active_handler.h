#pragma once

#include "common/scene_management/scene_active_handler.h"
#include "common/ui/animations/active_handler.h"

namespace px::ui_kit {

// The show-and-hide switch of a managed scene: the scene manager finds it by type, shows the scene through it
// after a load and hides it before an unload.
class SceneActiveHandler final : public ActiveHandler, public scene_management::ISceneActiveHandler {
public:
    using Settings = ActiveHandler::Settings;
    explicit SceneActiveHandler(Settings settings) : ActiveHandler(std::move(settings)) {}

    tasks::Task<> SetActiveAsync(bool active, bool skip) override {
        return ActiveHandler::SetActiveAsync(active, skip);
    }
};

}  // namespace px::ui_kit
