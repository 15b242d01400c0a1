#pragma once

namespace px::utilities {

// The width-to-height ratio above which a UI scaler matches the height: about 201/437 as a 32-bit float, a little
// below the 1016 by 2208 reference canvas, so that canvas itself matches the height.
inline constexpr float ReferenceAspectRatio = 0.45995423f;

// What a UI scaler matches: 1 (the height) for a screen wider than the reference, 0 (the width) otherwise.
constexpr float GetMatchWidthOrHeight(int screenWidth, int screenHeight) {
    return static_cast<float>(screenWidth) / static_cast<float>(screenHeight) > ReferenceAspectRatio ? 1.0f : 0.0f;
}

}  // namespace px::utilities
