/*
 * Converts by 20 dB per tenfold gain (-20 dB is 0.1); the negated comparisons send NaN to silence
 * too.
 */
#include "engine/audio/decibels.h"

#include <cmath>

namespace px::audio {

float DecibelsToLinear(float decibels) {
    if (!(decibels > SilentDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float LinearToDecibels(float gain) {
    if (!(gain > 0.0f)) return SilentDecibels;
    return std::fmax(20.0f * std::log10(gain), SilentDecibels);
}

}  // namespace px::audio
