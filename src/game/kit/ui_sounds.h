#pragma once

#include <cstdint>
#include <memory>

#include "common/audio/sound_fx.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"

namespace px::kit {

// What a control sounds like when it is pressed.
enum class PressSoundKind : uint8_t { Button, Toggle };

// The sounds of the kit's controls. One is placed on a node of the kept scene, where every control finds it; with
// none, controls are silent (tests, tools).
class UiSounds final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const audio::SoundFXReactiveAsset> button;
        std::shared_ptr<const audio::SoundFXReactiveAsset> toggle;
    };

    explicit UiSounds(Settings settings) : settings_(std::move(settings)) {}

    void Play(PressSoundKind kind) const;

    // Plays through the instance of the node's scene manager, if there is one.
    static void PlayFor(const scene::Node& node, PressSoundKind kind);

private:
    Settings settings_;
};

// Plays a press sound each time the selectable on its node goes down. Buttons of the kit play theirs through
// their look; this is for the other controls.
class PressSound final : public scene::Component {
public:
    struct Settings {
        PressSoundKind kind = PressSoundKind::Button;
    };

    explicit PressSound(Settings settings) : kind_(settings.kind) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { changes_ = {}; }

private:
    PressSoundKind kind_;
    rx::Subscription changes_;
};

}  // namespace px::kit
