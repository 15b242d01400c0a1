/*
 * Writes a price as a sprite tag and an amount, and shows it in the Value type.
 */
#include "game/kit/cost_label.h"

#include <fmt/format.h>

#include "game/kit/text.h"

namespace px::kit {

std::string CostText(std::string_view currencySprite, std::string_view amount) {
    // Both parts go in as given; an empty amount still leaves the tag and a space.
    return fmt::format("<sprite name={}> {}", currencySprite, amount);
}

ui::Label& CostLabel(scene::Node& parent, CostLabelSettings settings) {
    return Text(parent, {.name = std::move(settings.name),
                         .text = CostText(settings.currency, settings.amount),
                         .type = theme::Value,
                         .color = settings.color,
                         .rect = settings.rect});
}

}  // namespace px::kit
