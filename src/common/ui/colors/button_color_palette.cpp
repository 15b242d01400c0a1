/*
 * Spreads a new palette over a button's graphics and gradient images whenever the model changes,
 * skipping parts that are gone.
 */
#include "common/ui/colors/button_color_palette.h"

namespace px::ui_kit {

namespace {

void Colour(const std::vector<scene::Ref<ui::Graphic>>& graphics, Color color) {
    for (const auto& graphic : graphics)
        if (graphic) graphic->SetColor(color);
}

}  // namespace

void ApplyButtonColorPalette::OnModelChanged(const std::shared_ptr<const ButtonColorPalette>& palette) {
    Colour(settings_.baseGraphics, palette->base.Value());
    Colour(settings_.contentGraphics, palette->content.Value());
    Colour(settings_.bevelGraphics, palette->bevel.Value());
    for (const auto& image : settings_.gradients) {
        if (!image) continue;
        // Starts from the image's present gradient, so whatever else it holds survives; an image
        // without one gets a default gradient with both ends set below.
        ui::Gradient gradient = image->GetGradient().value_or(ui::Gradient{});
        gradient.from = palette->base.Value();
        gradient.to = palette->gradient.Value();
        image->SetGradient(gradient);
    }
}

}  // namespace px::ui_kit
