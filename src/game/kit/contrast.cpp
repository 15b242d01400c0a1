/*
 * Turns both colours into linear light, weighs their channels into one luminance each and compares
 * those, ignoring alpha.
 */
#include "game/kit/contrast.h"

#include <algorithm>
#include <cmath>

namespace px::kit {

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

}  // namespace

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // Ordering by brightness makes the arguments interchangeable; black and white give 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace px::kit
