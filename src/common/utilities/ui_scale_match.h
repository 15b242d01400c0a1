#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"

namespace px::utilities {

// The width-to-height ratio above which a UI scaler matches the height: about 201/437 as a 32-bit float, a little
// below the 1016 by 2208 reference canvas, so that canvas itself matches the height.
inline constexpr float ReferenceAspectRatio = 0.45995423f;

// What a UI scaler matches: 1 (the height) for a screen wider than the reference, 0 (the width) otherwise.
constexpr float GetMatchWidthOrHeight(int screenWidth, int screenHeight) {
    return static_cast<float>(screenWidth) / static_cast<float>(screenHeight) > ReferenceAspectRatio ? 1.0f : 0.0f;
}

// Sets the match of its canvas's scaler from the screen's shape when it is enabled, so that a screen narrower than
// the reference fits its width and any other its height. Every screen canvas of a UI system shares that system's
// scaler. A desktop window may change its shape while the game runs, so the match follows the window's size.
class UiScaleMatchController final : public scene::Component {
public:
    struct Settings {
        // None means the canvas on its own node.
        scene::Ref<ui::Canvas> uiScaler;
    };

    explicit UiScaleMatchController(Settings settings = {}) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void Update() override;

private:
    void Apply();

    Settings settings_;
    int appliedWidth_ = -1;
    int appliedHeight_ = -1;
};

}  // namespace px::utilities
