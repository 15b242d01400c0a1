#pragma once

#include <memory>
#include <utility>

#include "common/haptics/haptics_enabled_controller.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/toggle.h"

namespace px::haptics {

// Shows the haptics switch on a toggle control and passes each flip on. Without a toggle in its settings it uses
// the one on its own node.
class HapticsToggle final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IHapticsEnabledController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Toggle> toggle;
    };

    explicit HapticsToggle(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), toggle_(std::move(settings.toggle)) {}

protected:
    void OnComponentCreated() override {
        if (!toggle_) toggle_ = GetNode().Get<ui::Toggle>();
    }

    void OnModelChanged(const std::shared_ptr<IHapticsEnabledController>& controller) override {
        if (!toggle_) return;
        toggle_->SetIsOn(controller->HapticsEnabled().Value());
        bool first = true;
        ModelSubscriptions() += toggle_->IsOn().Subscribe([controller, first](bool on) mutable {
            if (std::exchange(first, false)) return;
            controller->SetEnabled(on);
        });
    }

private:
    scene::Ref<ui::Toggle> toggle_;
};

}  // namespace px::haptics
