#pragma once
// One point of a traffic car's road: a trigger object linked to the next
// point. Points are laid out inactive and serve by their position and link
// alone; one that is switched on removes itself before its first frame, and
// while live it joins a chain that ends on it to the chain of a point that
// runs into it.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class RoadPoint : public engine::MonoBehaviour {
public:
    engine::Ref<RoadPoint> next;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
