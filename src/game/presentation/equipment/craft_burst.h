#pragma once

#include <memory>
#include <vector>

#include "common/audio/sound_fx.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace px::presentation::equipment {

// The flash of a successful craft over the item: a glow swells and fades, a ring widens and sparks fly out,
// with the craft chime. Clear between bursts; a new burst restarts it.
class CraftBurst final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Image> glow;
        scene::Ref<ui::Image> ring;
        std::vector<scene::Ref<ui::Image>> sparks;
        // How far the sparks fly, in canvas units.
        float reach = 220;
        float duration = 0.7f;
        std::shared_ptr<audio::SoundFXReactiveAsset> sound;
    };

    explicit CraftBurst(Settings settings) : settings_(std::move(settings)) {}

    void Play();

protected:
    void OnEnabled() override { Place(1); }
    void OnDisabled() override;

private:
    // t from 0 (the flash) to 1 (all gone).
    void Place(float t);

    Settings settings_;
    animation::Tween tween_;
};

struct CraftBurstParts {
    scene::Node& node;
    CraftBurst& burst;
};

// The burst's images centred on `parent`, `side` units across at rest; it catches no taps.
CraftBurstParts AddCraftBurst(scene::Node& parent, float side, std::shared_ptr<audio::SoundFXReactiveAsset> sound);

}  // namespace px::presentation::equipment
