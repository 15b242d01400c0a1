#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::utilities {

// Starts and stops a group of particle systems together, for buttons and clip events.
class ControlParticles final : public scene::Component {
public:
    struct Settings {
        std::vector<scene::Ref<particles::ParticleSystem>> particleSystems;
    };

    explicit ControlParticles(Settings settings) : settings_(std::move(settings)) {}

    // Begins a cycle on each listed system still alive; one already playing goes on.
    void Play();
    // Stops each one emitting; the particles already out live on.
    void Stop();

private:
    Settings settings_;
};

}  // namespace px::utilities
