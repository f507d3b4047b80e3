#pragma once
// The pop played on a map button when it unlocks: entries 1 and 2 of the
// list spring up from half size at once, entry 0 follows 0.1 s later.

#include <vector>

#include "engine/routine/MonoBehaviour.h"

class UnlockAnimate : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> list;

    void shake();

    // Reached by name through the delayed calls of shake.
    void Play1();
    void Play2();

private:
    void Pop(size_t index);
};
