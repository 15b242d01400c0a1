#pragma once

#include "engine/math/rect.h"
#include "engine/ui/layout_group.h"

namespace px::presentation::top_bar {

// Lays the shown counters out in rows that share the width equally, as few rows as keep every counter at least
// minWidth wide, with the counters spread evenly over them (four become two rows of two, not three and one). The
// node's height fits its rows; each row is rowHeight high.
class CounterRowsLayout final : public ui::LayoutGroup {
public:
    struct Settings {
        float minWidth = 240;
        float rowHeight = 96;
        Vec2 spacing{28, 24};
        // Room on the left of the first counter of each row, for an icon that overhangs it.
        float leftInset = 0;
    };

    explicit CounterRowsLayout(Settings settings) : settings_(settings) {}

    void Arrange(Vec2 size, ui::UiSystem& system) override;
    Vec2 PreferredSize(Vec2 size, ui::UiSystem& system) override;
    bool Fits(int axis) const override { return axis == 1; }

private:
    struct Grid {
        int rows = 0;
        int perRow = 0;
    };
    Grid GridFor(int count, float width) const;

    Settings settings_;
};

}  // namespace px::presentation::top_bar
