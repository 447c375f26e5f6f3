#pragma once
#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : std::int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float totalMinSize(int axis) const override;
    float totalPreferredSize(int axis) const override;

    static void Bind(ClassInfo<GridLayoutGroup>& c);

private:
    int Columns(int count) const;
};

}  // namespace engine
