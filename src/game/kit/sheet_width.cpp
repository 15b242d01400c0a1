/*
 * Refits the sheet to its parent on enabling and on every update.
 */
#include "game/kit/sheet_width.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::kit {

float SheetWidth::WidthFor(float parentWidth) const {
    // A parent 1000 wide gives 960, one of 1300 gives 1202, and one of 30 gives 0, not -10.
    return std::max(0.0f, std::min(parentWidth - 2 * settings_.margin, settings_.widest));
}

void SheetWidth::Fit() {
    ui::RectTransform* rect = ui::RectOf(GetNode());
    if (!rect) return;
    const float width = WidthFor(rect->ParentSize().x);
    if (rect->Size().x != width) rect->SetWidth(width);
}

}  // namespace px::kit
