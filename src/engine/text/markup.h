#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace px::text {

// One thing a label shows: a character, or an inline sprite (`sprite` not empty, a view into the markup).
struct MarkupItem {
    char32_t codepoint = 0;
    std::string_view sprite;
    Color32 color;
};

// Reads label markup: `<color=#RRGGBB>` and `<color=#RRGGBBAA>` nest and close with `</color>`;
// `<sprite name=NAME>` (also `<sprite=NAME>`, quotes allowed) shows a sprite inline. A colour tag left open
// colours the rest; a stray `</color>` is dropped; anything else in angle brackets is shown as typed.
// `items` and `plain` (the text without markup) are cleared first; their capacity is kept.
void ParseMarkup(std::string_view markup, Color32 baseColor, std::vector<MarkupItem>& items, std::string& plain);

}  // namespace px::text
