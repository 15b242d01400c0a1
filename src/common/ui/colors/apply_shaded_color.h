#pragma once

#include <memory>
#include <vector>

#include "common/ui/colors/reactive_shaded_color.h"
#include "common/ui/colors/shaded_color.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace px::ui_kit {

// Applies a shaded colour to something when it is created, and keeps following it once ReactiveColor is used.
class ApplyShadedColorBehaviour : public scene::Component {
public:
    // Made on first use; from then on every change of it is applied.
    ReactiveShadedColor& ReactiveColor();
    const ShadedColor& GetShadedColor() const { return color_; }

protected:
    explicit ApplyShadedColorBehaviour(ShadedColor color) : color_(std::move(color)) {}

    virtual void ApplyColor(Color color) = 0;

    void OnCreated() override { ApplyColor(color_.Value()); }
    void OnDestroyed() override { subscription_.Dispose(); }

private:
    ShadedColor color_;
    std::unique_ptr<ReactiveShadedColor> reactiveColor_;
    rx::Subscription subscription_;
};

// Colours UI graphics; a graphic gone missing is reported and the rest are still coloured.
class ApplyShadedColorToUIGraphics final : public ApplyShadedColorBehaviour {
public:
    struct Settings {
        ShadedColor color;
        // Empty: the graphic on the component's own node.
        std::vector<scene::Ref<ui::Graphic>> graphics;
    };
    explicit ApplyShadedColorToUIGraphics(Settings settings)
        : ApplyShadedColorBehaviour(std::move(settings.color)), graphics_(std::move(settings.graphics)) {}

protected:
    void ApplyColor(Color color) override;
    void OnCreated() override;

private:
    std::vector<scene::Ref<ui::Graphic>> graphics_;
};

}  // namespace px::ui_kit
