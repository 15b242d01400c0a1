#pragma once

#include <string>

namespace px::level_upgrades {

// Fired on the signal bus at every click of a level-upgrade button in the ship detail pop-up, selecting or not.
struct LevelUpgradeClickedSignal {
    std::string id;
};

}  // namespace px::level_upgrades
