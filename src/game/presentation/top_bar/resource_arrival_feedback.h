#pragma once

#include <memory>
#include <optional>

#include "common/audio/sound_fx.h"
#include "common/flying_icons/flying_icons_presenter.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "core/rx/subscription.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::presentation::top_bar {

// What a counter does when a flying icon reaches it: the sound of an arrival (at most one per
// minSecondsBetweenSounds of engine time, so that a stream of icons is not a roar) and a bump of the counter's
// icon, which a further arrival does not restart. While disabled it listens to nothing, and disabling completes
// the running bump, so that no tween outlives the shown counter.
class ResourceArrivalFeedback final : public scene::Component {
public:
    struct Settings {
        scene::Ref<flying_icons::FlyingIconsPresenter> flyingIcons;
        // Read at every arrival; nothing sounds while it holds none.
        reactive_assets::AssetOf<std::shared_ptr<audio::ISoundFX>> arriveSound;
        scene::Ref<scene::Node> bumpTarget;
        float bump = 1.15f;
        float bumpSeconds = 0.2f;
        float minSecondsBetweenSounds = 0.06f;
    };

    explicit ResourceArrivalFeedback(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnArrived();

    Settings settings_;
    rx::Subscription outstanding_;
    animation::Tween bump_;
    std::optional<double> lastSound_;
};

}  // namespace px::presentation::top_bar
