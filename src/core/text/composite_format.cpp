/*
 * Expands a composite format in one pass from left to right, copying plain text, halving doubled
 * braces and replacing each item by its argument. An item is cut at its colon, then at its comma,
 * and what remains is the index. Padding comes last, once the argument's written length is known.
 */
#include "core/text/composite_format.h"

#include <charconv>
#include <stdexcept>

#include "core/text/number_format.h"

namespace px::text {

void FormatArg::AppendTo(std::string& out, std::string_view format, const Culture& culture) const {
    std::visit(
        [&](auto value) {
            if constexpr (std::is_same_v<decltype(value), std::string_view>) {
                out += value;
            } else {
                AppendNumber(out, value, format, culture);
            }
        },
        value_);
}

std::string FormatComposite(const Culture& culture, std::string_view composite, std::span<const FormatArg> args) {
    auto fail = [&] { throw std::invalid_argument("Invalid composite format: " + std::string(composite)); };
    std::string out;
    size_t i = 0;
    while (i < composite.size()) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 >= composite.size() || composite[i + 1] != '}') fail();
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a format text cannot contain one: "{0:}}}" is
        // an item with an empty format, followed by a written brace.
        const size_t close = composite.find('}', i);
        if (close == std::string_view::npos) fail();
        std::string_view item = composite.substr(i + 1, close - i - 1);
        i = close + 1;

        std::string_view format;
        // Splitting at the colon first keeps a format's commas out of the alignment: "{0,8:0,0}"
        // has width 8 and format "0,0".
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            const std::string_view width = item.substr(comma + 1);
            const auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), alignment);
            if (error != std::errc{} || end != width.data() + width.size()) fail();
            item = item.substr(0, comma);
        }
        size_t index = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), index);
        // from_chars skips no spaces and reads no minus sign into an unsigned index, so "{ 0}" and
        // "{-1}" fail.
        if (item.empty() || error != std::errc{} || end != item.data() + item.size() || index >= args.size()) fail();

        const size_t start = out.size();
        args[index].AppendTo(out, format, culture);
        // Widened before negating, since the lowest int has no positive counterpart.
        const size_t width = static_cast<size_t>(alignment < 0 ? -static_cast<int64_t>(alignment) : alignment);
        // The width counts bytes and never truncates. For the text "ab", "{0,5}" inserts three
        // spaces before it and "{0,-5}" adds them after.
        if (const size_t written = out.size() - start; written < width) {
            if (alignment > 0) {
                out.insert(start, width - written, ' ');
            } else {
                out.append(width - written, ' ');
            }
        }
    }
    return out;
}

}  // namespace px::text
