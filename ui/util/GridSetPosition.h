#pragma once
// Arranges the active children of a root in a grid of columns (x), rows
// (z) and layers (y), optionally centred on the root. It rearranges only
// when a setting or the set of active children has changed.

#include <cstdint>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GridSetPosition : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetRoot;
    bool centerPosition = false;
    // Local position of the first cell; computed when centred.
    engine::Vector3 startPosition;
    // Step between columns (x), layers (y) and rows (z).
    engine::Vector3 offset{10.0f, 0.0f, 10.0f};
    int32_t columnCount = 5;
    int32_t rowCount = 5;
    // Keep each child's own local height.
    bool ignoreHeight = false;
    bool executeInEditModeFlag = false;
    int32_t activeCount = 0;
    std::vector<engine::Ref<engine::GameObject>> activeItemList;

    bool CheckNeedSortPosition() const;
    void SortPosition();
    // Arranges this object's own children, as adding the component in the
    // editor does.
    void Reset() { targetRoot = gameObject(); }

protected:
    void Update() override;

private:
    std::vector<engine::GameObject*> ActiveChildren() const;

    bool oldCenterPosition = false;
    engine::Vector3 oldStartPosition;
    engine::Vector3 oldOffset;
    int32_t oldcolumnCount = 0;
    int32_t oldRowCount = 5;

    friend struct UiUtilRegistrar;
};
