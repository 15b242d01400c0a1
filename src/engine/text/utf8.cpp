/*
 * Converts between UTF-8 bytes and code points, one character a call and with no state kept
 * between calls. The decoder takes the length from the lead byte, gathers six bits from each
 * further byte and judges the finished value last. A failure at any stage moves the position by a
 * single byte, so a caller's loop resumes at the very next one. The encoder picks the shortest
 * form that holds the value.
 */
#include "engine/text/utf8.h"

namespace px::text {

// The first byte is read unchecked, so `position` must be below the text's size; a loop has to
// test that before each call.
char32_t DecodeUtf8(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    int length = 0;
    char32_t codepoint = 0;
    // The least value that needs this length. Bytes C0 80 give 0, below 0x80, and are refused as
    // overlong.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++position;
        return ReplacementCharacter;
    }
    if (position + static_cast<size_t>(length) > text.size()) {
        ++position;
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++position;
            return ReplacementCharacter;
        }
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    if (codepoint < smallest || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        ++position;
        return ReplacementCharacter;
    }
    position += static_cast<size_t>(length);
    return codepoint;
}

void AppendUtf8(std::string& out, char32_t codepoint) {
    // Substituting here keeps the output well-formed: a lone 0xD800 is written as EF BF BD.
    if (codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) codepoint = ReplacementCharacter;
    if (codepoint < 0x80) {
        out.push_back(static_cast<char>(codepoint));
    } else if (codepoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codepoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else if (codepoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codepoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codepoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    }
}

}  // namespace px::text
