#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace px::utilities {

// Starts the clip its player is playing at a random point, so that copies of one object do not move in step.
class RandomizeAnimationTime final : public scene::Component {
public:
    struct Settings {
        // Read once, when the component starts: it must live until then (usually a member of a component on the
        // same node). A player with no clip playing by then is left alone.
        animation::ClipPlayer& player;
    };

    explicit RandomizeAnimationTime(const Settings& settings) : player_(&settings.player) {}

protected:
    // Moves the playing clip to a time drawn from the engine's random source, 0 to its length.
    void Start() override;

private:
    animation::ClipPlayer* player_;
};

}  // namespace px::utilities
