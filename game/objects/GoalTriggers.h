#pragma once
// The level's goal volumes, which turn contacts into level notifications
// and hold no reference to the level rule: the finish (EndTriger), the
// out-of-area border (OutSideTriger), a star to pick up (EatStar) and a
// cargo area that counts the cargo inside it (GoodTriger). Posts carry the
// component as sender and no data.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/MonoBehaviour.h"

class EndTriger : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

class OutSideTriger : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

class EatStar : public engine::MonoBehaviour {
public:
    bool hasEat = false;
    bool visible = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;
    void OnBecameVisible() override { visible = true; }
    void OnBecameInvisible() override { visible = false; }
};

class GoodTriger : public engine::MonoBehaviour {
public:
    int32_t totleGoods = 0;
    std::vector<engine::Ref<engine::Transform>> goods;
    // +1 when the last "GoodChange" was a cargo object coming in, -1 when
    // one went out; the level reads it from the sender, since the post
    // itself carries no data.
    int32_t lastChange = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Left();

    // The cargo colliders inside: one destroyed in here (a knocked crate
    // vanishing) sends no exit, so it is counted out when found gone.
    std::vector<engine::Ref<engine::Collider>> inside_;
};
