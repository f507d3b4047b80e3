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

uint64_t PairKey(int32_t idA, int32_t idB) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(idA)) << 32) | static_cast<uint32_t>(idB);
}

// Fibonacci hashing spreads ids that count up one by one.
size_t HomeSlot(uint64_t key, size_t mask) {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

void ContactTracker::Gather() {
    auto VelocityOf = [](const Ref<Rigidbody>& body) {
        Rigidbody* b = body.Get();
        return b ? b->velocityBeforeStep_ : Vector3::zero;
    };
    scratchUsed_ = 0;
    // A new step: older index stamps go stale. On the rare wrap every slot
    // is wiped so no old slot can pass for a new one.
    if (++stamp_ == 0) {
        for (IndexSlot& s : index_) s.stamp = 0;
        stamp_ = 1;
    }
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
            bool made = false;
            Pair& pair = ScratchPairOf(a->GetInstanceID(), b->GetInstanceID(), made);
            Pair* target = &pair;
            if (made) {
                pair.trigger = trigger;
                pair.a = a;
                pair.b = b;
                pair.bodyA = a->body_;
                pair.bodyB = b->body_;
                pair.velocityA = VelocityOf(pair.bodyA);
                pair.velocityB = VelocityOf(pair.bodyB);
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
    // Swapping keeps each pair's contact list with it: the sort moves no
    // storage and allocates nothing.
    std::sort(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(scratchUsed_),
              [](const Pair& x, const Pair& y) { return x.Before(y); });

    // Merge the sorted lists: new pairs enter, kept ones stay, missing exit.
    size_t i = 0, j = 0;
    while (i < pairsUsed_ || j < scratchUsed_) {
        if (j == scratchUsed_ || (i < pairsUsed_ && pairs_[i].Before(scratch_[j]))) {
            NextEvent(Phase::Exit, pairs_[i]);
            ++i;
        } else if (i == pairsUsed_ || scratch_[j].Before(pairs_[i])) {
            NextEvent(Phase::Enter, scratch_[j]);
            ++j;
        } else {
            NextEvent(Phase::Stay, scratch_[j]);
            ++i;
            ++j;
        }
    }
    pairs_.swap(scratch_);
    std::swap(pairsUsed_, scratchUsed_);
}

ContactTracker::Pair& ContactTracker::ScratchPairOf(int32_t idA, int32_t idB, bool& made) {
    // Kept under half full; grown (and refilled from the pairs so far) in
    // doublings, so the storage settles at the busiest step's size.
    if ((scratchUsed_ + 1) * 2 > index_.size()) {
        index_.assign(std::max<size_t>(64, index_.size() * 2), IndexSlot{});
        const size_t mask = index_.size() - 1;
        for (size_t k = 0; k < scratchUsed_; ++k) {
            const uint64_t key = PairKey(scratch_[k].idA, scratch_[k].idB);
            size_t at = HomeSlot(key, mask);
            while (index_[at].stamp == stamp_) at = (at + 1) & mask;
            index_[at] = {key, static_cast<uint32_t>(k), stamp_};
        }
    }
    const uint64_t key = PairKey(idA, idB);
    const size_t mask = index_.size() - 1;
    size_t at = HomeSlot(key, mask);
    while (index_[at].stamp == stamp_) {
        if (index_[at].key == key) {
            made = false;
            return scratch_[index_[at].pair];
        }
        at = (at + 1) & mask;
    }
    index_[at] = {key, static_cast<uint32_t>(scratchUsed_), stamp_};
    made = true;
    Pair& pair = NextScratchPair();
    pair.idA = idA;
    pair.idB = idB;
    return pair;
}

ContactTracker::Pair& ContactTracker::NextScratchPair() {
    if (scratchUsed_ == scratch_.size()) scratch_.emplace_back();
    Pair& pair = scratch_[scratchUsed_++];
    pair.points.clear();
    pair.impulseOnA = Vector3::zero;
    return pair;
}

ContactTracker::Event& ContactTracker::NextEvent(Phase phase, const Pair& pair) {
    if (queueUsed_ == queue_.size()) queue_.emplace_back();
    Event& event = queue_[queueUsed_++];
    event.phase = phase;
    event.pair = pair;  // copy-assignment reuses the contact list's storage
    return event;
}

void ContactTracker::Deliver() {
    // Hooks may step nothing, but they may add or destroy colliders; the
    // queue is taken first so new events wait for the next step.
    delivering_.swap(queue_);
    const size_t count = queueUsed_;
    queueUsed_ = 0;
    for (size_t k = 0; k < count; ++k) {
        DeliverSide(delivering_[k], true);
        DeliverSide(delivering_[k], false);
    }
}

void ContactTracker::DeliverSide(const Event& event, bool sideA) {
    const Pair& pair = event.pair;
    Collider* self = (sideA ? pair.a : pair.b).Get();
    Collider* other = (sideA ? pair.b : pair.a).Get();
    if (!self || !other) return;
    GameObject* selfObject = self->gameObject();
    if (!selfObject || selfObject->IsDestroying()) return;

    if (deliveryDepth_ == deliveries_.size()) deliveries_.push_back(std::make_unique<Delivery>());
    Delivery& delivery = *deliveries_[deliveryDepth_];
    struct Depth {
        size_t& depth;
        explicit Depth(size_t& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(deliveryDepth_);

    std::vector<Ref<Behaviour>>& receivers = delivery.receivers;
    receivers.clear();
    auto collect = [this, &receivers](GameObject* go) {
        if (!go || !go->activeInHierarchy()) return;
        go->GetComponents<Behaviour>(found_);
        for (Behaviour* b : found_) receivers.emplace_back(b);
    };
    collect(selfObject);
    Rigidbody* body = (sideA ? pair.bodyA : pair.bodyB).Get();
    if (body && body->gameObject() != selfObject) collect(body->gameObject());
    if (receivers.empty()) return;

    // Every field is set below for a solid contact; triggers never read it.
    Collision& collision = delivery.collision;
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
