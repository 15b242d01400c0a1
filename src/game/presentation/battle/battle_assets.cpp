#include "game/presentation/battle/battle_assets.h"

namespace px::presentation::battle {

std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> BattleBindingObservers(
    const BattleAssets& assets) {
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> all = {
        assets.morvantis,   assets.levels,      assets.flyingIcons, assets.attacks,
        assets.weakspots,   assets.pebbles,     assets.drones,      assets.extractors,
        assets.solarMirror, assets.pooledViews, assets.damageSound, assets.levelCompleteSound,
        assets.anomalySound};
    for (const auto& tap : assets.tapSounds) all.push_back(tap);
    return all;
}

}  // namespace px::presentation::battle
