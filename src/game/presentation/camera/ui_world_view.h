#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera_2d.h"

namespace px::presentation::camera {

// Lets the UI's world canvases (the ships' tap areas) be drawn and hit where this camera shows the world, while
// it is enabled.
class UiWorldView final : public scene::Component {
public:
    struct Settings {
        ui::UiSystem* ui = nullptr;
        scene::Ref<world::Camera2D> camera;
    };
    explicit UiWorldView(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        if (!settings_.ui) return;
        uiAlive_ = settings_.ui->Lifetime();
        settings_.ui->SetWorldView([camera = settings_.camera] {
            const world::Camera2D* shown = camera.Get();
            return shown ? shown->View().WorldToScreenMatrix() : glm::mat3(1);
        });
    }
    void OnDisabled() override {
        // The UI may go before the scenes do.
        if (settings_.ui && !uiAlive_.expired()) settings_.ui->SetWorldView({});
    }

private:
    Settings settings_;
    std::weak_ptr<const void> uiAlive_;
};

}  // namespace px::presentation::camera
