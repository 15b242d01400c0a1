/*
 * Bounds-checks a palette lookup: one step darker than Shade900 asks for index 10 and throws
 * instead of reading past the array.
 */
#include "common/ui/colors/shaded_color.h"

#include <stdexcept>
#include <string>

namespace px::ui_kit {

Color ShadedColorConfig::Get(int shade) const {
    if (shade < 0 || shade >= static_cast<int>(shades.size()))
        throw std::out_of_range("shade: " + std::to_string(shade) + " is not one of the ten shades");
    return shades[static_cast<size_t>(shade)];
}

}  // namespace px::ui_kit
