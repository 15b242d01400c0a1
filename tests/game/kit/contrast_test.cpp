/*
 * Checks the contrast measure against known pairs, then holds the colours of the theme and the
 * buttons to a ratio of at least 4.5.
 */
#include "game/kit/contrast.h"

#include <gtest/gtest.h>

#include "game/kit/button_look.h"
#include "game/kit/theme.h"

namespace px::kit {
namespace {

TEST(ContrastTest, MeasuresLikeTheUsualScale) {
    // Black on white is the largest ratio: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(ContrastRatio(Color::Hex(0x000000), Color::Hex(0xFFFFFF)), 21, 0.01);
    EXPECT_NEAR(ContrastRatio(Color::Hex(0x767676), Color::Hex(0xFFFFFF)), 4.54, 0.01);
    EXPECT_FLOAT_EQ(ContrastRatio(theme::Line, theme::Line), 1);
}

TEST(ContrastTest, EveryTextColourReadsOnWhatItIsDrawnOn) {
    // The lightest panel is the worst case for text on panels.
    for (const Color text :
         {theme::TextMain, theme::TextMuted, theme::Selection, theme::Gain, theme::Stars, theme::Hard,
          theme::Singularity, theme::Rarity[0], theme::Rarity[1], theme::Rarity[2], theme::Rarity[3]})
        EXPECT_GE(ContrastRatio(text, theme::PanelTop), 4.5f) << text.r << " " << text.g << " " << text.b;

    for (const ButtonStyle style :
         {ButtonStyle::Spend, ButtonStyle::Claim, ButtonStyle::Neutral, ButtonStyle::Inactive}) {
        SCOPED_TRACE(static_cast<int>(style));
        const ui_kit::ButtonColorPalette& palette = *PaletteOf(style);
        const Color label = palette.content.Value();
        Color bottom = palette.gradient.Value();
        // The gradient colour is measured as if opaque, whatever alpha the palette gives it, so
        // the label has to read on its full strength as well as on the base.
        bottom.a = 1;
        EXPECT_GE(ContrastRatio(label, palette.base.Value()), 4.5f);
        EXPECT_GE(ContrastRatio(label, bottom), 4.5f);
    }
}

}  // namespace
}  // namespace px::kit
