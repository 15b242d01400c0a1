#pragma once

#include <string>

namespace px::onboarding {

// Fired by a tutorial flow: the scene toggles of the key switch their objects on or off.
struct ObjectActivationSignal {
    std::string key;
    bool isActive = false;
};

// Fired a frame after a scene's signal source meets the bus: that scene is up.
struct SceneLoadedSignal {
    std::string sceneName;
};

}  // namespace px::onboarding
