#pragma once

#include <string_view>

#include "common/scene_management/scene.h"

namespace px::scene_management {

// A controller that owns the should-be-loaded flags of its scenes.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    // The same flag for every call with one name.
    virtual SceneFlag GetIsSceneLoaded(std::string_view sceneName) = 0;
};

}  // namespace px::scene_management
