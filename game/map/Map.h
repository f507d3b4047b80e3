#pragma once
// A road tile (or a road table's holder): its difficulty flags, the road
// table it is turned by, the direction the road leaves it and its bus stop.
// A tile turns itself for a direction of travel by a draw from its table;
// when created it lifts its "BusStop" child out to the top of the scene.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/map/MapData.h"

class Map : public engine::MonoBehaviour {
public:
    bool easy = false;
    bool medium = false;
    bool hard = false;
    std::vector<engine::Ref<engine::Renderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;
    engine::Vector2 outMapVec;
    engine::Ref<engine::GameObject> busStop;

    void Awake() override;

    // Turns the tile for a road arriving in direction `mapVec`. False (with
    // a logged error, no draw and no turn) when the table cannot be read or
    // its matching row is malformed; a table without a matching row leaves
    // the tile as it is and is not a failure.
    bool ChooseRotateRandom(const engine::Vector2& mapVec);
    void DestoryBusStop();
    void SetVisibal();
    void SetDisVisibal();
    void BatchObj() {}
};
