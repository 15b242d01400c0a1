#pragma once

#include <string_view>

namespace px::ids {

// Names of the scenes that more than one place opens or registers: the scene table binds a loader under each, the
// scene's builder is registered under it, and whoever opens it asks for that loader.
struct SceneIds {
    struct Pages {
        static constexpr std::string_view SpaceExplorationPage = "s_SpaceExplorationPage";
        static constexpr std::string_view LuckyDrawPage = "s_LuckyDrawPage";
    };
    struct PopUps {
        // The reward pop-ups' loaders are bound under these names.
        static constexpr std::string_view RewardsPopUp = "s_RewardsPopUp";
        static constexpr std::string_view SequentialRewardsPopUp = "s_SequentialRewardsPopUp";
        static constexpr std::string_view SkipMissionTimerAdPlacementPopUp = "s_SkipMissionTimerAdPlacementPopUp";
    };
};

}  // namespace px::ids
