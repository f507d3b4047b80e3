#pragma once
// Clones a button template into a grid of pages (columns by rows per page,
// pages side by side or stacked) with an optional background per page, and
// places the copies. The map and level menus build their buttons with it;
// the templates are destroyed once the grid is made.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/MonoBehaviour.h"

class LevelListMaker : public engine::MonoBehaviour {
public:
    // Safety cap on the copies and on the pages walked.
    static constexpr int32_t kMaxRepeat = 1000000;

    engine::Ref<engine::GameObject> copyLevel;
    engine::Ref<engine::GameObject> pagebg;
    int32_t tileX = 5;
    int32_t tileY = 2;
    float tileXDistance = 10.0f;
    float tileYDistance = 10.0f;
    float pageDistance = 1280.0f;
    int32_t makeNumber = 30;
    engine::Vector2 positionOffset;
    bool useYDir = false;
    bool autoMaker = false;
    bool freashPosition = false;
    std::vector<engine::Ref<engine::GameObject>> list;

    // Always makes at least one button (also for number <= 0). Without a
    // template it makes nothing and logs an error.
    const std::vector<engine::Ref<engine::GameObject>>& MakeList(int32_t number);
    int32_t GetPageCountPer() const { return tileX * tileY; }
    // Page from 0 of the level numbered from 1; 0 for a grid without cells.
    int32_t GetLevelPage(int32_t nowlevel) const;
    // A grid without cells (a row or column count below 1) places nothing.
    void FreashPosition();

    void Awake() override;
    void Update() override;
};
