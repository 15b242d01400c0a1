#pragma once

#include <memory>
#include <vector>

#include "common/ui/colors/shaded_color.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace px::ui_kit {

// The four colours of a button, applied together.
struct ButtonColorPalette {
    ShadedColor base;
    ShadedColor content;
    ShadedColor bevel;
    ShadedColor gradient;
};

// Colours a button's parts from its palette model: base, content and bevel graphics, and gradients from the base
// colour to the gradient colour.
class ApplyButtonColorPalette final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<const ButtonColorPalette>> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<ui::Graphic>> baseGraphics;
        std::vector<scene::Ref<ui::Graphic>> contentGraphics;
        std::vector<scene::Ref<ui::Graphic>> bevelGraphics;
        std::vector<scene::Ref<ui::Image>> gradients;
    };
    explicit ApplyButtonColorPalette(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<const ButtonColorPalette>& palette) override;

private:
    Settings settings_;
};

// Flips a button between an active and an inactive palette by setting the apply component's model. A model bound
// to an asset refuses the write (logged) and keeps its palette.
class ButtonColorPaletteSwitcher {
public:
    struct Settings {
        scene::Ref<ApplyButtonColorPalette> applyButtonColorPalette;
        std::shared_ptr<const ButtonColorPalette> active;
        std::shared_ptr<const ButtonColorPalette> inactive;
    };
    // Switches nothing until it is given a button.
    ButtonColorPaletteSwitcher() = default;
    explicit ButtonColorPaletteSwitcher(Settings settings) : settings_(std::move(settings)) {}

    void SetActive(bool isActive) const {
        if (settings_.applyButtonColorPalette)
            settings_.applyButtonColorPalette->Model().Set(isActive ? settings_.active : settings_.inactive);
    }
    // Follows the stream until the subscription, which is the caller's, is disposed.
    template <typename Source>
        requires requires { typename Source::ValueType; }
    [[nodiscard]] rx::Subscription SetActive(const Source& source) const {
        return source.Subscribe(
            [settings = settings_](const bool& isActive) { ButtonColorPaletteSwitcher(settings).SetActive(isActive); });
    }

private:
    Settings settings_;
};

}  // namespace px::ui_kit
