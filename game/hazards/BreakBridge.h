#pragma once
// A bridge that crumbles under the player: the first player vehicle on it
// (unless its root is a "woodroad" vehicle) sets its pieces shaking; after
// breakTime seconds the deck turns into a trigger the vehicle falls
// through, the pieces drop with a random throw and spin, and three seconds
// later the bridge is switched off. The deck also takes the tag "Player"
// then; being a trigger without a body, it meets no other trigger.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class BreakBridge : public engine::MonoBehaviour {
public:
    bool hasTouched = false;
    std::vector<engine::Ref<engine::GameObject>> bodys;
    float breakTime = 2.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Breaked();
    void SetAcitve();

private:
    // A piece without a rigid body leaves the whole bridge idle.
    bool idle_ = false;
};
