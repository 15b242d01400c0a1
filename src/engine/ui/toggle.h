#pragma once

#include "core/rx/property.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"

namespace px::ui {

// A selectable that flips between on and off on each click, showing `checkmark` while on.
class Toggle final : public Selectable {
public:
    struct Settings {
        bool isOn = false;
        scene::Ref<scene::Node> checkmark;
        Selectable::Settings selectable;
    };

    explicit Toggle(Settings settings);

    const rx::ReadOnlyProperty<bool>& IsOn() const { return isOn_; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowCheckmark();

    rx::Property<bool> isOn_;
    scene::Ref<scene::Node> checkmark_;
};

}  // namespace px::ui
