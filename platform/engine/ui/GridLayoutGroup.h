#pragma once
// Lays children out in a grid of equal cells, filling rows (or columns)
// from a start corner; the number of columns or rows is fixed by the
// constraint or follows from the rect's size.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner v) { Set(startCorner_, v); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis v) { Set(startAxis_, v); }
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& v) { Set(cellSize_, v); }
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& v) { Set(spacing_, v); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint v) { Set(constraint_, v); }
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int v) { Set(constraintCount_, v < 1 ? 1 : v); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
