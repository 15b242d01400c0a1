#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/text/culture.h"

namespace px::text {

// One argument of a composite format: a number or a text. Built implicitly from what callers pass.
class FormatArg {
public:
    template <typename T>
        requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
    FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string_view(value)) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}

    // Writes the argument by a format item's format text (see AppendNumber); a text ignores the format.
    void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

private:
    std::variant<int64_t, float, double, std::string_view> value_;
};

// Replaces each format item "{index[,alignment][:format]}" of `composite` by that argument; "{{" and "}}" write a
// brace. A positive alignment pads on the left to that width, a negative one on the right. A malformed item or
// an index without an argument throws std::invalid_argument.
std::string FormatComposite(const Culture& culture, std::string_view composite, std::span<const FormatArg> args);

inline std::string Format(const Culture& culture, std::string_view composite, std::initializer_list<FormatArg> args) {
    return FormatComposite(culture, composite, std::span(args.begin(), args.size()));
}

inline std::string Format(std::string_view composite, std::initializer_list<FormatArg> args) {
    return FormatComposite(Culture::Invariant(), composite, std::span(args.begin(), args.size()));
}

}  // namespace px::text
