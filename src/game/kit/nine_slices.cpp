/*
 * Holds a table of sprite names with their nine-slice borders and copies each entry into the
 * sprite cache.
 */
#include "game/kit/nine_slices.h"

#include <array>
#include <string_view>

namespace px::kit {

namespace {

struct Slice {
    std::string_view name;
    render::Insets border;
};

// Left, top, right, bottom in the units of each SVG; the art is drawn so that its corners lie inside these.
constexpr render::Insets ButtonBorder{40, 57, 40, 46};
// The layers of a button share one border, so they stretch alike and stay aligned; it keeps 40 +
// 40 across and 57 + 46 down unstretched. The array's size is written out: an extra entry does not
// compile until it is raised, while a size too large leaves entries with empty names that would be
// registered too.
constexpr std::array<Slice, 21> Slices{{
    {"ui-panel", {48, 48, 48, 48}},
    {"ui-sheet", {64, 64, 64, 64}},
    {"ui-card", {40, 40, 40, 40}},
    {"ui-well", {40, 40, 40, 40}},
    {"ui-panel-shadow", {72, 72, 72, 72}},
    {"ui-card-selected", {56, 56, 56, 56}},
    {"ui-button-claim", ButtonBorder},
    {"ui-button-neutral", ButtonBorder},
    {"ui-button-inactive", ButtonBorder},
    {"ui-button-outline", ButtonBorder},
    {"ui-button-outline-pressed", ButtonBorder},
    {"ui-button-bevel", ButtonBorder},
    {"ui-button-bevel-pressed", ButtonBorder},
    {"ui-button-face", ButtonBorder},
    {"ui-button-shine", ButtonBorder},
    {"ui-tab-bar", {48, 48, 48, 48}},
    {"ui-tab-selected", {40, 48, 40, 40}},
    {"ui-nav-bar", {0, 8, 0, 0}},
    {"ui-pill", {36, 36, 36, 36}},
    {"ui-progress-track", {20, 18, 20, 18}},
    {"ui-progress-fill", {20, 18, 24, 18}},
}};

}  // namespace

void RegisterNineSlices(render::SpriteCache& sprites) {
    for (const Slice& slice : Slices) sprites.SetBorder(slice.name, slice.border);
}

}  // namespace px::kit
