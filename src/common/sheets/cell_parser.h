#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/sheets/sheet_error.h"

// How a cell's text becomes a value, the same on every device whatever its language settings. Integers,
// floats, booleans and texts are built in; an enumeration reads by the names its EnumNames lists; other kinds
// (big numbers) join by specialising CellParser<T> with `static T Parse(std::string_view cell)`.
namespace px::sheets {

template <class T>
struct CellParser;

// Specialise with `static constexpr std::array<std::pair<std::string_view, E>, N> values`; names match with
// their letter case.
template <class E>
struct EnumNames;

template <class T>
concept CellType = requires(std::string_view cell) {
    { CellParser<T>::Parse(cell) } -> std::same_as<T>;
};

// Space, tab, line feed, vertical tab, form feed and carriage return.
std::string_view TrimBlanks(std::string_view text);

template <>
struct CellParser<std::string> {
    static std::string Parse(std::string_view cell) { return std::string(cell); }
};

template <>
struct CellParser<int32_t> {
    static int32_t Parse(std::string_view cell);
};

template <>
struct CellParser<int64_t> {
    static int64_t Parse(std::string_view cell);
};

template <>
struct CellParser<float> {
    static float Parse(std::string_view cell);
};

template <>
struct CellParser<double> {
    static double Parse(std::string_view cell);
};

template <>
struct CellParser<bool> {
    static bool Parse(std::string_view cell);
};

template <class E>
    requires std::is_enum_v<E> && requires { EnumNames<E>::values; }
struct CellParser<E> {
    static E Parse(std::string_view cell) {
        for (const auto& [name, value] : EnumNames<E>::values) {
            if (name == cell) return value;
        }
        throw SheetError(SheetErrorKind::Format, "\"" + std::string(cell) + "\" names no member");
    }
};

}  // namespace px::sheets
