/*
 * Turns each batch of added attacks into launch sounds. The subscription passes the batch to
 * PlayLaunches, which matches attacks to the configured sounds by ship id and uses playedInBatch_
 * to sound each entry once.
 */
#include "game/presentation/ships/weapon_sound_presenter.h"

#include <algorithm>

namespace px::presentation::ships {

void WeaponSoundPresenter::OnModelChanged(const std::shared_ptr<attacks::IAttacksController>& attacks) {
    ModelSubscriptions() +=
        attacks->OnAttackAdded().Subscribe([this](attacks::AttackBatch batch) { PlayLaunches(batch); });
}

void WeaponSoundPresenter::PlayLaunches(attacks::AttackBatch batch) {
    // One flag per configured sound, reset for every batch; the flags share their index with
    // settings_.sounds.
    playedInBatch_.assign(settings_.sounds.size(), false);
    for (const attacks::Attack* attack : batch) {
        if (attack->presentationSource != attack->source) continue;
        const auto found = std::ranges::find(settings_.sounds, attack->source, &ShipSound::shipId);
        if (found == settings_.sounds.end()) continue;
        const auto index = static_cast<size_t>(found - settings_.sounds.begin());
        if (playedInBatch_[index]) continue;
        // Set before the slot and its effect are checked, so a ship whose sound is absent is not
        // tried again in this batch. For attacks from ships A, A, B, only the first A and B get
        // past the flag.
        playedInBatch_[index] = true;
        if (!found->sound) continue;
        // Copied: a play may run a handler that rebinds the slot.
        if (const std::shared_ptr<audio::ISoundFX> effect = found->sound->Value())
            static_cast<void>(effect->Play(attack->sourcePosition));
    }
}

}  // namespace px::presentation::ships
