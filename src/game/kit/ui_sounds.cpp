/*
 * Turns a control's change to the pressed state into a sound, played through the UiSounds found in
 * the kept scene at that moment.
 */
#include "game/kit/ui_sounds.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/selectable.h"

namespace px::kit {

void UiSounds::Play(PressSoundKind kind) const {
    // Every kind but Toggle gets the button's sound; an unset sound plays nothing.
    const auto& sound = kind == PressSoundKind::Toggle ? settings_.toggle : settings_.button;
    if (sound) sound->Play();
}

void UiSounds::PlayFor(const scene::Node& node, PressSoundKind kind) {
    if (const UiSounds* sounds = node.GetScene().Manager().Kept().Find<UiSounds>()) sounds->Play(kind);
}

void PressSound::OnEnabled() {
    ui::Selectable* selectable = GetNode().Get<ui::Selectable>();
    if (!selectable) return;
    // The subscription lives in changes_, which OnDisabled empties, so a disabled control makes no
    // sound.
    changes_ = selectable->StateChanges().Subscribe([this](const ui::StateChange& change) {
        if (change.state == ui::SelectionState::Pressed) UiSounds::PlayFor(GetNode(), kind_);
    });
}

}  // namespace px::kit
