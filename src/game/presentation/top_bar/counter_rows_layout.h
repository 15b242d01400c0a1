#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation::top_bar {

// Lays the shown counters out in rows that share the width equally, as few rows as keep every counter at least
// minWidth wide and wide enough for the widest amount shown so far, with the counters spread evenly over them
// (four become two rows of two, not three and one). A counter is as wide as it would be with all of them shown,
// so that the first ones stand at the left rather than stretch. The node's height fits its rows; each row is
// rowHeight high.
// The widest amount is kept rather than followed, so that the rows do not change back and forth as an amount
// grows past a width and is spent again.
class CounterRowsLayout final : public ui::LayoutGroup {
public:
    struct Settings {
        float minWidth = 240;
        float rowHeight = 96;
        Vec2 spacing{28, 24};
        // Room on the left of the first counter of each row, for an icon that overhangs it.
        float leftInset = 0;
        // Each counter's amount: a label stretched over its counter less fixed insets, which never wraps here.
        std::vector<scene::Ref<ui::Label>> amounts;
        // Laid out under the first row: each is moved down by the height of the rows below it, so that none lies
        // under a second row. Their vertical position is this layout's to set.
        std::vector<scene::Ref<ui::RectTransform>> below;
    };

    explicit CounterRowsLayout(Settings settings);

    void Arrange(Vec2 size, ui::UiSystem& system) override;
    Vec2 PreferredSize(Vec2 size, ui::UiSystem& system) override;
    bool Fits(int axis) const override { return axis == 1; }

private:
    struct Grid {
        int rows = 0;
        int perRow = 0;
    };
    Grid GridFor(int count, float width) const;
    // Widens the counters' minimum to what a shown amount needs, measuring each text once.
    void MeasureAmounts(ui::UiSystem& system);

    Settings settings_;
    std::vector<std::string> measuredTexts_;
    float widestCounter_ = 0;
};

}  // namespace px::presentation::top_bar
