#pragma once

#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace px::presentation {

// Keeps the hole of the shared pop-up shade (a kit::ShadeAround node) under the face of the pop-up just above the
// shade's canvas, where the pop-up controller keeps the top pop-up, each frame once the layout is done: the face
// hides what lies under it, sliding in or not. Without such a face the hole is empty and the shade whole.
class PopUpFaceHole final : public scene::Component {
public:
    struct Settings {
        ui::UiSystem* ui = nullptr;
        scene::Ref<ui::Canvas> canvas;
    };

    explicit PopUpFaceHole(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { afterLayout_ = {}; }

private:
    void Fit();

    Settings settings_;
    rx::Subscription afterLayout_;
};

}  // namespace px::presentation
