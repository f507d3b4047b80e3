/*
 * Registers the vehicle effects by name, with the fields that can be reached by name. Some of
 * these are settings and others are working state that the behaviours overwrite once they run.
 */
#include "game/effects/EffectTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/effects/AudioCtrl.h"
#include "game/effects/BackLight.h"
#include "game/effects/Ctrl.h"
#include "game/effects/DriverMan.h"
#include "game/effects/SmokePar.h"
#include "game/effects/WheelColiiderEnter.h"

void RegisterEffectTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    // The clips and the two pitch limits are settings. Start replaces car and, once it has found a
    // controller, both sources; Update rewrites pitch.
    r.Register<AudioCtrl, MonoBehaviour>("AudioCtrl")
        .Field("lowClip", &AudioCtrl::lowClip)
        .Field("hightClip", &AudioCtrl::hightClip)
        .Field("motoPitch", &AudioCtrl::motoPitch)
        .Field("maxPitch", &AudioCtrl::maxPitch)
        .Field("motoSound", &AudioCtrl::motoSound)
        .Field("runSound", &AudioCtrl::runSound)
        .Field("car", &AudioCtrl::car)
        .Field("pitch", &AudioCtrl::pitch);
    r.Register<BackLight, MonoBehaviour>("BackLight")
        .Field("sprender", &BackLight::sprender)
        .Field("isRight", &BackLight::isRight);
    // A smoke system set beforehand is kept, since Start searches only when the reference is
    // empty. Start always replaces oldPosition.
    r.Register<SmokePar, MonoBehaviour>("SmokePar")
        .Field("smoke", &SmokePar::smoke)
        .Field("speed", &SmokePar::speed)
        .Field("startemis", &SmokePar::startemis)
        .Field("oldPosition", &SmokePar::oldPosition);
    // Start replaces animator with the one on its own object, whatever was set before.
    r.Register<DriverMan, MonoBehaviour>("DriverMan")
        .Field("animator", &DriverMan::animator)
        .Field("oldAxis", &DriverMan::oldAxis);
    r.Register<WheelColiiderEnter, MonoBehaviour>("WheelColiiderEnter")
        .Field("wheel", &WheelColiiderEnter::wheel)
        .Field("hasHit", &WheelColiiderEnter::hasHit)
        .Field("target", &WheelColiiderEnter::target);
    r.Register<Ctrl, MonoBehaviour>("Ctrl");
}
