#pragma once

#include <memory>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/selectables/selectable_animation.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/toggle.h"

namespace px::ui_kit {

// Shows a toggle's value with a state animation: the selected look while on, the normal look while off. It snaps
// to the value when it starts and animates every change after; the toggle's pointer states keep its own tint.
class CustomToggle final : public scene::Component {
public:
    struct Settings {
        // Empty: the toggle on the component's own node.
        scene::Ref<ui::Toggle> toggle;
        reactive_assets::ReactiveAssetReference<float>::Settings transitionDuration{.defaultValue = 0.1f};
        std::shared_ptr<ISelectableAnimation> animation;
    };
    explicit CustomToggle(Settings settings)
        : toggle_(settings.toggle),
          transitionDuration_(std::move(settings.transitionDuration)),
          animation_(std::move(settings.animation)) {}

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    void Show(bool isOn, float duration);

    scene::Ref<ui::Toggle> toggle_;
    reactive_assets::ReactiveAssetReference<float> transitionDuration_;
    std::shared_ptr<ISelectableAnimation> animation_;
    tasks::CancellationSource current_;
    rx::Subscription valueChanged_;
};

}  // namespace px::ui_kit
