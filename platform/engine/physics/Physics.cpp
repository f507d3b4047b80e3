/*
 * Forwards static physics calls to the PhysicsWorld of the current World. Each call looks that
 * world up afresh through one helper and keeps nothing between calls, so a change of world takes
 * effect on the next call. Setters do nothing when the lookup fails, while getters and queries
 * return a fixed fallback.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Null only when there is no current World. Otherwise Install supplies the PhysicsWorld, so even a
// plain getter such as gravity() can cause one to be installed.
PhysicsWorld* Current() {
    World* world = World::Current();
    if (!world) {
        Debug::LogError("Physics: there is no world to query.");
        return nullptr;
    }
    return &PhysicsWorld::Install(*world);
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* p = Current();
    // The fallback is ordinary earth gravity along negative y, so callers that do arithmetic with
    // it still get a sensible vector.
    return p ? p->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* p = Current()) p->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* p = Current();
    return p ? p->queriesHitTriggers : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    // A value set while there is no world is dropped, not remembered for a later one.
    if (PhysicsWorld* p = Current()) p->queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* p = Current()) p->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* p = Current();
    return p ? p->GetIgnoreLayerCollision(layer1, layer2) : false;
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* p = Current()) p->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    // The hit is thrown away; the search is the same as in the overload that reports it.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = Current();
    // Without a world the && stops before the query, so hit keeps whatever the caller had in it.
    return p && p->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* p = Current();
    return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, triggers)
             : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    // The direction goes in unnormalized because the cast normalizes it, and its length becomes
    // the range. From (0,0,0) to (0,3,4) the ray covers 5 units. Equal points give a range of
    // zero, which finds nothing and logs nothing.
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction triggers) {
    PhysicsWorld* p = Current();
    return p && p->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = Current();
    // The pointers are plain and do not own the colliders, so do not hold on to them past the
    // colliders' lifetime.
    return p ? p->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

}  // namespace engine
