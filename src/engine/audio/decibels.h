#pragma once

namespace px::audio {

// A mixer volume at or below this is silence.
inline constexpr float SilentDecibels = -80.0f;

// 0 dB is a gain of 1; anything at or below SilentDecibels, and NaN, is a gain of 0.
float DecibelsToLinear(float decibels);
// The inverse, floored at SilentDecibels: a gain of 0 (or below, or NaN) gives SilentDecibels.
float LinearToDecibels(float gain);

}  // namespace px::audio
