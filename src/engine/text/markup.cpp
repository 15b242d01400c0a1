/*
 * Splits label markup into a flat list of coloured characters and sprites, and collects the text
 * without its tags. One pass walks the bytes: at each '<' it tries to read a tag, and whatever
 * isn't recognised falls through to be decoded as an ordinary character. Sprite items add nothing
 * to the plain text, so the two outputs don't match index for index. Sprite names are views, so
 * the markup must outlive the items.
 */
#include "engine/text/markup.h"

#include "engine/text/utf8.h"

namespace px::text {

namespace {

// Counted from '<' to '>', so a tag's text can have up to 79 bytes; a longer one is shown as
// typed.
constexpr size_t LongestTag = 80;

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from counting as both its own opening and closing.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string_view SpriteName(std::string_view tag) {
    std::string_view rest;
    if (tag.starts_with("sprite name=")) {
        rest = tag.substr(12);
    } else if (tag.starts_with("sprite=")) {
        rest = tag.substr(7);
    } else {
        return {};
    }
    const std::string_view name = Unquoted(rest);
    for (char c : name) {
        // An empty result means "not a sprite tag", so `<sprite name="coin" x>` is shown as typed.
        if (c == ' ' || c == '"' || c == '\'' || c == '<') return {};
    }
    return name;
}

}  // namespace

void ParseMarkup(std::string_view markup, Color32 baseColor, std::vector<MarkupItem>& items, std::string& plain) {
    items.clear();
    plain.clear();
    // Colours open at this moment; the last one applies.
    Color32 stack[16];
    size_t depth = 0;
    size_t overflow = 0;  // colour tags past the stack's depth, which only need closing
    Color32 color = baseColor;

    size_t position = 0;
    while (position < markup.size()) {
        if (markup[position] == '<') {
            const size_t close = markup.find('>', position + 1);
            if (close != std::string_view::npos && close - position <= LongestTag) {
                const std::string_view tag = markup.substr(position + 1, close - position - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    const std::optional<Color> parsed = Color::Parse(Unquoted(tag.substr(6)));
                    if (parsed) {
                        if (depth < std::size(stack)) {
                            // Saves the colour in force before the tag, which is what the matching
                            // close restores.
                            stack[depth++] = color;
                        } else {
                            ++overflow;
                        }
                        color = parsed->ToColor32();
                    } else {
                        known = false;
                    }
                } else if (tag == "/color") {
                    if (overflow > 0) {
                        --overflow;
                    } else if (depth > 0) {
                        color = stack[--depth];
                    }
                } else if (const std::string_view sprite = SpriteName(tag); !sprite.empty()) {
                    items.push_back({0, sprite, color});
                } else {
                    known = false;
                }
                if (known) {
                    position = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag this consumes just the '<'; the rest follows one character at a time,
        // so `<b>` gives three items.
        const size_t start = position;
        const char32_t codepoint = DecodeUtf8(markup, position);
        // A replacement character made from a single byte of 0x80 or above stands for malformed
        // input, so its proper encoding is written instead of the raw byte. A U+FFFD really
        // present in the markup takes three bytes and is copied as it is.
        if (codepoint == ReplacementCharacter && position - start == 1 &&
            static_cast<unsigned char>(markup[start]) >= 0x80) {
            AppendUtf8(plain, codepoint);
        } else {
            plain.append(markup.substr(start, position - start));
        }
        items.push_back({codepoint, {}, color});
    }
}

}  // namespace px::text
