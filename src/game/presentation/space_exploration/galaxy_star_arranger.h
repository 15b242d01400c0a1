#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::presentation::explore {

// The settings a star map's background stars are arranged with while the map is drawn up: spiral arms round a
// centre. The stars keep the places they were given; nothing moves them while the game runs.
class GalaxyStarArranger final : public scene::Component {
public:
    struct Settings {
        scene::Ref<scene::Node> center;
        std::vector<scene::Ref<scene::Node>> stars;
        float radius = 10;
        float spiralTurns = 3;
        int armCount = 3;
        float armOffset = 0.2f;
        float positionNoise = 0.3f;
        float minDistance = 0.5f;
        float outwardBias = 2;
        float minStarSpacing = 0.5f;
        int spacingResolveIterations = 5;
    };
    explicit GalaxyStarArranger(Settings settings) : settings_(std::move(settings)) {}

    const Settings& GetSettings() const { return settings_; }

private:
    Settings settings_;
};

}  // namespace px::presentation::explore
