#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/sheets/cell_parser.h"

// Cells of the shared value types that every feature's sheets use: big numbers, and stat modes by name.
template <>
struct px::sheets::CellParser<px::BigDouble> {
    static BigDouble Parse(std::string_view cell) { return BigDouble::Parse(TrimBlanks(cell)); }
};

template <>
struct px::sheets::EnumNames<px::processing_pipelines::Mode> {
    using Mode = processing_pipelines::Mode;
    static constexpr std::array<std::pair<std::string_view, Mode>, 4> values = {{
        {"Add", Mode::Add},
        {"AddToMultiplier", Mode::AddToMultiplier},
        {"Multiply", Mode::Multiply},
        {"AddPostMultiply", Mode::AddPostMultiply},
    }};
};
