/*
 * Puts pointer clicks and clicks from code through one enabled-and-interactable check.
 */
#include "engine/ui/button.h"

namespace px::ui {

void Button::Click() {
    if (Enabled() && IsInteractable()) clicks_.OnNext();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace px::ui
