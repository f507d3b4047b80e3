#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Solid contacts count while the gap is below this; resting bodies hover
// around zero and must not flicker between enter and exit.
constexpr float kTouchDistance = 0.005f;

}  // namespace

void ContactTracker::Gather() {
    auto VelocityOf = [](const Ref<Rigidbody>& body) {
        Rigidbody* b = body.Get();
        return b ? b->velocityBeforeStep_ : Vector3::zero;
    };
    scratch_.clear();
    btDispatcher* dispatcher = physics_.dynamics_->getDispatcher();
    const int count = dispatcher->getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            Collider* c0 = physics_.ColliderOf(o0, pt.m_index0);
            Collider* c1 = physics_.ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
            if (!physics_.LayersCollide(c0->gameObject()->layer(), c1->gameObject()->layer()))
                continue;
            // Store each pair with the lower instance id first.
            bool swap = c0->GetInstanceID() > c1->GetInstanceID();
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            Vector3 normalOnA = ToVector3(pt.m_normalWorldOnB);  // points from body1 to body0
            if (swap) normalOnA = -normalOnA;
            Pair pair;
            pair.idA = a->GetInstanceID();
            pair.idB = b->GetInstanceID();
            auto found = std::find_if(scratch_.begin(), scratch_.end(),
                                      [&](const Pair& q) { return q.Same(pair); });
            Pair* target = nullptr;
            if (found == scratch_.end()) {
                pair.trigger = trigger;
                pair.a = a;
                pair.b = b;
                pair.bodyA = a->body_;
                pair.bodyB = b->body_;
                pair.velocityA = VelocityOf(pair.bodyA);
                pair.velocityB = VelocityOf(pair.bodyB);
                scratch_.push_back(std::move(pair));
                target = &scratch_.back();
            } else {
                target = &*found;
            }
            if (!trigger) {
                ContactPoint cp;
                cp.point = ToVector3(pt.getPositionWorldOnB());
                cp.normal = normalOnA;
                cp.separation = pt.getDistance();
                cp.thisCollider = a;
                cp.otherCollider = b;
                target->points.push_back(cp);
                target->impulseOnA += normalOnA * pt.getAppliedImpulse();
            }
        }
    }
    std::sort(scratch_.begin(), scratch_.end(),
              [](const Pair& x, const Pair& y) { return x.Before(y); });

    // Merge the sorted lists: new pairs enter, kept ones stay, missing exit.
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < scratch_.size()) {
        if (j == scratch_.size() || (i < pairs_.size() && pairs_[i].Before(scratch_[j]))) {
            queue_.push_back({Phase::Exit, pairs_[i]});
            ++i;
        } else if (i == pairs_.size() || scratch_[j].Before(pairs_[i])) {
            queue_.push_back({Phase::Enter, scratch_[j]});
            ++j;
        } else {
            queue_.push_back({Phase::Stay, scratch_[j]});
            ++i;
            ++j;
        }
    }
    pairs_.swap(scratch_);
}

void ContactTracker::Deliver() {
    // Hooks may step nothing, but they may add or destroy colliders; the
    // queue is taken first so new events wait for the next step.
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) {
        DeliverSide(e, true);
        DeliverSide(e, false);
    }
    if (queue_.empty()) {
        events.clear();
        queue_.swap(events);  // keep the capacity
    }
}

void ContactTracker::DeliverSide(const Event& event, bool sideA) {
    const Pair& pair = event.pair;
    Collider* self = (sideA ? pair.a : pair.b).Get();
    Collider* other = (sideA ? pair.b : pair.a).Get();
    if (!self || !other) return;
    GameObject* selfObject = self->gameObject();
    if (!selfObject || selfObject->IsDestroying()) return;

    receivers_.clear();
    auto collect = [this](GameObject* go) {
        if (!go || !go->activeInHierarchy()) return;
        for (Behaviour* b : go->GetComponents<Behaviour>()) receivers_.emplace_back(b);
    };
    collect(selfObject);
    Rigidbody* body = (sideA ? pair.bodyA : pair.bodyB).Get();
    if (body && body->gameObject() != selfObject) collect(body->gameObject());
    if (receivers_.empty()) return;

    Collision collision;
    if (!pair.trigger) {
        collision.collider_ = other;
        collision.rigidbody_ = sideA ? pair.bodyB : pair.bodyA;
        collision.contacts_ = pair.points;
        if (!sideA) {
            for (ContactPoint& cp : collision.contacts_) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
        }
        Vector3 mine = sideA ? pair.velocityA : pair.velocityB;
        Vector3 theirs = sideA ? pair.velocityB : pair.velocityA;
        collision.relativeVelocity_ = theirs - mine;
        collision.impulse_ = sideA ? pair.impulseOnA : -pair.impulseOnA;
    }
    // Copy the receivers: a hook may collect for a nested delivery.
    std::vector<Ref<Behaviour>> receivers = receivers_;
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* r = ref.Get();
        if (!r) continue;
        // The other side may have been destroyed by an earlier receiver.
        Collider* otherNow = (sideA ? pair.b : pair.a).Get();
        if (!otherNow) return;
        if (pair.trigger) {
            switch (event.phase) {
                case Phase::Enter:
                    r->OnTriggerEnter(otherNow);
                    break;
                case Phase::Stay:
                    r->OnTriggerStay(otherNow);
                    break;
                case Phase::Exit:
                    r->OnTriggerExit(otherNow);
                    break;
            }
        } else {
            switch (event.phase) {
                case Phase::Enter:
                    r->OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    r->OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    r->OnCollisionExit(collision);
                    break;
            }
        }
    }
}

}  // namespace engine
