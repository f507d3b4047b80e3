#pragma once
// One level's button on the level page: the level number, a lock symbol
// while locked, otherwise a picture of the stars won so far. A tap on an
// unlocked level stores it as the current level and loads the level.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelIcon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> lockimage;
    // Indexed by the star count, 0 to 3.
    std::vector<engine::Ref<engine::Sprite>> starSprites;
    engine::Ref<engine::Image> star;
    // From 1.
    int32_t level = 0;
    int32_t starCount = 0;
    bool islock = false;

    void SetLock();
    // A star count outside the pictures shows the nearest one.
    void SetUnLock();
    void OnClick();
};
