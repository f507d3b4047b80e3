#pragma once
// A carousel pager: it makes its own copies of a page template and eases
// the current page to the front, its two neighbours to the sides at a
// smaller scale and every other page out of sight, every frame. Looping
// makes the first and the last page neighbours.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/controls/PageSelect.h"

class SelectType2 : public PageSelect {
public:
    engine::Ref<engine::GameObject> copyLevel;
    // y and z of the current page (its x is always 0).
    engine::Vector3 topPosition;
    // y and z of the two neighbours.
    engine::Vector3 sidePosition;
    engine::Vector3 noPosition;
    // Easing rate of positions, per second.
    float moveSpeed = 100.0f;
    // x distance of a neighbour from the centre.
    float pageDistance = 1280.0f;
    bool loop = false;
    std::vector<engine::Ref<engine::GameObject>> list;

    // Always makes at least one page; none without a template (logged).
    const std::vector<engine::Ref<engine::GameObject>>& MakeList(int32_t number);
    // Null while nowPage is outside the pages.
    engine::GameObject* GetNowPage() const;
    void FreashPosition();

    void Update() override;
};
