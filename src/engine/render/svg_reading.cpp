/*
 * Picks a few numbers out of SVG text by searching for tag and attribute names, without building a
 * document. A tag is cut out as a slice first and its attributes are searched within that slice,
 * so one that is missing is not taken from a later tag. The slices point into the caller's text.
 */
#include "engine/render/svg_reading.h"

#include <charconv>

namespace px::render {

namespace {

// std::from_chars accepts no leading blanks, hence the loop. It stops at the first character that
// cannot belong to the number, so `64px` gives 64.
std::optional<float> NumberAfter(std::string_view text, size_t position) {
    while (position < text.size() && (text[position] == ' ' || text[position] == ',')) ++position;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data() + position, text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + position) return std::nullopt;
    return value;
}

// The text of the tag that starts at `start`, up to its closing bracket.
std::string_view TagAt(std::string_view svg, size_t start) {
    const size_t end = svg.find('>', start);
    return svg.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

std::optional<float> SvgAttribute(std::string_view tag, std::string_view name) {
    const size_t at = tag.find(name);
    if (at == std::string_view::npos) return std::nullopt;
    size_t position = at + name.size();
    // The number starts two characters on, past the equals sign and the quote; the length test
    // keeps that position within the tag.
    if (position + 1 >= tag.size() || tag[position] != '=') return std::nullopt;
    return NumberAfter(tag, position + 2);
}

Vec2 SvgSize(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view tag = TagAt(svg, start);
    const std::optional<float> width = SvgAttribute(tag, " width");
    const std::optional<float> height = SvgAttribute(tag, " height");
    if (width && height) return {*width, *height};
    const size_t viewBox = tag.find("viewBox=");
    if (viewBox == std::string_view::npos) return {};
    float values[4] = {};
    size_t position = viewBox + 9;
    for (float& value : values) {
        while (position < tag.size() && (tag[position] == ' ' || tag[position] == ',')) ++position;
        const auto [next, error] = std::from_chars(tag.data() + position, tag.data() + tag.size(), value);
        if (error != std::errc()) return {};
        position = static_cast<size_t>(next - tag.data());
    }
    // A view box lists its minimum x, minimum y, width and height, so `0 0 64 32` gives 64 by 32.
    return {values[2], values[3]};
}

std::vector<Rect> SvgCircleBounds(std::string_view svg) {
    std::vector<Rect> bounds;
    for (size_t start = svg.find("<circle"); start != std::string_view::npos; start = svg.find("<circle", start + 1)) {
        const std::string_view tag = TagAt(svg, start);
        const std::optional<float> x = SvgAttribute(tag, " cx");
        const std::optional<float> y = SvgAttribute(tag, " cy");
        const std::optional<float> radius = SvgAttribute(tag, " r");
        // The negated test also drops a radius that is NaN.
        if (!x || !y || !radius || !(*radius > 0)) continue;
        // A centre of (10, 12) with radius 4 gives a box at (6, 8), 8 wide and 8 high.
        bounds.push_back({*x - *radius, *y - *radius, 2 * *radius, 2 * *radius});
    }
    return bounds;
}

}  // namespace px::render
