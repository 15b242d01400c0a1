#include "game/presentation/top_bar/counter_rows_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace px::presentation::top_bar {

CounterRowsLayout::Grid CounterRowsLayout::GridFor(int count, float width) const {
    if (count <= 0) return {};
    const float room = width - settings_.leftInset + settings_.spacing.x;
    const int fit = std::max(1, static_cast<int>(std::floor(room / (settings_.minWidth + settings_.spacing.x))));
    const int rows = (count + fit - 1) / fit;
    return {rows, (count + rows - 1) / rows};
}

Vec2 CounterRowsLayout::PreferredSize(Vec2 size, ui::UiSystem&) {
    const Grid grid = GridFor(static_cast<int>(LaidOutChildren(GetNode()).size()), size.x);
    const float height = grid.rows * settings_.rowHeight + std::max(grid.rows - 1, 0) * settings_.spacing.y;
    return {size.x, height};
}

void CounterRowsLayout::Arrange(Vec2 size, ui::UiSystem& system) {
    const auto children = LaidOutChildren(GetNode());
    const Grid grid = GridFor(static_cast<int>(children.size()), size.x);
    const Vec2 fitted = PreferredSize(size, system);
    FitTo(fitted, false, true);
    size.y = fitted.y;
    if (grid.perRow == 0) return;
    const float width =
        (size.x - settings_.leftInset - (grid.perRow - 1) * settings_.spacing.x) / static_cast<float>(grid.perRow);
    for (size_t i = 0; i < children.size(); ++i) {
        const int row = static_cast<int>(i) / grid.perRow;
        const int column = static_cast<int>(i) % grid.perRow;
        const float x = settings_.leftInset + column * (width + settings_.spacing.x);
        const float top = row * (settings_.rowHeight + settings_.spacing.y);
        PlaceChild(*children[i], size, Rect{x, size.y - top - settings_.rowHeight, width, settings_.rowHeight});
    }
}

}  // namespace px::presentation::top_bar
