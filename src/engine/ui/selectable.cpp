/*
 * Turns pointer events, selection and interactability into one visible state. Events and setters
 * change a flag and call Refresh, which works the state out from the flags and hands it to Apply
 * when it differs from the stored one. Apply stores it, tints the target and publishes it. Update
 * refreshes again, to catch changes made elsewhere, such as on a canvas group above.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace px::ui {

Color StateColors::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal: return normal;
        case SelectionState::Highlighted: return highlighted;
        case SelectionState::Pressed: return pressed;
        case SelectionState::Selected: return selected;
        case SelectionState::Disabled: return disabled;
    }
    return normal;
}

Selectable::Selectable(Settings settings)
    : interactable_(settings.interactable), colors_(settings.colors), target_(std::move(settings.target)) {}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Refresh();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at the control's own node and stops at the nearest canvas; a group on the
    // canvas node still counts, as it is checked before the break.
    for (const scene::Node* node = &GetNode(); node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Get<CanvasGroup>(); group && group->Enabled() && !group->Interactable())
            return false;
        if (node->Get<Canvas>()) break;
    }
    return true;
}

void Selectable::SetSelected(bool selected) {
    selected_ = selected;
    Refresh();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    pointerInside_ = false;
    Refresh();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A press begun while unusable is dropped, so the control does not turn Pressed if it becomes
    // usable under a held pointer.
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnEnabled() {
    if (!target_) target_ = GetNode().Get<Graphic>();
    // Applied without comparing, since state_ may already hold the result, which Refresh would
    // then not publish.
    Apply({Evaluate(), true});
}

void Selectable::Update() {
    Refresh();
}

void Selectable::OnDisabled() {
    pointerInside_ = false;
    pointerDown_ = false;
    // Reset without publishing; subscribers hear the state on the next enabling.
    state_ = SelectionState::Normal;
}

SelectionState Selectable::Evaluate() const {
    // The order is the priority: a selected control under a held press is Pressed, not Selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Refresh(bool instant) {
    if (!Enabled()) return;
    const SelectionState state = Evaluate();
    if (state != state_) Apply({state, instant});
}

void Selectable::Apply(StateChange change) {
    state_ = change.state;
    if (colors_)
        if (Graphic* target = target_.Get()) target->SetTint(colors_->For(change.state));
    stateChanges_.OnNext(change);
}

}  // namespace px::ui
