/*
 * Update compares the current settings and active children with those stored at the last
 * arrangement and calls SortPosition on a difference. SortPosition fills columns first, then rows,
 * then layers, and stores the new state for the next comparison. Both go through ActiveChildren,
 * so they see the same children in the same sibling order.
 */
#include "ui/util/GridSetPosition.h"

#include <algorithm>
#include <cmath>

std::vector<engine::GameObject*> GridSetPosition::ActiveChildren() const {
    std::vector<engine::GameObject*> out;
    if (!targetRoot) return out;
    for (engine::Transform* child : targetRoot->transform()->children()) {
        if (child->gameObject()->activeSelf()) out.push_back(child->gameObject());
    }
    return out;
}

bool GridSetPosition::CheckNeedSortPosition() const {
    if (!targetRoot) return false;
    if (centerPosition != oldCenterPosition || startPosition != oldStartPosition ||
        offset != oldOffset || columnCount != oldcolumnCount || rowCount != oldRowCount)
        return true;
    const std::vector<engine::GameObject*> active = ActiveChildren();
    if (active.size() != activeItemList.size()) return true;
    // Compares by position as well as by identity, so swapping two siblings triggers a new
    // arrangement even though the count is unchanged.
    for (size_t i = 0; i < active.size(); ++i) {
        if (activeItemList[i].Get() != active[i]) return true;
    }
    return false;
}

void GridSetPosition::SortPosition() {
    // Both counts must be positive because perPage and columnCount are divisors below. This return
    // leaves the stored settings untouched.
    if (columnCount <= 0 || rowCount <= 0 || !targetRoot) return;
    const std::vector<engine::GameObject*> active = ActiveChildren();
    activeCount = static_cast<int32_t>(active.size());
    const int32_t perPage = columnCount * rowCount;

    if (centerPosition) {
        auto ceilDiv = [](int32_t a, int32_t b) {
            return static_cast<int32_t>(std::ceil(static_cast<float>(a) / static_cast<float>(b)));
        };
        // Half the width of the occupied cells. Seven children in 5 columns and 5 rows with offset
        // (10, 0, 10) give x0 = 10 * 4 / 2 = 20, two used rows and z0 = 5, so the grid starts at
        // (-20, 0, -5).
        const float x0 =
            activeCount == 0
                ? 0.0f
                : offset.x * static_cast<float>(std::min(columnCount, activeCount) - 1) / 2.0f;
        const int32_t layers = ceilDiv(activeCount, perPage);
        const float y0 = offset.y * static_cast<float>(layers - 1) / 2.0f;
        const int32_t rowsUsed = std::min(rowCount, ceilDiv(activeCount, columnCount));
        const float z0 =
            activeCount == 0 ? 0.0f : offset.z * static_cast<float>(rowsUsed - 1) / 2.0f;
        startPosition = engine::Vector3(-x0, -y0, -z0);
    }

    oldCenterPosition = centerPosition;
    // Stored after centring has rewritten startPosition; otherwise the computed value would look
    // like a changed setting on the next Update.
    oldStartPosition = startPosition;
    oldOffset = offset;
    oldcolumnCount = columnCount;
    oldRowCount = rowCount;

    activeItemList.clear();
    for (size_t n = 0; n < active.size(); ++n) {
        const int32_t i = static_cast<int32_t>(n);
        // With 25 cells per layer, child 27 falls in layer 1, row 0, column 2.
        const int32_t layer = i / perPage;
        const int32_t row = (i % perPage) / columnCount;
        const int32_t column = i % columnCount;
        engine::Transform* t = active[n]->transform();
        engine::Vector3 p(startPosition.x + offset.x * static_cast<float>(column),
                          startPosition.y + offset.y * static_cast<float>(layer),
                          startPosition.z + offset.z * static_cast<float>(row));
        if (ignoreHeight) p.y = t->localPosition().y;
        t->SetLocalPosition(p);
        activeItemList.emplace_back(active[n]);
    }
}

void GridSetPosition::Update() {
    if (CheckNeedSortPosition()) SortPosition();
}
