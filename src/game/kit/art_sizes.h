#pragma once

// The interface art's sizes in its SVGs. An image drawn with its art's larger side as the slice size keeps the
// border (corners, rims, lips) exactly as drawn; twice that doubles them.
namespace px::kit::art {

inline constexpr float Button = 128;
inline constexpr float Panel = 128;
inline constexpr float Sheet = 160;
inline constexpr float PanelShadow = 176;
inline constexpr float Card = 112;
inline constexpr float CardHalo = 144;
inline constexpr float TabBar = 128;
inline constexpr float TabSelected = 112;
inline constexpr float PillWidth = 96;
inline constexpr float PillHeight = 72;
inline constexpr float BarWidth = 128;
inline constexpr float BarHeight = 36;

// Pills and bars stretch only in length: scaled to the rectangle's height, their round ends stay round.
constexpr float LengthOnlySlice(float artWidth, float artHeight, float height) {
    return artWidth * height / artHeight;
}

}  // namespace px::kit::art
