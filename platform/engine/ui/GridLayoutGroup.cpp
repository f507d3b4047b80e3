/*
 * Reports the space a grid of equal cells needs, then sizes and places the children in it. The
 * input passes turn the child count into columns and rows; the horizontal set pass only sizes the
 * cells, and the vertical one places them on both axes. Order matters: a flexible grid reads its
 * row count from the rect's current width, so the width must be settled before the vertical passes
 * run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rounds up for positive b: 7 cells in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// Cells that fit in `length` with the padding and spacing, at least one.
int FitCount(float length, float padding, float cell, float spacing) {
    if (cell + spacing <= 0.0f) return INT_MAX;
    // One spacing is added because n cells have n - 1 gaps: length 320, cell 100 and spacing 10
    // give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to 2, and the 1e9 cap
    // keeps the cast within int.
    const float n = std::floor((length - padding + spacing + 0.001f) / (cell + spacing));
    return std::max(1, std::isfinite(n) ? static_cast<int>(std::min(n, 1e9f)) : 1);
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Aims at a roughly square grid: 7 children prefer 3 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column brings one spacing, so the last is taken off: 3 columns of 100 with spacing 10
    // and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f,
        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0.0f;
        const int columns =
            FitCount(width, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(padding().vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes first, so the vertical pass sees the cells' final sizes.
        for (RectTransform* child : children) {
            child->SetAnchorMin(Vector2(0.0f, 1.0f));
            child->SetAnchorMax(Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize_);
        }
        // Placing waits for the vertical pass: when columns are filled first, a child's x can
        // depend on how many rows fit the height.
        return;
    }
    const RectTransform* rt = rectTransform();
    if (!rt || children.empty()) return;
    const int count = static_cast<int>(children.size());
    const Rect r = rt->rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX =
            FitCount(r.width, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        cellCountY =
            FitCount(r.height, static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // Corner values pack two bits, the low one for right and the high one for lower, so LowerRight
    // (3) gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment acts on the filled block: 3 children where 5
        // columns fit give actualX 3, and required.x spans 3 cells and 2 gaps.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const Vector2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used block: with 3 columns filled from the right, index 5
        // has x = 2, y = 1 and lands in column 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace engine
