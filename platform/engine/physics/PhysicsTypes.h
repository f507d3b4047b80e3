#pragma once
// Small value types shared by the physics components and queries: how a
// force is applied, whether queries see triggers, which axes a body may not
// move or turn along, and the layer masks queries take.

#include <cstdint>

namespace engine {

enum class ForceMode {
    Force,           // newtons, over the step, mass-dependent
    Acceleration,    // metres per second squared, over the step, mass-independent
    Impulse,         // newton seconds, at once, mass-dependent
    VelocityChange,  // metres per second, at once, mass-independent
};

enum class QueryTriggerInteraction {
    UseGlobal,  // Physics::queriesHitTriggers decides
    Ignore,
    Collide,
};

// Bit flags, combined with |. Axes are world axes.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) ==
           static_cast<uint32_t>(flag);
}

// Layer masks: bit n stands for layer n.
struct LayerMask {
    static constexpr int32_t Everything = -1;
    // Every layer except 2, the layer of objects that ignore raycasts.
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr int32_t GetMask(int layer) {
        return layer >= 0 && layer < 32 ? 1 << layer : 0;
    }
};

}  // namespace engine
