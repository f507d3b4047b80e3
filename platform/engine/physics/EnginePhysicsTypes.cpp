/*
 * Registers the physics components and their editable values with the type registry, and gives two
 * value structs a JSON form. The JSON functions sit in namespace engine because nlohmann finds
 * them by argument-dependent lookup on the struct type. Registration then pairs each name with
 * member pointers: either a getter and a setter, or one pointer for a plain field. The names are
 * strings, apart from the C++ identifiers, so renaming a member leaves its registered name as it
 * was.
 */
#include "engine/physics/EnginePhysicsTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldJson.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {

// File forms of the wheel's value types; missing keys keep their defaults.
inline void to_json(nlohmann::json& j, const WheelFrictionCurve& c) {
    // A braced list of pairs that each start with a string becomes a JSON object. The keys must
    // match those in from_json letter for letter, since a key that differs is not reported on
    // reading but simply leaves the default in place.
    j = {{"extremumSlip", c.extremumSlip},
         {"extremumValue", c.extremumValue},
         {"asymptoteSlip", c.asymptoteSlip},
         {"asymptoteValue", c.asymptoteValue},
         {"stiffness", c.stiffness}};
}
inline void from_json(const nlohmann::json& j, WheelFrictionCurve& c) {
    // The current member is passed as the fallback, so the caller's values survive for absent
    // keys. Reading {"stiffness": 2} into a curve changes stiffness to 2 and leaves the four slip
    // and value members alone. A value of the wrong type, or a j that is not an object, makes
    // nlohmann throw, and members read before that point stay changed.
    c.extremumSlip = j.value("extremumSlip", c.extremumSlip);
    c.extremumValue = j.value("extremumValue", c.extremumValue);
    c.asymptoteSlip = j.value("asymptoteSlip", c.asymptoteSlip);
    c.asymptoteValue = j.value("asymptoteValue", c.asymptoteValue);
    c.stiffness = j.value("stiffness", c.stiffness);
}
inline void to_json(nlohmann::json& j, const JointSpring& s) {
    // These three keys are the ones from_json looks up; change them in both places together.
    j = {{"spring", s.spring}, {"damper", s.damper}, {"targetPosition", s.targetPosition}};
}
inline void from_json(const nlohmann::json& j, JointSpring& s) {
    // Merges in the same way as the friction curve: {"spring": 100} keeps the damper and target
    // position that s already had.
    s.spring = j.value("spring", s.spring);
    s.damper = j.value("damper", s.damper);
    s.targetPosition = j.value("targetPosition", s.targetPosition);
}

}  // namespace engine

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// The second template argument names the base type. Collider is registered ahead of the shapes
// that name it as their base, so keep it above them when adding a shape.
void RegisterEnginePhysicsTypes(TypeRegistry& r) {
    // Property takes a getter and a setter, so a value written through it passes through the
    // setter's code instead of landing straight in a member.
    r.Register<Rigidbody, Component>("Rigidbody")
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity,
                  &Rigidbody::SetMaxAngularVelocity)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
        .Property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass);
    // The values shared by the shapes are named once here; the entries below list only what each
    // shape adds.
    r.Register<Collider, Component>("Collider")
        .Property("enabled", &Collider::enabled, &Collider::SetEnabled)
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    r.Register<BoxCollider, Collider>("BoxCollider")
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
    r.Register<SphereCollider, Collider>("SphereCollider")
        .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    r.Register<CapsuleCollider, Collider>("CapsuleCollider")
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
    // Each of these setters reports a shape change by itself, so writing all three reports three
    // changes, and between two of them the vertices and triangles may not belong together.
    r.Register<MeshCollider, Collider>("MeshCollider")
        .Property("convex", &MeshCollider::convex, &MeshCollider::SetConvex)
        .Property("vertices", &MeshCollider::vertices, &MeshCollider::SetVertices)
        .Property("triangles", &MeshCollider::triangles, &MeshCollider::SetTriangles);
    // One member pointer per name and no setter: a write through these entries runs no component
    // code that could react to the new value.
    r.Register<CharacterController, Collider>("CharacterController")
        .Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);
    // The suspension spring and the two friction curves are structs, which is where the JSON
    // functions above come in. The last two entries are plain fields without a setter, unlike the
    // rest.
    r.Register<WheelCollider, Collider>("WheelCollider")
        .Property("center", &WheelCollider::center, &WheelCollider::SetCenter)
        .Property("radius", &WheelCollider::radius, &WheelCollider::SetRadius)
        .Property("suspensionDistance", &WheelCollider::suspensionDistance,
                  &WheelCollider::SetSuspensionDistance)
        .Property("suspensionSpring", &WheelCollider::suspensionSpring,
                  &WheelCollider::SetSuspensionSpring)
        .Property("mass", &WheelCollider::mass, &WheelCollider::SetMass)
        .Property("forwardFriction", &WheelCollider::forwardFriction,
                  &WheelCollider::SetForwardFriction)
        .Property("sidewaysFriction", &WheelCollider::sidewaysFriction,
                  &WheelCollider::SetSidewaysFriction)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate);
}

}  // namespace engine
