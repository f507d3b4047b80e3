#pragma once
// A breakable roadside item (a bin, a snowman): the wheel reporter counts
// the wheels on it, and once the wheels have been on it for keeTime
// seconds in all (over separate contacts too), it sinks, swaps its intact
// look for a broken one turned a little, and plays its burst. It breaks
// once.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/MonoBehaviour.h"

class CarItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> normalState;
    engine::Ref<engine::GameObject> breakState;
    // Wheels on the item now; never below 0, so a stray exit cannot keep
    // a later wheel from counting.
    int32_t hitCount = 0;
    // Seconds of wheel contact left; never restored.
    float keeTime = 0.5f;
    engine::Ref<engine::ParticleSystem> par;
    bool hasbreak = false;

    void Start() override;
    void Update() override;
    void OnWheelHitEnter();
    void OnWheelHitExit();
};

// A marker volume the level's layout places around dangerous spots; it has
// no behaviour of its own.
class DangerTriger : public engine::MonoBehaviour {};

// An editor aid that draws its object's volume as a filled cube.
class TriggerDraw : public engine::MonoBehaviour {
public:
    engine::Color color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
};

// A debugging volume: logs the name of every collider's object entering it.
class CubeRwst : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};
