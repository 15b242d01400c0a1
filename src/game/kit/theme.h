#pragma once

#include "engine/render/color.h"
#include "engine/render/rasterizer.h"

// The look of the game: every colour, type size, radius and spacing that screens use. Nothing outside the kit
// names a colour or a font size.
namespace px::kit::theme {

// Space and its nebulae.
inline constexpr Color SpaceTop = Color::Hex(0x070A1F);
inline constexpr Color SpaceBottom = Color::Hex(0x121248);
inline constexpr Color NebulaViolet = Color::Hex(0x7A2BE0);
inline constexpr Color NebulaPink = Color::Hex(0xE0309F);
inline constexpr Color NebulaBlue = Color::Hex(0x1488D8);

// Panels.
inline constexpr Color PanelTop = Color::Hex(0x272E6E);
inline constexpr Color PanelBottom = Color::Hex(0x171B4A);
inline constexpr Color Well = Color::Hex(0x0D1033);
inline constexpr Color Line = Color::Hex(0x46509E);
inline constexpr Color Ink = Color::Hex(0x0B0C2A);
inline constexpr Color AlertDot = Color::Hex(0xFF5470);

// Text, each at least 4.5:1 on the lightest panel.
inline constexpr Color TextMain = Color::Hex(0xF4F6FF);
inline constexpr Color TextMuted = Color::Hex(0xB4BCEE);
inline constexpr Color Selection = Color::Hex(0x5BE7FF);  // also shards
inline constexpr Color Gain = Color::Hex(0x5CF2B0);       // also hero xp
inline constexpr Color Stars = Color::Hex(0xFFD45E);      // also soft currency
inline constexpr Color Hard = Color::Hex(0xFF5FD2);
inline constexpr Color Singularity = Color::Hex(0xB79BFF);

// Rarities, lowest first.
inline constexpr Color Rarity[] = {Color::Hex(0x8FE8C4), Color::Hex(0x5BC8FF), Color::Hex(0xE08CFF),
                                   Color::Hex(0xFFC247)};

// Button labels on their faces.
inline constexpr Color SpendLabel = Color::Hex(0x3A1A00);
inline constexpr Color ClaimLabel = Color::Hex(0x04291F);
// The colours of a button in each style: its face's gradient from top to bottom, how strongly the white shine
// across the face's top shows, the lip below the face and the label on it.
struct ButtonColors {
    Color top;
    Color bottom;
    float shine;
    Color bevel;
    Color label;
};
inline constexpr ButtonColors SpendButton{Color::Hex(0xFFE27A), Color::Hex(0xFFA72E), 0.3f, Color::Hex(0xB85A10),
                                          SpendLabel};
inline constexpr ButtonColors ClaimButton{Color::Hex(0x8CFBCB), Color::Hex(0x25CF96), 0.3f, Color::Hex(0x0B7A5E),
                                          ClaimLabel};
inline constexpr ButtonColors NeutralButton{Color::Hex(0x4562E6), Color::Hex(0x3142B8), 0.1f, Color::Hex(0x1A2270),
                                            TextMain};
inline constexpr ButtonColors InactiveButton{Color::Hex(0x2E3468), Color::Hex(0x282D5C), 0.0f, Color::Hex(0x171A40),
                                             TextMuted};
// Multiplies art that has no inactive form of its own (a close or back symbol) while it cannot be used.
inline constexpr Color DisabledTint{0.6f, 0.6f, 0.7f, 0.6f};
// Behind a pop-up: the screen under it dims.
inline constexpr Color Backdrop = Color::Hex(0x05061A, 0.72f);
// The shared shade behind the pop-ups that have no background of their own: one layer as dark as two of Backdrop
// (1 - 0.28 x 0.28), which keeps the battle's glows faint behind their panels.
inline constexpr Color PopUpShade = Color::Hex(0x05061A, 0.9216f);

// Type: Inter, in canvas units.
struct Type {
    render::FontWeight weight;
    float size;
};
inline constexpr Type HeroName{render::FontWeight::Black, 96};
inline constexpr Type Title{render::FontWeight::Black, 72};
inline constexpr Type Heading{render::FontWeight::ExtraBold, 52};
inline constexpr Type FloatingNumber{render::FontWeight::ExtraBold, 56};
inline constexpr Type Value{render::FontWeight::ExtraBold, 46};
inline constexpr Type ButtonLabel{render::FontWeight::ExtraBold, 44};
inline constexpr Type Body{render::FontWeight::Medium, 38};
inline constexpr Type Caption{render::FontWeight::SemiBold, 34};  // the smallest text there is
// Text over the world gets an ink outline this wide.
inline constexpr float WorldTextOutline = 5;

// Space, in canvas units.
inline constexpr float Margin = 32;
inline constexpr float SheetPadding = 48;
inline constexpr float Gap = 24;
inline constexpr float SheetRadius = 60;
inline constexpr float PanelRadius = 44;
inline constexpr float CardRadius = 36;
inline constexpr float ButtonRadius = 34;
// Every control catches touches over at least this square, whatever the size of its art.
inline constexpr float MinTouch = 130;

// A button that repeats while held clicks first this long after the press; the gaps then shorten evenly to the
// fastest one, reached at the HoldRepeatSteps-th repeat and kept from there.
inline constexpr float HoldFirstRepeatSeconds = 0.5f;
inline constexpr float HoldFastestRepeatSeconds = 0.1f;
inline constexpr int HoldRepeatSteps = 10;
// How long a switched-on toggle takes to light up.
inline constexpr float ToggleFadeSeconds = 0.15f;

}  // namespace px::kit::theme
