/*
 * Sizes and places the children of a UI node in a row, a column or a grid. Measuring is kept apart
 * from placing: PreferredSize reports the size a group wants, and Arrange works out the cells,
 * resizes its own node through FitTo when asked, then hands a rectangle per child to PlaceChild.
 * Those rectangles have their origin at the parent's bottom left, while columns and grid rows are
 * counted from the top, hence the flips of y. Nested groups are measured through PreferredSizeOf,
 * which can recurse down the tree.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace px::ui {

// A layout group takes precedence over a graphic on the same node. Without a preference from
// either, the current size stands, and a node without a RectTransform counts as zero.
Vec2 LayoutGroup::PreferredSizeOf(scene::Node& node, UiSystem& system) {
    RectTransform* rect = RectOf(node);
    if (!rect) return {0, 0};
    const NodeParts parts = rect->Parts();
    const Vec2 size = rect->Size();
    if (parts.layout) return parts.layout->PreferredSize(size, system);
    if (parts.graphic)
        if (const auto preferred = parts.graphic->PreferredSize(size, system)) return *preferred;
    return size;
}

// The result keeps the order of the node's children, which is the order they are laid out in.
// Skipped children take up no space and no spacing.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren(scene::Node& node) {
    std::vector<RectTransform*> children;
    for (scene::Node& child : node.Children()) {
        if (!child.ActiveSelf() || child.DestroyRequested()) continue;
        RectTransform* rect = RectOf(child);
        if (rect && !rect->IgnoresLayout()) children.push_back(rect);
    }
    return children;
}

// Solves the anchor equations backwards, so the child's anchors and pivot stay as they are. In a
// 400 wide parent with anchors 0 to 1 and pivot 0.5, a target at x 50 and 200 wide gives a size
// delta of -200 and a position of 50 + 100 - 200 = -50.
void LayoutGroup::PlaceChild(RectTransform& child, Vec2 parentSize, const Rect& target) {
    const Vec2 span = child.AnchorMax() - child.AnchorMin();
    const Vec2 pivot = child.Pivot();
    child.SetSizeDelta(target.Size() - parentSize * span);
    child.SetAnchoredPosition(target.Min() + pivot * target.Size() - parentSize * (child.AnchorMin() + span * pivot));
}

// Changes the node but not the caller's copy of the size, so Arrange must update its own before
// placing children.
void LayoutGroup::FitTo(Vec2 content, bool fitWidth, bool fitHeight) {
    RectTransform* rect = RectOf(GetNode());
    if (!rect || !(fitWidth || fitHeight)) return;
    const Vec2 size = rect->Size();
    rect->SetSize({fitWidth ? content.x : size.x, fitHeight ? content.y : size.y});
}

// Content leaves out the padding but includes the spacing. Nothing is moved here, so PreferredSize
// and Arrange can share it.
LinearLayout::Measured LinearLayout::Measure(Vec2 size, UiSystem& system) {
    Measured measured;
    measured.children = LaidOutChildren(GetNode());
    // Axis 0 is x and 1 is y, so the same code serves rows and columns by indexing the vectors.
    const int main = axis_;
    const int cross = 1 - axis_;
    const ChildSize sizing[2] = {settings_.childWidth, settings_.childHeight};
    const Vec2 inner =
        size - Vec2(settings_.padding.left + settings_.padding.right, settings_.padding.top + settings_.padding.bottom);
    const size_t count = measured.children.size();
    // Spacing lies between children: three of them at spacing 10 start with 20, and one or none
    // with 0.
    float fixed = count > 1 ? settings_.spacing * static_cast<float>(count - 1) : 0;
    int fills = 0;
    for (RectTransform* child : measured.children) {
        Vec2 own = child->Size();
        // A nested group that fits its content is measured now rather than as it was last placed.
        LayoutGroup* nested = child->Parts().layout;
        // Measuring may lay out text or walk a whole subtree, so it is done just when some axis
        // will use the result.
        const bool wantsPreferred = sizing[0] == ChildSize::Preferred || sizing[1] == ChildSize::Preferred ||
                                    (nested && (nested->Fits(0) || nested->Fits(1)));
        const Vec2 preferred = wantsPreferred ? PreferredSizeOf(child->GetNode(), system) : own;
        for (int axis : {0, 1})
            if (sizing[axis] == ChildSize::Preferred || (nested && nested->Fits(axis))) own[axis] = preferred[axis];
        // Comes after the preferred size, so Fill wins across the line even over a nested group
        // that fits its content. The inner size is negative when the padding exceeds the node,
        // hence the floor at zero.
        if (sizing[cross] == ChildSize::Fill) own[cross] = std::max(0.0f, inner[cross]);
        if (sizing[main] == ChildSize::Fill) {
            ++fills;
        } else {
            fixed += own[main];
        }
        measured.content[cross] = std::max(measured.content[cross], own[cross]);
        measured.sizes.push_back(own);
    }
    // What is left after the spacing is split evenly: an inner width of 320 with three children
    // and spacing 10 gives (320 - 20) / 3 = 100 each. With no room left the share is zero, not
    // negative.
    const float share = fills > 0 ? std::max(0.0f, (inner[main] - fixed) / static_cast<float>(fills)) : 0;
    if (sizing[main] == ChildSize::Fill)
        for (Vec2& own : measured.sizes) own[main] = share;
    // Filling children bring the content up to the inner size, 20 + 300 = 320 in that case, which
    // leaves no free space to align.
    measured.content[main] = fixed + share * static_cast<float>(fills);
    return measured;
}

// The given size still matters, because filling children and wrapped text are measured against it.
Vec2 LinearLayout::PreferredSize(Vec2 size, UiSystem& system) {
    const Measured measured = Measure(size, system);
    return measured.content +
           Vec2(settings_.padding.left + settings_.padding.right, settings_.padding.top + settings_.padding.bottom);
}

void LinearLayout::Arrange(Vec2 size, UiSystem& system) {
    Measured measured = Measure(size, system);
    const Padding& padding = settings_.padding;
    const Vec2 padded = measured.content + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    if (settings_.fitWidth || settings_.fitHeight) {
        FitTo(padded, settings_.fitWidth, settings_.fitHeight);
        // The anchors are resolved against the parent's size, so placing must use the fitted size.
        // The children keep the sizes measured before the fit.
        if (settings_.fitWidth) size.x = padded.x;
        if (settings_.fitHeight) size.y = padded.y;
    }
    const Vec2 inner = size - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    // Negative when the content overflows; alignment then shares out the overflow: 300 of content
    // in 200 at 0.5 starts at -50.
    const Vec2 free = inner - measured.content;
    // Along the line from the left (a row) or from the top (a column).
    float cursor = axis_ == 0 ? padding.left + free.x * settings_.childAlignment.x
                              : padding.top + free.y * (1 - settings_.childAlignment.y);
    for (size_t i = 0; i < measured.children.size(); ++i) {
        const Vec2 own = measured.sizes[i];
        Rect target{0, 0, own.x, own.y};
        if (axis_ == 0) {
            target.x = cursor;
            // Alignment y counts from the bottom, as the target does, so it is used directly here,
            // while the column's cursor from the top needs 1 minus it.
            target.y = padding.bottom + (inner.y - own.y) * settings_.childAlignment.y;
            cursor += own.x + settings_.spacing;
        } else {
            target.x = padding.left + (inner.x - own.x) * settings_.childAlignment.x;
            // Turns a distance from the top into a bottom edge: with height 100, cursor 10 and a
            // child 30 high, y is 60 and the child's top ends at 90.
            target.y = size.y - cursor - own.y;
            cursor += own.y + settings_.spacing;
        }
        PlaceChild(*measured.children[i], size, target);
    }
}

// Returns columns, then rows, both at least 1, so callers can divide by them.
std::pair<int, int> GridLayout::CellCounts(int count, Vec2 size) const {
    const Padding& padding = settings_.padding;
    const Vec2 cell = settings_.cellSize;
    const Vec2 spacing = settings_.spacing;
    const auto fitting = [count](float room, float step) {
        if (step <= 0) return std::max(1, count);
        // The callers add one spacing to the room, since n cells have n - 1 gaps: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps a rounding error
        // from losing a cell that just fits.
        const float cells = std::floor((room + 0.001f) / step);
        return std::isfinite(cells) ? std::clamp(static_cast<int>(cells), 1, std::max(1, count)) : 1;
    };
    // Rounds up, so that a partly filled line counts: 7 children in 3 columns need 3 rows.
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    // A constraint count of zero or less is treated as 1, which keeps the divisions valid.
    const int fixed = std::max(1, settings_.constraintCount);
    switch (settings_.constraint) {
        case Constraint::FixedColumnCount: return {fixed, count > fixed ? ceilDiv(count, fixed) : 1};
        case Constraint::FixedRowCount: return {count > fixed ? ceilDiv(count, fixed) : 1, fixed};
        case Constraint::Flexible: break;
    }
    return {fitting(size.x - padding.left - padding.right + spacing.x, cell.x + spacing.x),
            fitting(size.y - padding.top - padding.bottom + spacing.y, cell.y + spacing.y)};
}

Vec2 GridLayout::PreferredSize(Vec2 size, UiSystem&) {
    const int count = static_cast<int>(LaidOutChildren(GetNode()).size());
    const Padding& padding = settings_.padding;
    const Vec2 cell = settings_.cellSize;
    const Vec2 spacing = settings_.spacing;
    // The start axis decides which of the two counts is kept; the other is worked out again from
    // the number of children, so that all of them fit.
    auto [columns, rows] = CellCounts(count, size);
    if (settings_.startAxis == Axis::Horizontal) {
        columns = std::clamp(columns, 1, std::max(1, count));
        // An empty grid has no rows but still one column, so it asks for one cell of width and
        // just the padding in height. With a vertical start axis it is the other way round.
        rows = count > 0 ? (count + columns - 1) / columns : 0;
    } else {
        rows = std::clamp(rows, 1, std::max(1, count));
        columns = count > 0 ? (count + rows - 1) / rows : 0;
    }
    const auto extent = [](int cells, float cellSize, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cellSize + static_cast<float>(cells - 1) * gap : 0;
    };
    return {extent(columns, cell.x, spacing.x) + padding.left + padding.right,
            extent(rows, cell.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayout::Arrange(Vec2 size, UiSystem& system) {
    // Fitting comes first because a flexible grid's cell counts depend on the final size.
    if (settings_.fitWidth || settings_.fitHeight) {
        const Vec2 preferred = PreferredSize(size, system);
        FitTo(preferred, settings_.fitWidth, settings_.fitHeight);
        if (settings_.fitWidth) size.x = preferred.x;
        if (settings_.fitHeight) size.y = preferred.y;
    }
    const std::vector<RectTransform*> children = LaidOutChildren(GetNode());
    const int count = static_cast<int>(children.size());
    // Placed after the fit, so an empty grid still resizes. The clamps below also need an upper
    // bound of at least 1.
    if (count == 0) return;
    const Padding& padding = settings_.padding;
    const Vec2 cell = settings_.cellSize;
    const Vec2 spacing = settings_.spacing;
    const auto [columns, rows] = CellCounts(count, size);
    const bool horizontal = settings_.startAxis == Axis::Horizontal;
    // The number of cells in a full line: columns when filling row by row, rows when filling
    // column by column.
    const int line = horizontal ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    if (horizontal) {
        // Limited by the number of children, so that alignment works on the cells in use: two
        // children in a grid of three fixed columns make a block two wide.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, (count + columns - 1) / columns);
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, (count + rows - 1) / rows);
    }
    const auto extent = [](int cells, float cellSize, float gap) {
        return static_cast<float>(cells) * cellSize + static_cast<float>(cells - 1) * gap;
    };
    // Offsets from the left and from the top of a block of cells, by the child alignment.
    const auto offsetX = [&](int cells) {
        return padding.left +
               (size.x - padding.left - padding.right - extent(cells, cell.x, spacing.x)) * settings_.childAlignment.x;
    };
    const auto offsetY = [&](int cells) {
        return padding.top + (size.y - padding.top - padding.bottom - extent(cells, cell.y, spacing.y)) *
                                 (1 - settings_.childAlignment.y);
    };
    const float blockX = offsetX(usedColumns);
    const float blockY = offsetY(usedRows);
    const int remainder = count % line;
    // A remainder of zero means that the last line is full: 7 children in lines of 3 leave 1, but
    // 6 leave 3.
    const int lastLine = remainder == 0 ? line : remainder;
    float lastX = blockX;
    float lastY = blockY;
    if (settings_.centerLastLine) {
        if (horizontal) {
            // Aligns the last line by its own length: one cell of 100 in a width of 320 at 0.5
            // begins at 110, where a full line of three with spacing 10 begins at 0.
            lastX = offsetX(lastLine);
        } else {
            lastY = offsetY(lastLine);
        }
    }
    const bool right = settings_.startCorner == Corner::UpperRight || settings_.startCorner == Corner::LowerRight;
    const bool bottom = settings_.startCorner == Corner::LowerLeft || settings_.startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        const int along = i % line;
        const int across = i / line;
        int column = horizontal ? along : across;
        int row = horizontal ? across : along;
        // A start corner on the right or at the bottom mirrors the index within the used block:
        // column 0 of 3 becomes 2.
        if (right) column = usedColumns - 1 - column;
        if (bottom) row = usedRows - 1 - row;
        const bool inLastLine = i >= count - lastLine;
        const float x = (inLastLine ? lastX : blockX) + (cell.x + spacing.x) * static_cast<float>(column);
        const float top = (inLastLine ? lastY : blockY) + (cell.y + spacing.y) * static_cast<float>(row);
        // The top offset is measured downwards, so subtracting it and the cell height from the
        // parent's height gives the bottom edge PlaceChild expects.
        PlaceChild(*children[static_cast<size_t>(i)], size, {x, size.y - top - cell.y, cell.x, cell.y});
    }
}

}  // namespace px::ui
