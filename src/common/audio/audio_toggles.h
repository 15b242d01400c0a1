/*
 * Ties a toggle control to one volume of the audio controller. The base class does the work when
 * the model arrives: it sets the toggle from the current volume, then writes each later flip back.
 * The two final classes only choose which volume is read and set. The volume is read once per
 * model change, not followed.
 */
#pragma once

#include <memory>
#include <utility>

#include "common/audio/audio_controller.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/toggle.h"

namespace px::audio {

// Switches one of the two volumes between full and silent with a toggle control: on when the volume is above 0,
// and each flip sets it to 1 or 0. Without a toggle in its settings it uses the one on its own node.
class AudioVolumeToggle : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IAudioController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Toggle> toggle;
    };

protected:
    explicit AudioVolumeToggle(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), toggle_(std::move(settings.toggle)) {}

    virtual const rx::ReadOnlyProperty<float>& Volume(IAudioController& audio) const = 0;
    virtual void SetVolume(IAudioController& audio, float volume) const = 0;

    void OnComponentCreated() override {
        // The node may have no toggle either, which is why OnModelChanged checks again.
        if (!toggle_) toggle_ = GetNode().Get<ui::Toggle>();
    }

    void OnModelChanged(const std::shared_ptr<IAudioController>& audio) override {
        if (!toggle_) return;
        // Set before subscribing, so that this change is not taken for a player's flip.
        toggle_->SetIsOn(Volume(*audio).Value() > 0);
        // The subscription is expected to deliver the current state at once, and that first value
        // is skipped. Otherwise a stored volume of 0.4, which shows as on, would be overwritten
        // with 1 just by showing the toggle. A real flip off and on does end at 1, not 0.4.
        bool first = true;
        ModelSubscriptions() += toggle_->IsOn().Subscribe([this, audio, first](bool on) mutable {
            if (std::exchange(first, false)) return;
            SetVolume(*audio, on ? 1.0f : 0.0f);
        });
    }

private:
    scene::Ref<ui::Toggle> toggle_;
};

class AudioSFXToggle final : public AudioVolumeToggle {
public:
    explicit AudioSFXToggle(Settings settings) : AudioVolumeToggle(std::move(settings)) {}

protected:
    const rx::ReadOnlyProperty<float>& Volume(IAudioController& audio) const override { return audio.GameSFXVolume(); }
    void SetVolume(IAudioController& audio, float volume) const override { audio.SetGameSFXVolume(volume); }
};

class AudioMusicToggle final : public AudioVolumeToggle {
public:
    explicit AudioMusicToggle(Settings settings) : AudioVolumeToggle(std::move(settings)) {}

protected:
    const rx::ReadOnlyProperty<float>& Volume(IAudioController& audio) const override { return audio.MusicSFXVolume(); }
    void SetVolume(IAudioController& audio, float volume) const override { audio.SetMusicSFXVolume(volume); }
};

}  // namespace px::audio
