#pragma once

#include <string>
#include <string_view>

namespace px::text {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// The character that starts at `position`, which moves past it. A malformed or truncated sequence, an overlong
// form or a surrogate decodes as one U+FFFD and skips one byte, so decoding always advances.
char32_t DecodeUtf8(std::string_view text, size_t& position);

void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace px::text
