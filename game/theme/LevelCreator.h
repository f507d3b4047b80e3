#pragma once
// Authoring: randomises a level layout once. Some mission pieces are kept
// as they are, the start is put over one of the others, one finish is kept,
// and every piece left over is removed.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class LevelCreator : public engine::MonoBehaviour {
public:
    static constexpr float kStartLift = 2.5f;

    std::vector<engine::Ref<engine::GameObject>> missionlist;
    std::vector<engine::Ref<engine::GameObject>> finallist;
    engine::Ref<engine::GameObject> startpoint;
    int32_t number = 4;

    // Needs more mission pieces than `number` and at least one finish; with
    // fewer it is a logged error and nothing changes.
    void CreartLevel();
};
