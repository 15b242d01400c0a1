/*
 * Lays out counters in rows of equal columns and makes its own height fit the rows. Arrange drives
 * it: it measures the amounts, derives the grid from the widest counter seen so far, sets the
 * height, moves the elements below, then places the children. Measuring has to come first, since
 * GridFor reads widestCounter_.
 */
#include "game/presentation/top_bar/counter_rows_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/node.h"

namespace px::presentation::top_bar {

namespace {

// Text exactly as wide as its box may wrap after rounding to pixels.
constexpr float AmountSlack = 2;

}  // namespace

CounterRowsLayout::CounterRowsLayout(Settings settings)
    : settings_(std::move(settings)), measuredTexts_(settings_.amounts.size()) {}

// Uses as few rows as fit, then spreads the counters evenly over them. With width 400, inset 20,
// spacing 10 and minimum 90, room is 390 and 3 fit; 4 counters then make 2 rows of 2, not 3 and 1.
// Spacing is added to the room because the last column has no gap after it.
CounterRowsLayout::Grid CounterRowsLayout::GridFor(int count, float width) const {
    if (count <= 0) return {};
    const float minWidth = std::max(settings_.minWidth, widestCounter_);
    const float room = width - settings_.leftInset + settings_.spacing.x;
    const int fit = std::max(1, static_cast<int>(std::floor(room / (minWidth + settings_.spacing.x))));
    const int rows = (count + fit - 1) / fit;
    return {rows, (count + rows - 1) / rows};
}

void CounterRowsLayout::MeasureAmounts(ui::UiSystem& system) {
    for (size_t i = 0; i < settings_.amounts.size(); ++i) {
        ui::Label* label = settings_.amounts[i].Get();
        if (!label || !label->GetNode().ActiveInHierarchy() || label->Text() == measuredTexts_[i]) continue;
        const ui::RectTransform* own = ui::RectOf(label->GetNode());
        const scene::Node* counter = label->GetNode().Parent();
        const ui::RectTransform* whole = counter ? ui::RectOf(*counter) : nullptr;
        // Unwrapped: a box far wider than any amount.
        const std::optional<Vec2> text = label->PreferredSize({1e6f, 0}, system);
        if (!own || !whole || !text) continue;
        // Remembered only once measured, so a label that could not be measured is tried again on
        // the next pass.
        measuredTexts_[i] = label->Text();
        const float insets = whole->Size().x - own->Size().x;
        // Only grows, so a shorter amount does not narrow the columns again. A counter 120 wide
        // with a label of 80 has insets of 40; a text of 95 then needs 95 + 40 + 2 = 137.
        widestCounter_ = std::max(widestCounter_, text->x + insets + AmountSlack);
    }
}

Vec2 CounterRowsLayout::PreferredSize(Vec2 size, ui::UiSystem&) {
    const Grid grid = GridFor(static_cast<int>(LaidOutChildren(GetNode()).size()), size.x);
    const float height = grid.rows * settings_.rowHeight + std::max(grid.rows - 1, 0) * settings_.spacing.y;
    return {size.x, height};
}

void CounterRowsLayout::Arrange(Vec2 size, ui::UiSystem& system) {
    MeasureAmounts(system);
    const auto children = LaidOutChildren(GetNode());
    const Grid grid = GridFor(static_cast<int>(children.size()), size.x);
    const Vec2 fitted = PreferredSize(size, system);
    FitTo(fitted, false, true);
    size.y = fitted.y;
    // Only the height beyond one row pushes things down: two rows of 40 with spacing 5 are 85
    // high, which gives 45. With no rows the bound keeps it at 0.
    const float belowFirstRow = std::max(0.0f, fitted.y - settings_.rowHeight);
    for (const scene::Ref<ui::RectTransform>& below : settings_.below) {
        if (ui::RectTransform* rect = below.Get())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -belowFirstRow});
    }
    if (grid.perRow == 0) return;
    // As wide as with every counter shown, from the left: the first currencies do not stretch over the bar.
    int counters = 0;
    for (const scene::Node& child : GetNode().Children()) {
        const ui::RectTransform* rect = ui::RectOf(child);
        if (rect && !rect->IgnoresLayout()) ++counters;
    }
    // Hidden counters count here: with 2 of 5 shown and room for 3, the columns are a third wide,
    // not half.
    const int columns = std::max(grid.perRow, GridFor(counters, size.x).perRow);
    const float width =
        (size.x - settings_.leftInset - (columns - 1) * settings_.spacing.x) / static_cast<float>(columns);
    for (size_t i = 0; i < children.size(); ++i) {
        const int row = static_cast<int>(i) / grid.perRow;
        const int column = static_cast<int>(i) % grid.perRow;
        const float x = settings_.leftInset + column * (width + settings_.spacing.x);
        const float top = row * (settings_.rowHeight + settings_.spacing.y);
        // The rectangle's y runs up from the bottom edge: at height 85, row 0 sits at 45 and row 1
        // at 0.
        PlaceChild(*children[i], size, Rect{x, size.y - top - settings_.rowHeight, width, settings_.rowHeight});
    }
}

}  // namespace px::presentation::top_bar
