#pragma once
// A four-wheeled test car on flat ground: a 1000 kg box body and four ray
// wheels (front left, front right, rear left, rear right) under its
// corners. Shared by the physics, vehicle and game tests.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace testing_support {

struct WheelRig {
    static constexpr float kMass = 1000.0f;
    static constexpr float kRadius = 0.35f;
    static constexpr float kTravel = 0.3f;
    static constexpr float kSpring = 35000.0f;

    engine::GameObject* ground = nullptr;
    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};

    static engine::GameObject* Ground(float length = 400.0f) {
        auto* go = engine::GameObject::Create("ground");
        go->transform()->SetPosition(engine::Vector3(0, -0.5f, 0));
        go->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(length, 1, length));
        return go;
    }

    // Builds the car at `at` (its origin at wheel-centre height), with
    // `extra` called on the root before the body is added.
    template <class F>
    static WheelRig Build(const engine::Vector3& at, F&& extra, bool withGround = true) {
        WheelRig rig;
        if (withGround) rig.ground = Ground();
        rig.car = engine::GameObject::Create("car");
        rig.car->transform()->SetPosition(at);
        auto* chassis = rig.car->AddComponent<engine::BoxCollider>();
        chassis->SetCenter(engine::Vector3(0, 0.4f, 0));
        chassis->SetSize(engine::Vector3(1.8f, 0.5f, 4.0f));
        extra(rig.car);
        rig.body = rig.car->AddComponent<engine::Rigidbody>();
        rig.body->SetMass(kMass);
        const char* names[4] = {"FL", "FR", "RL", "RR"};
        const float xs[4] = {-0.8f, 0.8f, -0.8f, 0.8f};
        const float zs[4] = {1.3f, 1.3f, -1.3f, -1.3f};
        for (int i = 0; i < 4; ++i) {
            auto* go = engine::GameObject::Create(names[i]);
            go->transform()->SetParent(rig.car->transform(), false);
            go->transform()->SetLocalPosition(engine::Vector3(xs[i], 0, zs[i]));
            auto* w = go->AddComponent<engine::WheelCollider>();
            w->SetRadius(kRadius);
            w->SetSuspensionDistance(kTravel);
            rig.wheels[i] = w;
        }
        return rig;
    }
    static WheelRig Build(const engine::Vector3& at = engine::Vector3(0, 0.6f, 0)) {
        return Build(at, [](engine::GameObject*) {});
    }

    float Speed() const { return body->velocity().magnitude(); }
    void Motor(float rear) {
        wheels[2]->SetMotorTorque(rear);
        wheels[3]->SetMotorTorque(rear);
    }
    void Brake(float torque) {
        for (auto* w : wheels) w->SetBrakeTorque(torque);
    }
    void Steer(float degrees) {
        wheels[0]->SetSteerAngle(degrees);
        wheels[1]->SetSteerAngle(degrees);
    }
};

}  // namespace testing_support
