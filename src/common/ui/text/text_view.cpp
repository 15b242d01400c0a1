/*
 * Adapts plain strings to the optional arguments the base class renders, and plays colour tweens
 * that read and write this view's label.
 */
#include "common/ui/text/text_view.h"

#include <optional>
#include <vector>

#include "engine/animation/tween_runner.h"
#include "engine/animation/tween_settings.h"
#include "engine/app/engine.h"

namespace px::ui_kit {

void TextView::Set(std::span<const std::string> texts) {
    std::vector<std::optional<std::string>> arguments(texts.begin(), texts.end());
    SetText(arguments);
}

animation::Tween TextView::TweenColor(Color color, float duration) {
    // The callbacks hold a bare pointer to the view, so the lifetime passed here must end with it.
    return GetEngine().Tweens().Play(animation::TweenSettings<Color>{
        .get = [this] { return GetTextColor(); },
        .set = [this](const Color& value) { SetTextColor(value); },
        .to = color,
        .duration = duration,
        .lifetime = Lifetime(),
    });
}

}  // namespace px::ui_kit
