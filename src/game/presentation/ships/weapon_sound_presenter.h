#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/audio/sound_fx.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/views/reactive_asset_reference_component.h"
#include "game/domain/attacks/attacks_controller.h"

namespace px::presentation::ships {

using WeaponSoundSlot = std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<audio::ISoundFX>>>;

// Plays each attacking ship's launch sound when its shots are filed: at most once per ship and batch, at the
// first shot's start, and the sound itself keeps its least time between plays, so a fleet firing together stays
// a few distinct sounds. Follow-up attacks a ship files under another presentation id (a rocket's second blast,
// its pebbles) are not launches and stay silent.
class WeaponSoundPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<attacks::IAttacksController>> {
public:
    struct ShipSound {
        std::string shipId;
        WeaponSoundSlot sound;
    };
    struct Settings {
        ModelSettings model;
        std::vector<ShipSound> sounds;
    };
    explicit WeaponSoundPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<attacks::IAttacksController>& attacks) override;

private:
    void PlayLaunches(attacks::AttackBatch batch);

    Settings settings_;
    std::vector<bool> playedInBatch_;
};

}  // namespace px::presentation::ships
