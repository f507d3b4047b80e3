#pragma once
// A fresh world with physics installed and helpers to build the pieces a
// level is made of: static boxes, triggers, bodies. Steps are one fixed
// step each (0.02 s).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

namespace testing_support {

class PhysicsFixture : public WorldFixture {
protected:
    void SetUp() override { physics_ = &engine::PhysicsWorld::Install(world()); }

    engine::PhysicsWorld& physics() { return *physics_; }
    void FixedSteps(int steps) { Step(0.02f, steps); }

    engine::BoxCollider* Box(const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    engine::Rigidbody* Ball(const std::string& name, const engine::Vector3& position,
                            float radius = 0.5f) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return go->AddComponent<engine::Rigidbody>();
    }

private:
    engine::PhysicsWorld* physics_ = nullptr;
};

}  // namespace testing_support
