#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace px::kit {

// A price as a label shows it: the currency's sprite, then the amount ("<sprite name=currency-soft> 1.85M").
std::string CostText(std::string_view currencySprite, std::string_view amount);

struct CostLabelSettings {
    std::string name = "Cost";
    std::string currency = "currency-soft";
    // Already formatted.
    std::string amount;
    Color color = theme::Stars;
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {320, 64});
};

ui::Label& CostLabel(scene::Node& parent, CostLabelSettings settings);

}  // namespace px::kit
