/*
 * Flips a stored on/off value on a click while the control is interactable, and makes the
 * checkmark node active to match after a change and on enabling.
 */
#include "engine/ui/toggle.h"

namespace px::ui {

Toggle::Toggle(Settings settings)
    : Selectable(std::move(settings.selectable)), isOn_(settings.isOn), checkmark_(settings.checkmark) {}

void Toggle::SetIsOn(bool on) {
    isOn_.Set(on);
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_.Value());
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (scene::Node* checkmark = checkmark_.Get()) checkmark->SetActive(isOn_.Value());
}

}  // namespace px::ui
