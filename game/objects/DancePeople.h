#pragma once
// A waiting passenger at a bus stop: idles until sent along a boarding
// path, then walks it point by point (turning at most 300 degrees a second,
// one unit a second, climbing in at the end) and is deactivated once inside.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"

class DancePeople : public engine::MonoBehaviour {
public:
    std::vector<std::string> danceArray;
    std::vector<engine::Ref<engine::Transform>> walkPoints;
    int32_t nowPoint = 0;
    bool walkToTarget = false;

    // An empty path, or one whose points are gone, is logged and the
    // passenger counts as inside at once; a one-point path is logged and
    // walked to its only point.
    void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points);
    void PlayDance();
    void SetSpeed();

    void Start() override;
    void Update() override;

private:
    void Arrive();
};
