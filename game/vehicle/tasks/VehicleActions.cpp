/*
 * Implements small graph tasks that act on the agent's components or on blackboard parameters. One
 * group does its work in OnExecute and calls EndAction(true) even when a component or record was
 * not found, so the graph moves on regardless. BoostCar instead stays subscribed to the physics
 * step until OnStop, and the two timers change their parameter every update without ending
 * themselves.
 */
#include "game/vehicle/tasks/VehicleActions.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "notify/NotificationCenter.h"
#include "vehicle/CarController.h"

namespace Car {

using engine::Vector3;

void BoostCar::OnExecute() {
    engine::Transform* self = agentTransform();
    rigibody = engine::Ref<engine::Rigidbody>(self ? self->GetComponent<engine::Rigidbody>() : nullptr);
    handler_ = graph()->onFixedUpdate.Subscribe([this] {
        engine::Transform* t = agentTransform();
        // Both pointers are looked up again on each step, so the push simply pauses if the body or
        // the agent is gone. Acceleration mode makes the push independent of the body's mass.
        if (engine::Rigidbody* rb = rigibody.Get(); rb && t)
            rb->AddForce(t->forward() * force.value(), engine::ForceMode::Acceleration);
    });
}

void BoostCar::OnStop() {
    graph()->onFixedUpdate.Unsubscribe(handler_);
    handler_ = 0;
}

void AutoStopCar::OnExecute() {
    engine::Transform* t = agentTransform();
    if (!t) {
        EndAction(true);
        return;
    }
    // Controller and rigidbody are handled separately, so a vehicle with just one of them still
    // gets that half of the treatment.
    if (auto* controller = t->GetComponent<vehicle::CarController>()) {
        controller->canControl = false;
        controller->autoBrake = true;
    }
    if (auto* rb = t->GetComponent<engine::Rigidbody>()) rb->SetDrag(1.0f);
    EndAction(true);
}

void BreakCar::OnExecute() {
    CreatBreakBody();
    EndAction(true);
}

void BreakCar::CreatBreakBody() {
    engine::Transform* self = agentTransform();
    if (!self) return;
    if (engine::GameObject* effect = expoEffect.value().Get())
        engine::Object::Instantiate(effect, self->position(), engine::Quaternion::identity);
    // Pieces are copied at their current world pose and the originals are left as they are. Empty
    // slots in the list are skipped.
    for (const engine::Ref<engine::GameObject>& ref : bodyList.value()) {
        engine::GameObject* piece = ref.Get();
        if (!piece) continue;
        engine::Transform* pt = piece->transform();
        engine::GameObject* copy = engine::Object::Instantiate(piece, pt->position(), pt->rotation());
        auto* rb = copy->AddComponent<engine::Rigidbody>();
        copy->AddComponent<engine::BoxCollider>();
        rb->AddForce(Vector3(0.0f, static_cast<float>(engine::Random::Range(20, 30)), 0.0f),
                     engine::ForceMode::Impulse);
        // The high spin limit leaves room for the strong random torque that follows.
        rb->SetMaxAngularVelocity(100.0f);
        rb->SetDrag(0.6f);
        const int a = engine::Random::Range(50, 100);
        const int b = engine::Random::Range(50, 100);
        const int c = engine::Random::Range(50, 100);
        rb->AddTorque(Vector3(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)),
                      engine::ForceMode::Impulse);
    }
}

void PostNotification::OnExecute() {
    notify::NotificationCenter::DefaultCenter().PostNotification(agentTransform(), messName.value(),
                                                                 value.value());
    EndAction(true);
}

void LoadCarData::OnExecute() {
    std::shared_ptr<GDECarData> car;
    if (GDEDataExtensions::TryGetCustom(carName.value(), car)) {
        // Speed and handling grow linearly with the level: a base of 100 with 5 per level gives
        // 115 at level 3.
        const float level = static_cast<float>(car->nowLevel());
        oldspeed.SetValue(car->speed() + car->speedAdd() * level);
        rotateForce.SetValue(car->handl() + car->handlAdd() * level);
        hp.SetValue(car->hp());
        // Current and maximum values come from the same record field, so health and fuel start
        // full. Without a record, the parameters keep whatever they held.
        maxhp.SetValue(car->hp());
        gas.SetValue(car->gas());
        maxgas.SetValue(car->gas());
    }
    EndAction(true);
}

void TimeMoveZero::OnUpdate() {
    const float t = timer.value();
    // MoveTowards stops at the target, so 0.01 left with a frame of 0.02 s lands on exactly 0
    // rather than below it.
    if (t > 0.0f) timer.SetValue(engine::Mathf::MoveTowards(t, 0.0f, engine::Time::deltaTime()));
}

void AddTime::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    // No bound is applied, so counting down can pass below zero, unlike TimeMoveZero.
    time.SetValue(isAdd ? time.value() + dt : time.value() - dt);
}

}  // namespace Car
