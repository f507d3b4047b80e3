#pragma once
// A cargo crate: named "good" so the cargo areas count it, asleep until a
// camera sees it (when asked to wake then), and knocked away once by the
// player's vehicle with a sound and, if set, a random throw and spin; it is
// gone five seconds after the hit.

#include <string>

#include "engine/routine/MonoBehaviour.h"

class HitedBox : public engine::MonoBehaviour {
public:
    bool hasDestroy = false;
    std::string soundName = "Crash";
    bool isWakeWhenShow = false;
    bool addForce = false;
    float powerScale = 50.0f;

    void Start() override;
    void OnBecameVisible() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Without a rigid body the crate logs once and does nothing.
    bool idle_ = false;
};
