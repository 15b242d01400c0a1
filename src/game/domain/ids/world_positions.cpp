/*
 * Turns a slot index into an offset from small tables, five along one line for the striker's rods
 * and three by three for the mirrors; a bad index throws before a table is read.
 */
#include "game/domain/ids/world_positions.h"

#include <array>
#include <stdexcept>

namespace px::ids {

Vec2 WorldPositions::GetKineticStrikerRodOffset(int index) {
    static constexpr std::array<float, 5> xs = {-0.313f, -0.15625f, 0.0f, 0.15625f, 0.313f};
    if (index < 0 || index > 4) throw std::out_of_range("index: Index must be between 0 and 4 inclusive.");
    return {xs[static_cast<size_t>(index)], -1.119f};
}

Vec2 WorldPositions::GetSolarMirrorMirrorOffset(int index) {
    static constexpr std::array<float, 3> xs = {-0.65625f, -0.03125f, 0.5625f};
    static constexpr std::array<float, 3> ys = {0.0625f, -0.5f, -1.0625f};
    if (index < 0 || index > 8) throw std::out_of_range("index: Index must be between 0 and 8 inclusive.");
    // Index 5 is column 5 % 3 = 2 and row 5 / 3 = 1, which gives {0.5625, -0.5}.
    return {xs[static_cast<size_t>(index % 3)], ys[static_cast<size_t>(index / 3)]};
}

}  // namespace px::ids
