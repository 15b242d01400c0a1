#pragma once

#include "core/tasks/task.h"

namespace px::scene_management {

// What the reconciler needs of a scene's show-and-hide component: the kit's animated handler implements it on a
// scene component, and the reconciler finds it in the scene by type. It shows the scene after a load and hides
// it before an unload, so a hidden never-fully-unloaded scene is hidden by it alone.
class ISceneActiveHandler {
public:
    virtual ~ISceneActiveHandler() = default;

    // Shows (true) or hides (false) what the handler switches, playing its animation unless skip, and completes
    // when the animation has ended and the active state is final; at once when it is already in that state. A
    // hidden object is deactivated before the task completes.
    virtual tasks::Task<> SetActiveAsync(bool active, bool skip) = 0;
};

}  // namespace px::scene_management
