#include "game/bootstrapping/test_scenes.h"

namespace px::game {

// One line a feature: each feature's own function registers its scenes.
void RegisterTestScenes(const presentation::TestSceneContext& context) {
    (void)context;
}

}  // namespace px::game
