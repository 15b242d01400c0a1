#pragma once

#include "engine/scene/component.h"

namespace px::ui {

// Settings for a whole subtree: its alpha multiplies every graphic below; when not interactable the selectables
// below show as disabled and ignore the pointer; when it does not block raycasts nothing below catches a hit,
// so taps pass through to what lies under it.
class CanvasGroup final : public scene::Component {
public:
    struct Settings {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    explicit CanvasGroup(Settings settings) : settings_(settings) {}

    float Alpha() const { return settings_.alpha; }
    void SetAlpha(float alpha) { settings_.alpha = alpha; }
    bool Interactable() const { return settings_.interactable; }
    void SetInteractable(bool interactable) { settings_.interactable = interactable; }
    bool BlocksRaycasts() const { return settings_.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { settings_.blocksRaycasts = blocks; }

private:
    Settings settings_;
};

}  // namespace px::ui
