/*
 * Binds the three helicopter components to the type registry, each under a string name with
 * MonoBehaviour as its base.
 */
#include "game/helicopter/HelicopterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/helicopter/Airscrew.h"
#include "game/helicopter/Helicopter.h"
#include "game/helicopter/HelicopterAudioCtrl.h"

void RegisterHelicopterTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    // The strings are separate from the member names, so renaming a member in the class leaves its
    // registered name unchanged. Run-time values such as powerValue and state are registered
    // beside the tuning values, while the private reported_ is not.
    r.Register<Helicopter, MonoBehaviour>("Helicopter")
        .Field("isCanUse", &Helicopter::isCanUse)
        .Field("powerSpeed", &Helicopter::powerSpeed)
        .Field("powerValue", &Helicopter::powerValue)
        .Field("upAcceleration", &Helicopter::upAcceleration)
        .Field("sideAcceleration", &Helicopter::sideAcceleration)
        .Field("forwardAcceleration", &Helicopter::forwardAcceleration)
        .Field("maxSpeed", &Helicopter::maxSpeed)
        .Field("stableValue", &Helicopter::stableValue)
        .Field("landDetectDistance", &Helicopter::landDetectDistance)
        .Field("bodyAngle", &Helicopter::bodyAngle)
        .Field("rigibody", &Helicopter::rigibody)
        .Field("body", &Helicopter::body)
        .Field("state", &Helicopter::state);
    // The rotor's helicopter reference is registered, but Airscrew::Start overwrites it with the
    // one found on the root object.
    r.Register<Airscrew, MonoBehaviour>("Airscrew")
        .Field("maxSpeed", &Airscrew::maxSpeed)
        .Field("helicopter", &Airscrew::helicopter)
        .Field("nowSpeed", &Airscrew::nowSpeed);
    r.Register<HelicopterAudioCtrl, MonoBehaviour>("HelicopterAudioCtrl")
        .Field("audioClip", &HelicopterAudioCtrl::audioClip)
        .Field("effect3D", &HelicopterAudioCtrl::effect3D)
        .Field("audioSound", &HelicopterAudioCtrl::audioSound)
        .Field("helicopter", &HelicopterAudioCtrl::helicopter);
}
