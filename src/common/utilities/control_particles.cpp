/*
 * Passes Play or Stop on to the listed systems in list order, skipping references that are empty.
 */
#include "common/utilities/control_particles.h"

namespace px::utilities {

void ControlParticles::Play() {
    for (const auto& system : settings_.particleSystems) {
        if (system) system->Play();
    }
}

void ControlParticles::Stop() {
    for (const auto& system : settings_.particleSystems) {
        if (system) system->Stop();
    }
}

}  // namespace px::utilities
