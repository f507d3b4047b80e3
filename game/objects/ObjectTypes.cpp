/*
 * Gives the engine's type registry the level components, with the fields and methods it can reach
 * by string name. Each string is written apart from the C++ member beside it, so renaming a member
 * does not rename its key. Private working state, such as the bus stop's queue position, stays
 * out.
 */
#include "game/objects/ObjectTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/objects/BusParkMission.h"
#include "game/objects/BusRoadInfo.h"
#include "game/objects/DancePeople.h"
#include "game/objects/GoalTriggers.h"
#include "game/objects/ParkArea.h"
#include "game/objects/ParkInfo.h"
#include "game/objects/ParkTriger.h"

void RegisterObjectTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    r.Register<ParkTriger, MonoBehaviour>("ParkTriger")
        .Field("hitCount", &ParkTriger::hitCount)
        .Field("target", &ParkTriger::target);
    r.Register<ParkInfo, MonoBehaviour>("ParkInfo").Field("bar", &ParkInfo::bar).Method("SetBar", &ParkInfo::SetBar);
    // completeTime divides the elapsed time into progress, and ParkCompleteSendMessge is the
    // notification name posted at the end; both belong to the single bay.
    r.Register<ParkArea, MonoBehaviour>("ParkArea")
        .Field("Sides", &ParkArea::Sides)
        .Field("center", &ParkArea::center)
        .Field("angle", &ParkArea::angle)
        .Field("time", &ParkArea::time)
        .Field("completeTime", &ParkArea::completeTime)
        .Field("progress", &ParkArea::progress)
        .Field("succeed", &ParkArea::succeed)
        .Field("ParkCompleteSendMessge", &ParkArea::ParkCompleteSendMessge)
        .Field("bar", &ParkArea::bar);
    r.Register<BusRoadInfo, MonoBehaviour>("BusRoadInfo").Field("list", &BusRoadInfo::list);
    r.Register<DancePeople, MonoBehaviour>("DancePeople")
        .Field("danceArray", &DancePeople::danceArray)
        .Field("walkPoints", &DancePeople::walkPoints)
        .Field("nowPoint", &DancePeople::nowPoint)
        .Field("walkToTarget", &DancePeople::walkToTarget)
        .Method("PlayDance", &DancePeople::PlayDance)
        .Method("SetSpeed", &DancePeople::SetSpeed);
    // Init and NextPeople are started by Invoke with these exact strings, and ParkOK by a message
    // from the parking bay, so the names here must match those callers.
    r.Register<BusParkMission, MonoBehaviour>("BusParkMission")
        .Field("list", &BusParkMission::list)
        .Field("info", &BusParkMission::info)
        .Method("ParkOK", &BusParkMission::ParkOK)
        .Method("NextPeople", &BusParkMission::NextPeople)
        .Method("Init", &BusParkMission::Init);
    // No fields: this type and the next act on a contact and remember nothing.
    r.Register<EndTriger, MonoBehaviour>("EndTriger");
    r.Register<OutSideTriger, MonoBehaviour>("OutSideTriger");
    r.Register<EatStar, MonoBehaviour>("EatStar").Field("hasEat", &EatStar::hasEat).Field("visible", &EatStar::visible);
    // The list of colliders inside is not registered; enter contacts fill it at run time.
    r.Register<GoodTriger, MonoBehaviour>("GoodTriger")
        .Field("totleGoods", &GoodTriger::totleGoods)
        .Field("goods", &GoodTriger::goods)
        .Field("lastChange", &GoodTriger::lastChange);
}
