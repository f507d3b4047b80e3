/*
 * Prepares a road tile on creation and later turns it by a random draw from a stored road table.
 * Awake fills the renderer list that SetVisibal and SetDisVisibal switch, and detaches the bus
 * stop, which DestoryBusStop must then remove separately.
 */
#include "game/map/Map.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "game/map/MapNames.h"

namespace {
// The limit is on the squared distance, so directions less than about 0.00001 apart match: (1, 0)
// and (0.999999, 0) do.
bool SameDirection(const engine::Vector2& a, const engine::Vector2& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
}  // namespace

void Map::Awake() {
    // Only renderers enabled now are listed, so SetVisibal leaves the others off.
    list.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        if (r->enabled()) list.emplace_back(r);
    Invoke(map_names::BatchObjMethod, 0.1f);
    engine::Transform* self = transform();
    for (engine::Transform* child : self->children()) {
        if (child->gameObject()->name() != map_names::BusStopChild) continue;
        busStop = engine::Ref<engine::GameObject>(child->gameObject());
        // The stop stands where the tile put it and no longer follows it.
        child->SetParent(nullptr, true);
        // Detaching changes the child list being walked, so the loop has to stop here.
        break;
    }
}

bool Map::ChooseRotateRandom(const engine::Vector2& mapVec) {
    const char* tableName = is90 ? map_names::CornerTable : map_names::StraightTable;
    auto table = engine::Resources::Load<engine::GameObject>(tableName);
    Map* holder = table ? table->GetComponent<Map>() : nullptr;
    if (!holder) {
        engine::Debug::LogError(std::string("Map ") + gameObject()->name() + ": the road table " +
                                tableName + " is missing or has no Map");
        return false;
    }
    // The rows are copied before the search, so the tile keeps them even when the matching row is
    // refused.
    mapDatas = holder->mapDatas;
    for (const MapData& row : mapDatas) {
        if (!SameDirection(row.inMap, mapVec)) continue;
        if (row.outMap.empty() || row.outRotate.size() < row.outMap.size()) {
            engine::Debug::LogError(
                std::string("Map ") + gameObject()->name() + ": the road table " + tableName +
                (row.outMap.empty() ? " has a row with no exit"
                                    : " has a row with fewer angles than exits"));
            return false;
        }
        // One index picks both angle and exit, which keeps them paired: c = 1 takes outRotate[1]
        // and outMap[1]. Surplus angles are not drawn.
        const int c = engine::Random::Range(0, static_cast<int>(row.outMap.size()));
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, row.outRotate[c], 0.0f));
        outMapVec = row.outMap[c];
        return true;
    }
    return true;
}

void Map::DestoryBusStop() {
    if (engine::GameObject* stop = busStop.Get()) engine::Object::Destroy(stop);
}

void Map::SetVisibal() {
    for (const auto& r : list)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(true);
}

void Map::SetDisVisibal() {
    for (const auto& r : list)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(false);
}
