#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/big_numbers/big_double.h"
#include "common/ui/text/text_view.h"
#include "engine/render/color.h"
#include "engine/scene/ref.h"

namespace px::utilities {

// Writes the same thing into a group of text views, in order. No views, nothing to do; a view that is gone is
// skipped.
using TextViews = std::span<const scene::Ref<ui_kit::TextView>>;

void SetAll(TextViews views, Color color);
void SetAll(TextViews views, std::string_view text);
// Each view's format filled with these texts as its whole argument list.
void SetAll(TextViews views, std::span<const std::string> texts);
// Gives each view the format and its argument count first, then the texts.
void SetAll(TextViews views, std::string_view format, int formatArgumentCount, std::span<const std::string> texts);
void ClearAll(TextViews views);

// A number's text form (see ui_kit::TextOf), made once for all the views.
template <typename T>
    requires std::is_arithmetic_v<T> || std::same_as<T, BigDouble>
void SetAll(TextViews views, const T& value) {
    if (views.empty()) return;
    SetAll(views, std::string_view(ui_kit::TextOf(value)));
}

}  // namespace px::utilities
