/*
 * Places children in equal cells and reports the size such a grid wants. SetLayout first finds how
 * many cells fit each way, then trims that to the cells in use, aligns the resulting block inside
 * the padding and walks the children by index. The reported size does not depend on the rectangle:
 * with a flexible constraint it assumes a nearly square grid, whereas placement fits cells to the
 * current rectangle.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_CLASS(engine::GridLayoutGroup)

namespace engine {

void GridLayoutGroup::Bind(ClassInfo<GridLayoutGroup>& c) {
    c.Base<LayoutGroup>();
    c.Field("cellSize", &GridLayoutGroup::cellSize);
    c.Field("spacing", &GridLayoutGroup::spacing);
    c.Field("startCorner", &GridLayoutGroup::startCorner);
    c.Field("startAxis", &GridLayoutGroup::startAxis);
    c.Field("constraint", &GridLayoutGroup::constraint);
    c.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// Column count used for the reported size. Seven children give 4 columns with two fixed rows, (7 +
// 1) / 2, and 3 when flexible, the square root 2.65 rounded up.
int GridLayoutGroup::Columns(int n) const {
    const int k = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return k;
        case Constraint::FixedRowCount:
            return std::max(1, (n + k - 1) / k);
        case Constraint::Flexible:
            break;
    }
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(1, n))))));
}

// Minimum equals preferred because cells have a fixed size and do not shrink.
float GridLayoutGroup::totalMinSize(int axis) const { return totalPreferredSize(axis); }

float GridLayoutGroup::totalPreferredSize(int axis) const {
    const int n = static_cast<int>(rectChildren().size());
    const int cols = Columns(n);
    const int rows = std::max(1, (n + cols - 1) / cols);
    const int cells = axis == 0 ? cols : rows;
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    // There is one gap fewer than cells: 3 cells of 100 with spacing 10 take 320 plus padding.
    return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()) +
           cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1);
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const std::vector<RectTransform*> kids = rectChildren();
    const int n = static_cast<int>(kids.size());
    // From here n is at least 1, which keeps the upper bounds of the clamps below from dropping
    // under their lower bound.
    if (n == 0) return;
    const Rect r = rt->rect();
    int cellsX = 1, cellsY = 1;
    const int k = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = k;
        cellsY = (n + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = k;
        cellsX = (n + k - 1) / k;
    } else {
        auto fit = [](float size, float cell, float gap) {
            // The last cell needs no gap after it, so one gap is added to the size: 320 with cells
            // of 100 and gap 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
            // that just fits, and a cell plus gap of zero or less yields 1 instead of a bad
            // division.
            return cell + gap <= 0 ? 1
                                   : std::max(1, static_cast<int>(std::floor((size + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellsY = fit(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // The corner value splits into two flags: the remainder means right, the quotient means lower.
    // LowerLeft, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Only occupied cells count toward the aligned block: 3 children where 5 columns fit make
        // a block 3 wide.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
    }
    const Vector2 required{cellSize.x * static_cast<float>(actualX) + spacing.x * static_cast<float>(actualX - 1),
                           cellSize.y * static_cast<float>(actualY) + spacing.y * static_cast<float>(actualY - 1)};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 cells per row, child 4 lands at x = 1, y = 1. Starting from the right mirrors x
        // within the used columns, so x = 0 becomes 2 of 3.
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
