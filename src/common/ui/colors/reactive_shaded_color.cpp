/*
 * Keeps one observable colour in step with a palette and shade. Set stores the new pair first,
 * then writes the colour directly or lets a tween write it step by step; bound graphics and
 * sprites follow through their subscriptions.
 */
#include "common/ui/colors/reactive_shaded_color.h"

#include "engine/animation/tween_awaiting.h"
#include "engine/animation/tween_settings.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite_renderer.h"

namespace px::ui_kit {

// color_ is declared before config_, so Value() still sees the palette before it is moved out.
ReactiveShadedColor::ReactiveShadedColor(ShadedColor color, animation::TweenRunner& tweens)
    : tweens_(tweens), color_(color.Value()), config_(std::move(color.config)), shade_(color.shade) {}

tasks::Task<> ReactiveShadedColor::Set(std::shared_ptr<const ShadedColorConfig> config, ShadeType shade,
                                       float animationDuration) {
    // Stopped first, so the old tween cannot write over the new colour and the next one starts
    // from the colour shown now.
    tween_.Stop();
    config_ = std::move(config);
    shade_ = shade;
    if (animationDuration <= 0) {
        color_.Set(GetCurrentColor());
        return tasks::Task<>::Completed();
    }
    tween_ = tweens_.Play(animation::TweenSettings<Color>{
        .get = [this] { return color_.Value(); },
        .set = [this](const Color& value) { color_.Set(value); },
        .to = GetCurrentColor(),
        .duration = animationDuration,
        .ease = animation::Ease::Linear,
    });
    return animation::WhenEnded(tween_);
}

rx::Subscription ReactiveShadedColor::Bind(ui::Graphic& graphic) const {
    return color_.Subscribe([target = scene::Ref<ui::Graphic>(graphic)](const Color& color) {
        if (target) target->SetColor(color);
    });
}

rx::Subscription ReactiveShadedColor::Bind(world::SpriteRenderer& renderer) const {
    return color_.Subscribe([target = scene::Ref<world::SpriteRenderer>(renderer)](const Color& color) {
        if (target) target->SetColor(color);
    });
}

}  // namespace px::ui_kit
