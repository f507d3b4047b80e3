/*
 * Makes the hazard components known to the engine's type registry, tying each type name and field
 * name to its C++ type or member pointer. Methods are registered where they are reached by name,
 * through the same constants that BreakBridge passes to Invoke, so caller and registry agree on
 * the spelling.
 */
#include "game/hazards/HazardTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/hazards/BreakBridge.h"
#include "game/hazards/CarItem.h"
#include "game/hazards/FireTriger.h"
#include "game/hazards/HazardNames.h"
#include "game/hazards/HitedBox.h"
#include "game/hazards/MovePlane.h"
#include "game/hazards/PositionFixedTrigger.h"
#include "game/hazards/StationDoor.h"

void RegisterHazardTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    namespace n = hazard_names;
    r.Register<HitedBox, MonoBehaviour>("HitedBox")
        .Field("hasDestroy", &HitedBox::hasDestroy)
        .Field("soundName", &HitedBox::soundName)
        .Field("isWakeWhenShow", &HitedBox::isWakeWhenShow)
        .Field("addForce", &HitedBox::addForce)
        .Field("powerScale", &HitedBox::powerScale);
    r.Register<FireTriger, MonoBehaviour>("FireTriger")
        .Field("par", &FireTriger::par)
        .Field("playSound", &FireTriger::playSound);
    // The private idle_ is left out, since Start works it out from bodys.
    r.Register<BreakBridge, MonoBehaviour>("BreakBridge")
        .Field("hasTouched", &BreakBridge::hasTouched)
        .Field("bodys", &BreakBridge::bodys)
        .Field("breakTime", &BreakBridge::breakTime)
        .Method(n::Breaked, &BreakBridge::Breaked)
        .Method(n::SetAcitve, &BreakBridge::SetAcitve);
    r.Register<MovePlane, MonoBehaviour>("MovePlane")
        .Field("target", &MovePlane::target)
        .Field("points", &MovePlane::points)
        .Field("speed", &MovePlane::speed)
        .Field("nowIndex", &MovePlane::nowIndex)
        .Field("moveVecSpeed", &MovePlane::moveVecSpeed)
        .Field("move", &MovePlane::move)
        .Field("oldPosition", &MovePlane::oldPosition)
        .Method(n::SetMove, &MovePlane::SetMove);
    r.Register<PositionFixedTrigger, MonoBehaviour>("PositionFixedTrigger")
        .Field("target", &PositionFixedTrigger::target)
        .Field("keep", &PositionFixedTrigger::keep)
        .Field("times", &PositionFixedTrigger::times)
        .Field("frontTrigger", &PositionFixedTrigger::frontTrigger);
    r.Register<StationDoor, MonoBehaviour>("StationDoor").Field("doors", &StationDoor::doors);
    // hitCount and hasbreak are running state, yet they are registered beside the settings; an
    // item that begins with hasbreak true never breaks, because Update returns at once.
    r.Register<CarItem, MonoBehaviour>("CarItem")
        .Field("normalState", &CarItem::normalState)
        .Field("breakState", &CarItem::breakState)
        .Field("hitCount", &CarItem::hitCount)
        .Field("keeTime", &CarItem::keeTime)
        .Field("par", &CarItem::par)
        .Field("hasbreak", &CarItem::hasbreak)
        .Method(n::OnWheelHitEnter, &CarItem::OnWheelHitEnter)
        .Method(n::OnWheelHitExit, &CarItem::OnWheelHitExit);
    // This type adds no fields or methods, so its name is all there is to register.
    r.Register<DangerTriger, MonoBehaviour>("DangerTriger");
    r.Register<TriggerDraw, MonoBehaviour>("TriggerDraw").Field("color", &TriggerDraw::color);
    // OnTriggerEnter is a virtual override, here as in FireTriger and BreakBridge, so it is not
    // registered as a named method.
    r.Register<CubeRwst, MonoBehaviour>("CubeRwst");
}
