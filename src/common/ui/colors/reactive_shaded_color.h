#pragma once

#include <memory>

#include "common/ui/colors/shaded_color.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_runner.h"

namespace px::world {
class SpriteRenderer;
}
namespace px::ui {
class Graphic;
}

namespace px::ui_kit {

// A shaded colour that can change palette or shade, optionally with a linear colour tween, and be watched.
class ReactiveShadedColor {
public:
    ReactiveShadedColor(ShadedColor color, animation::TweenRunner& tweens);
    ReactiveShadedColor(const ReactiveShadedColor&) = delete;
    ReactiveShadedColor& operator=(const ReactiveShadedColor&) = delete;
    ~ReactiveShadedColor() { tween_.Kill(); }

    const rx::ReadOnlyProperty<Color>& GetColor() const { return color_; }
    // The colour of the stored palette and shade, whatever the tween shows now.
    Color GetCurrentColor() const { return ShadedColor{config_, shade_}.Value(); }

    // Stops a running change where it stands and moves from there; a duration of 0 or less changes at once. The
    // task completes when the colour has arrived (cancelled when a later change cuts it short).
    tasks::Task<> Set(std::shared_ptr<const ShadedColorConfig> config, ShadeType shade, float animationDuration = 0);
    tasks::Task<> Set(std::shared_ptr<const ShadedColorConfig> config, float animationDuration = 0) {
        return Set(std::move(config), shade_, animationDuration);
    }
    tasks::Task<> Set(ShadeType shade, float animationDuration = 0) { return Set(config_, shade, animationDuration); }

    // Writes every colour, the current one at once, until the subscription is disposed.
    [[nodiscard]] rx::Subscription Bind(ui::Graphic& graphic) const;
    [[nodiscard]] rx::Subscription Bind(world::SpriteRenderer& renderer) const;

private:
    animation::TweenRunner& tweens_;
    rx::Property<Color> color_;
    std::shared_ptr<const ShadedColorConfig> config_;
    ShadeType shade_;
    animation::Tween tween_;
};

}  // namespace px::ui_kit
