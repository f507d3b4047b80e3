#pragma once
// The simulation of one World, installed as its service: the Bullet world,
// the registered colliders, bodies and wheels, the layer collision matrix
// and gravity. Each fixed step it reads moved Transforms into the bodies,
// applies forces and wheels, steps Bullet once by the fixed step, writes
// the poses back and gathers contacts; after the step it delivers the
// trigger and collision hooks. Components register themselves while they
// are enabled, so every pointer held here is live.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btEmptyShape;

namespace engine {

class Collider;
class ContactTracker;
class Rigidbody;
class WheelCollider;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds the physics service and its frame hooks to the world once; later
    // calls return the installed one.
    static PhysicsWorld& Install(World& world);
    // The installed service, or null.
    static PhysicsWorld* Find(const World* world);

    World& world() { return world_; }

    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Bit n set when `layer` collides with layer n.
    int32_t CollisionMaskOf(int layer) const;
    bool LayersCollide(int layer1, int layer2) const;
    bool queriesHitTriggers = true;
    // Whether queries first read Transforms moved since the last step.
    bool autoSyncTransforms = true;

    // One fixed step of dt seconds, then the hooks; the frame hooks call
    // these, tests of the simulation alone may too.
    void Step(float dt);
    void DeliverContacts();
    // Reads moved Transforms into the simulation now.
    void SyncTransforms();

    // Closest hit along the ray within maxDistance, or false.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, int32_t layerMask,
                                       QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers);
    // Colliders touching or inside the sphere, in registration order.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                         QueryTriggerInteraction triggers);

    // Collider pairs touching after the last step.
    size_t contactPairCount() const;

    // The collider a Bullet object (and compound child) stands for.
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    // The rigid body a Bullet object moves with, or null.
    Rigidbody* BodyOfObject(const btCollisionObject* object) const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class WheelCollider;
    friend class CharacterController;
    friend class ContactTracker;
    class Dispatcher;

    struct Owner {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void MarkDirty() { dirty_ = true; }
    const Owner* OwnerOf(const btCollisionObject* object) const;
    bool PairMatters(const btCollisionObject* a, const btCollisionObject* b) const;
    Rigidbody* DesiredBody(const Collider& collider) const;
    // The collider's world pose with its shape offset applied.
    void ShapePose(const Collider& collider, Vector3& position, Quaternion& rotation) const;
    int TakeSlot(Owner owner);
    void FreeSlot(int slot);
    // Squeezes the holes that unregistering left in the registration lists.
    void CompactRegistrations();

    // Applies pending attachment and shape changes.
    void Resolve();
    void DetachCollider(Collider& collider);
    void AttachCollider(Collider& collider);
    // Objects of their own: those that stand still go to the broadphase
    // alone (see AddStill), the rest into Bullet's world.
    void AddStill(btCollisionObject& object);
    void RemoveStandalone(Collider& collider);
    // Sorts the placed colliders into the lists below; run whenever Resolve
    // changed what is placed.
    void RebuildWatchLists();
    void Unwatch(const Collider& collider);
    void RebuildBody(Rigidbody& body);
    void AddBodyToWorld(Rigidbody& body);
    void RemoveBodyFromWorld(Rigidbody& body);
    void SyncIn();
    // Reads the moved transforms of colliders without a body.
    void SyncMovedColliders();
    void WriteBack();
    void PlaceBodyTriggers();
    // Collision groups of an object from its layers.
    void FilterOf(const Collider* collider, Rigidbody* body, int& group, int& mask) const;
    bool QueryAccepts(const Collider* collider, int32_t layerMask,
                      QueryTriggerInteraction triggers) const;
    // A ray for wheels: solid colliders only, never those of `ignore`.
    bool WheelRay(const Vector3& origin, const Vector3& direction, float length, int32_t mask,
                  const Rigidbody* ignore, RaycastHit& hit);

    World& world_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btEmptyShape> emptyShape_;
    std::unique_ptr<ContactTracker> contacts_;

    std::vector<Owner> owners_;
    std::vector<int> freeSlots_;
    // Registration order, kept stable so steps are reproducible. Leaving
    // one nulls its entry (each knows its place, so a removal costs the
    // same at any size); the holes go before the next step or query reads
    // the lists, and a walk that may run in between skips them.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    size_t holes_ = 0;
    std::vector<WheelCollider*> wheels_;
    // What a step looks at besides the bodies, so a step costs what moves
    // rather than what stands: colliders that are objects of their own
    // without a body, whose transforms the world's list of moved transforms
    // hands over only when they moved; and, in registration order, the
    // triggers riding on a body (placed after it each step) and colliders
    // left out for now (retried when their pose becomes usable).
    std::vector<Collider*> moved_;
    std::vector<Collider*> found_;
    std::vector<Collider*> bodyTriggers_;
    std::vector<Collider*> leftOut_;
    bool dirty_ = false;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    uint32_t layerMasks_[32];
    World::HookId stepHook_ = 0;
    World::HookId deliverHook_ = 0;
};

}  // namespace engine
