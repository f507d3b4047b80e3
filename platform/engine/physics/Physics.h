#pragma once
// The static face of the physics of the current World: gravity, the layer
// collision matrix and the scene queries (rays, lines, sphere casts and
// overlaps). Each call goes to the world's PhysicsWorld, installing it when
// missing; without a world it logs an error and finds nothing.

#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int32_t DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
    static constexpr int32_t AllLayers = LayerMask::Everything;
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Reads Transforms moved since the last step into the simulation.
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // True when something lies between the two points.
    static bool Linecast(const Vector3& start, const Vector3& end,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
