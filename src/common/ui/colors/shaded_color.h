#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/color.h"

namespace px::ui_kit {

enum class ShadeType : uint8_t {
    Shade50 = 0,
    Shade100 = 1,
    Shade200 = 2,
    Shade300 = 3,
    Shade400 = 4,
    Shade500 = 5,
    Shade600 = 6,
    Shade700 = 7,
    Shade800 = 8,
    Shade900 = 9,
};

// A palette of ten shades, 50 (lightest) to 900; white until set.
struct ShadedColorConfig {
    int sortIndex = 0;
    std::array<Color, 10> shades{Color::White(), Color::White(), Color::White(), Color::White(), Color::White(),
                                 Color::White(), Color::White(), Color::White(), Color::White(), Color::White()};

    // Throws std::out_of_range ("shade") for a value outside the ten shades.
    Color Get(ShadeType shade) const { return Get(static_cast<int>(shade)); }
    Color Get(int shade) const;
};

// A colour named by palette and shade, so views never hold literal colours. White without a palette.
struct ShadedColor {
    std::shared_ptr<const ShadedColorConfig> config;
    ShadeType shade = ShadeType::Shade500;

    Color Value() const { return config ? config->Get(shade) : Color::White(); }
    // The shade that many steps darker (or lighter, when negative); not clamped, so leaving the palette throws.
    Color GetColorWithShadeDelta(int delta) const {
        return config ? config->Get(static_cast<int>(shade) + delta) : Color::White();
    }
};

}  // namespace px::ui_kit
