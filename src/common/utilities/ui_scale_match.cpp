/*
 * Keeps the UI scaler's match in step with the window's shape. Enabling and every update both go
 * through Apply, which does its work only when the size differs from the last one recorded.
 */
#include "common/utilities/ui_scale_match.h"

#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"

namespace px::utilities {

void UiScaleMatchController::OnEnabled() {
    if (!settings_.uiScaler) settings_.uiScaler = GetNode().Get<ui::Canvas>();
    // Makes the size comparison in Apply fail, so enabling sets the match again even if the window
    // kept its size.
    appliedWidth_ = -1;
    Apply();
}

void UiScaleMatchController::Update() {
    Apply();
}

void UiScaleMatchController::Apply() {
    ui::Canvas* canvas = settings_.uiScaler.Get();
    ui::UiSystem* system = canvas ? canvas->System() : nullptr;
    // Leaves the recorded size alone, so a later update tries again once there is a system.
    if (!system) return;
    const app::Engine& engine = system->GetEngine();
    const int width = engine.Width();
    const int height = engine.Height();
    if (width == appliedWidth_ && height == appliedHeight_) return;
    appliedWidth_ = width;
    appliedHeight_ = height;
    // A window of no area has no shape; the scaler gives it the reference canvas.
    if (width <= 0 || height <= 0) return;
    system->SetMatchWidthOrHeight(GetMatchWidthOrHeight(width, height));
}

}  // namespace px::utilities
