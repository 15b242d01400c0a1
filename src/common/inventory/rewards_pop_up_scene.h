#pragma once

#include <string>

namespace px::inventory {

// The scene a reward pop-up shows in; in the game, the scene loader bound under the scene's name.
class IRewardsPopUpScene {
public:
    virtual ~IRewardsPopUpScene() = default;
    virtual const std::string& SceneName() const = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
};

}  // namespace px::inventory
