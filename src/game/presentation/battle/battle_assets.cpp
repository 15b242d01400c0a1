/*
 * Lists the battle's bindable slots, points its sound slots at the game's and plays them; since
 * slots rather than effects are kept, Play reads whatever effect a slot holds at the time of the
 * call.
 */
#include "game/presentation/battle/battle_assets.h"

#include <string>

namespace px::presentation::battle {

std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> BattleBindingObservers(
    const BattleAssets& assets) {
    return {assets.morvantis, assets.levels, assets.flyingIcons, assets.attacks,     assets.weakspots,
            assets.pebbles,   assets.drones, assets.extractors,  assets.solarMirror, assets.pooledViews};
}

void WithGameSounds(BattleAssets& assets, const GameSounds& sounds) {
    assets.damageSound = sounds.Get(SoundIds::Hit);
    assets.levelCompleteSound = sounds.Get(SoundIds::LevelComplete);
    assets.anomalySound = sounds.Get(SoundIds::Anomaly);
    assets.explosionSound = sounds.Get(SoundIds::WeaponRocketExplosion);
    assets.droneShotSound = sounds.Get(SoundIds::WeaponDroneShot);
    for (size_t i = 0; i < assets.tapSounds.size(); ++i) {
        // The ids count from 1 while the array counts from 0: slot 0 takes the prefix followed by
        // 1, slot 7 the prefix followed by 8.
        assets.tapSounds[i] = sounds.Get(std::string(SoundIds::TapPrefix) + std::to_string(i + 1));
    }
}

void Play(const SoundSlot& sound) {
    if (!sound) return;
    if (const std::shared_ptr<audio::ISoundFX>& effect = sound->Value()) static_cast<void>(effect->Play());
}

}  // namespace px::presentation::battle
