#pragma once
// The doors of a bus stop's shelter: on creation the component's object
// moves up under its grandparent (keeping its place in the world), and
// every collider entering its volume shows both door leaves.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "ui/tween/UITween.h"

class StationDoor : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<UITween>> doors;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool idle_ = false;
};
