#pragma once

#include <memory>

#include "common/audio/sound_fx.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "core/rx/observable.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"

namespace px::audio {

// Starts the game's music each time start-up completes. One lives for the whole run: it survives scene loads,
// and a second one, from a scene loaded again, destroys its own node.
class BackgroundMusicPresenter final : public scene::Component {
public:
    struct Settings {
        // The start-up runner's completion flag, which delivers its current value at once.
        rx::Observable<bool> isBootstrapped;
        reactive_assets::AssetOf<std::shared_ptr<ISoundFX>> backgroundMusic;
    };

    explicit BackgroundMusicPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override { bootstrappedSubscription_.Dispose(); }

private:
    Settings settings_;
    rx::Subscription bootstrappedSubscription_;
    bool isInstance_ = false;
};

}  // namespace px::audio
