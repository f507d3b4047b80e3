/*
 * Sets up a Bullet world for one engine World, keeps the registry of its colliders and bodies, and
 * decides which pairs may collide. Registering only records a component, gives it a slot and marks
 * the world dirty; Resolve creates the Bullet objects later. The slot travels as Bullet's user
 * index, which is how a Bullet object leads back to its component, both for lookups and when the
 * dispatcher asks about a pair. Unregistering leaves a null hole in the lists, so code that can
 * run before they are compacted has to skip nulls.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeSizing.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/Time.h"

namespace engine {

// Decides per broadphase pair, every step, whether Bullet computes contacts:
// never within one body, never between two solids that nothing moves, and
// only between layers the matrix lets meet. Deciding here rather than in
// the broadphase lets matrix changes take effect at the next step.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, PhysicsWorld& physics)
        : btCollisionDispatcher(configuration), physics_(physics) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet's own test comes first and turns away pairs in which both objects are asleep,
        // among others, before the owners are looked up.
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        return physics_.PairMatters(a, b);
    }

private:
    PhysicsWorld& physics_;
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    // All bits set: at the start every layer meets every other.
    for (uint32_t& m : layerMasks_) m = 0xFFFFFFFFu;
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get(), *this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The dynamics world keeps plain pointers to the four parts made above, so they have to exist
    // first and must outlive it.
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get());
    dynamics_->setGravity(ToBt(gravity_));
    // Bounds of objects that do not move stay as they are; whatever moves
    // them by hand re-bounds them there and then.
    dynamics_->setForceUpdateAllAabbs(false);
    // Shared by all bodies without solids, and by bodies whose compound is being replaced.
    emptyShape_ = std::make_unique<btEmptyShape>();
    contacts_ = std::make_unique<ContactTracker>(*this);
}

PhysicsWorld::~PhysicsWorld() {
    // Components unregister before the world's services stop; whatever is
    // still in the simulation here is only taken out, never touched.
    for (Rigidbody* b : bodies_) {
        if (!b) continue;
        if (b->body_) dynamics_->removeRigidBody(b->body_.get());
        // Clearing the back pointer tells a component that outlives this world that it no longer
        // belongs to one.
        b->physics_ = nullptr;
    }
    for (Collider* c : colliders_) {
        if (!c) continue;
        RemoveStandalone(*c);
        c->physics_ = nullptr;
    }
}

// Calling it again returns the service already there, so the hooks are added once and a frame
// never steps twice.
PhysicsWorld& PhysicsWorld::Install(World& world) {
    if (PhysicsWorld* existing = world.GetService<PhysicsWorld>()) return *existing;
    PhysicsWorld& physics = world.AddService(std::make_unique<PhysicsWorld>(world));
    // The fixed step length is read at each call, so a change to it counts from the next step.
    physics.stepHook_ = world.AddFrameHook(FramePhase::FixedStep,
                                           [&physics] { physics.Step(Time::fixedDeltaTime()); });
    physics.deliverHook_ =
        world.AddFrameHook(FramePhase::AfterFixedStep, [&physics] { physics.DeliverContacts(); });
    return physics;
}

// Gives null for a null world and for one where physics was never installed.
PhysicsWorld* PhysicsWorld::Find(const World* world) {
    return world ? world->GetService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (!physics_detail::IsFinite(gravity)) {
        Debug::LogError("Physics: gravity must be a finite vector; it is left as it was.");
        return;
    }
    gravity_ = gravity;
    dynamics_->setGravity(ToBt(gravity));
    // Setting the world's gravity also overwrites that of the bodies in it, so each body applies
    // its own setting again.
    for (Rigidbody* b : bodies_) {
        if (b) b->ConfigureBody();
    }
}

// The matrix is kept symmetric by writing both rows: for layers 3 and 5, bit 5 of row 3 and bit 3
// of row 5. LayersCollide can then read a single row, whichever layer comes first.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Physics: layers must be 0..31 (got " + std::to_string(layer1) + " and " +
                        std::to_string(layer2) + ").");
        return;
    }
    auto set = [ignore](uint32_t& mask, int bit) {
        if (ignore)
            mask &= ~(1u << bit);
        else
            mask |= 1u << bit;
    };
    set(layerMasks_[layer1], layer2);
    set(layerMasks_[layer2], layer1);
}

// Layers out of range never collide, so they are reported as ignored.
bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

// A layer that meets everything gives -1, the same value as LayerMask::Everything; one out of
// range gives 0.
int32_t PhysicsWorld::CollisionMaskOf(int layer) const {
    return layer >= 0 && layer < 32 ? static_cast<int32_t>(layerMasks_[layer]) : 0;
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (layerMasks_[layer1] >> layer2) & 1u;
}

// --- registration -----------------------------------------------------

int PhysicsWorld::TakeSlot(Owner owner) {
    // Freed slots are used again, the latest first. Live slots never shift, so the numbers stored
    // in Bullet objects stay valid.
    if (!freeSlots_.empty()) {
        int slot = freeSlots_.back();
        freeSlots_.pop_back();
        owners_[slot] = owner;
        return slot;
    }
    owners_.push_back(owner);
    return static_cast<int>(owners_.size()) - 1;
}

void PhysicsWorld::FreeSlot(int slot) {
    // Also turns away -1, the value a component has after it is unregistered, so a slot cannot be
    // freed twice that way.
    if (slot < 0 || slot >= static_cast<int>(owners_.size())) return;
    owners_[slot] = {};
    freeSlots_.push_back(slot);
}

void PhysicsWorld::Register(Collider& collider) {
    collider.physics_ = this;
    collider.slot_ = TakeSlot({&collider, nullptr});
    collider.shapeDirty_ = true;
    collider.placed_ = false;
    // order_ is the index in the list, which lets Unregister find the entry without a search and
    // gives SyncMovedColliders its sorting key.
    collider.order_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) wheels_.push_back(wheel);
    dirty_ = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    Rigidbody* body = collider.body_;
    // Has to be worked out first, because the calls below clear the very fields it reads.
    bool inCompound = collider.placed_ && !collider.object_ && body;
    RemoveStandalone(collider);
    Unwatch(collider);
    collider.placed_ = false;
    // With its owner cleared, the collider is skipped when RebuildBody gathers the solids.
    collider.body_ = nullptr;
    // The body's compound still points at this collider's shape, which goes
    // with the collider: rebuild the body now, not at the next step.
    if (inCompound) {
        RemoveBodyFromWorld(*body);
        RebuildBody(*body);
    }
    // Only now does no compound refer to the shape any more, so it can go.
    collider.shape_.reset();
    FreeSlot(collider.slot_);
    collider.slot_ = -1;
    if (collider.order_ >= 0 && static_cast<size_t>(collider.order_) < colliders_.size() &&
        colliders_[collider.order_] == &collider) {
        // A hole is left instead of erasing, so the order_ of the others stays right until
        // CompactRegistrations.
        colliders_[collider.order_] = nullptr;
        ++holes_;
    }
    collider.order_ = -1;
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) std::erase(wheels_, wheel);
    collider.physics_ = nullptr;
    dirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.physics_ = this;
    body.slot_ = TakeSlot({nullptr, &body});
    // Makes the next Resolve rebuild this body; the same pass hands it the colliders below it, as
    // DesiredBody now finds it.
    body.compoundDirty_ = true;
    body.order_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.body_) {
        // The Bullet body is about to be destroyed; its velocities are saved so that RebuildBody
        // can give them to a new one if the component registers again.
        body.velocity_ = ToVector3(body.body_->getLinearVelocity());
        body.angularVelocity_ = ToVector3(body.body_->getAngularVelocity());
    }
    RemoveBodyFromWorld(body);
    // The body's colliders stay registered but unplaced and without an owner. The next Resolve
    // gives them to a body further up or lets them stand alone.
    for (Collider* c : colliders_) {
        if (!c || c->body_ != &body) continue;
        RemoveStandalone(*c);
        Unwatch(*c);
        c->body_ = nullptr;
        c->placed_ = false;
    }
    // The Bullet body goes before the compound it points to.
    body.body_.reset();
    body.compound_.reset();
    body.solids_.clear();
    FreeSlot(body.slot_);
    body.slot_ = -1;
    if (body.order_ >= 0 && static_cast<size_t>(body.order_) < bodies_.size() &&
        bodies_[body.order_] == &body) {
        bodies_[body.order_] = nullptr;
        ++holes_;
    }
    body.order_ = -1;
    body.physics_ = nullptr;
    dirty_ = true;
}

size_t PhysicsWorld::contactPairCount() const {
    return contacts_->pairCount();
}

// Closes the holes in place and keeps the relative order: from A, null, C the list becomes A, C
// and C's order_ goes from 2 to 1. Writing never overtakes reading, so one list is enough.
void PhysicsWorld::CompactRegistrations() {
    if (holes_ == 0) return;
    holes_ = 0;
    size_t kept = 0;
    for (Collider* c : colliders_) {
        if (!c) continue;
        c->order_ = static_cast<int>(kept);
        colliders_[kept++] = c;
    }
    colliders_.resize(kept);
    kept = 0;
    for (Rigidbody* b : bodies_) {
        if (!b) continue;
        b->order_ = static_cast<int>(kept);
        bodies_[kept++] = b;
    }
    bodies_.resize(kept);
}

// Null for an object that never got a slot, since Bullet's default user index is -1, and for a
// slot that has been freed.
const PhysicsWorld::Owner* PhysicsWorld::OwnerOf(const btCollisionObject* object) const {
    if (!object) return nullptr;
    int slot = object->getUserIndex();
    if (slot < 0 || slot >= static_cast<int>(owners_.size())) return nullptr;
    const Owner& o = owners_[slot];
    return (o.collider || o.body) ? &o : nullptr;
}

// For a body the child index picks the solid, in the order RebuildBody added them. Without a
// usable index the answer is clear only if there is a single solid; otherwise it is null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    const Owner* o = OwnerOf(object);
    if (!o) return nullptr;
    if (o->collider) return o->collider;
    const auto& solids = o->body->solids_;
    if (childIndex >= 0 && childIndex < static_cast<int>(solids.size())) return solids[childIndex];
    return solids.size() == 1 ? solids.front() : nullptr;
}

Rigidbody* PhysicsWorld::BodyOfObject(const btCollisionObject* object) const {
    const Owner* o = OwnerOf(object);
    if (!o) return nullptr;
    // A collider with an object of its own may still belong to a body, as triggers do; null means
    // nothing carries it.
    return o->body ? o->body : o->collider->body_;
}

bool PhysicsWorld::PairMatters(const btCollisionObject* a, const btCollisionObject* b) const {
    const Owner* oa = OwnerOf(a);
    const Owner* ob = OwnerOf(b);
    if (!oa || !ob) return false;
    Rigidbody* ba = oa->body ? oa->body : oa->collider->body_;
    Rigidbody* bb = ob->body ? ob->body : ob->collider->body_;
    if (ba && ba == bb) return false;
    bool triggerA = oa->collider && oa->collider->isTrigger();
    bool triggerB = ob->collider && ob->collider->isTrigger();
    // Two solids need at least one dynamic body between them, so a kinematic body passes through
    // still colliders and other kinematic ones without contacts. A pair with a trigger skips this
    // test, because overlaps count even when nothing is pushed.
    if (!triggerA && !triggerB) {
        bool movesA = ba && !ba->isKinematic();
        bool movesB = bb && !bb->isKinematic();
        if (!movesA && !movesB) return false;
    }
    // A body stands for the layers of all its solids: on layers 0 and 3 the bits are 1 | 8 = 9.
    // Against something on layer 5 the pair goes ahead if row 0 or row 3 has bit 5. A body without
    // solids gives 0 and meets nothing.
    auto layers = [](const Owner* o) -> uint32_t {
        if (o->collider) return 1u << o->collider->gameObject()->layer();
        uint32_t bits = 0;
        for (Collider* c : o->body->solids_) bits |= 1u << c->gameObject()->layer();
        return bits;
    };
    uint32_t la = layers(oa), lb = layers(ob);
    for (int i = 0; i < 32; ++i) {
        if (((la >> i) & 1u) && (layerMasks_[i] & lb)) return true;
    }
    return false;
}

}  // namespace engine
