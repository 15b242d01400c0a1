/*
 * Pushes a shaded colour to UI graphics, once on creation and again on every change of the
 * reactive colour. The reactive colour is built on first request, and its subscription feeds the
 * same ApplyColor that creation uses.
 */
#include "common/ui/colors/apply_shaded_color.h"

#include "core/log/log.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::ui_kit {

ReactiveShadedColor& ApplyShadedColorBehaviour::ReactiveColor() {
    if (!reactiveColor_) {
        reactiveColor_ = std::make_unique<ReactiveShadedColor>(color_, GetEngine().Tweens());
        subscription_ = reactiveColor_->GetColor().Subscribe([this](const Color& color) { ApplyColor(color); });
    }
    return *reactiveColor_;
}

void ApplyShadedColorToUIGraphics::OnCreated() {
    // Must precede the base call, which runs ApplyColor over this list at once.
    if (graphics_.empty()) graphics_.emplace_back(GetNode().Get<ui::Graphic>());
    ApplyShadedColorBehaviour::OnCreated();
}

void ApplyShadedColorToUIGraphics::ApplyColor(Color color) {
    for (const auto& graphic : graphics_) {
        if (!graphic) {
            log::Warning("Graphic is null in {} / {}", GetNode().GetScene().Name(), GetNode().Name());
            continue;
        }
        graphic->SetColor(color);
    }
}

}  // namespace px::ui_kit
