/*
 * Checks UTF-8 decoding and encoding against literal byte sequences, including malformed ones,
 * which must yield replacement characters and never stop the decoder.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace px::text {
namespace {

// DecodeUtf8 moves the position itself, so it has to consume at least one byte even on bad input
// or this loop would not end.
std::u32string DecodeAll(std::string_view text) {
    std::u32string out;
    for (size_t position = 0; position < text.size();) out.push_back(DecodeUtf8(text, position));
    return out;
}

TEST(Utf8, DecodesEveryLengthAndRoundTrips) {
    // One character of each encoded length, 1 to 4 bytes, with a plain letter after the longest to
    // show that decoding resumes in step.
    const std::u32string text = U"a\u00E9\u20AC\U0001F680z";
    std::string encoded;
    for (char32_t c : text) AppendUtf8(encoded, c);
    EXPECT_EQ(encoded, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80z");
    EXPECT_EQ(DecodeAll(encoded), text);
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::u32string decoded;
    };
    // Each rejected byte gives its own replacement character, as in the surrogate's three bytes
    // giving three. A valid byte after a bad lead is kept: in "\xC3z" the z survives.
    const Case cases[] = {
        {"truncated at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead without continuation", "\xC3z", U"\uFFFDz"},
        {"invalid lead", "\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.decoded) << c.name;
}

}  // namespace
}  // namespace px::text
