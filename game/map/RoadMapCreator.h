#pragma once
// The root of a road built from square tiles. At authoring time it walks a
// grid under a difficulty budget and stores which tile stands where, at
// what angle (mapsName, mapsPosition, mapsAnlge and the start and end
// poses); in the running level it rebuilds that stored road from the tile
// templates before its first frame and combines it for static drawing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/map/Map.h"

class RoadMapCreator : public engine::MonoBehaviour {
public:
    bool autoCreat = true;
    std::vector<engine::Ref<engine::GameObject>> maps;
    int32_t easyCount = 0;
    int32_t mediumCount = 0;
    int32_t hardCount = 0;
    int32_t easyCountSave = 0;
    int32_t mediumCountSave = 0;
    int32_t hardCountSave = 0;
    engine::Ref<engine::GameObject> startMap;
    engine::Ref<engine::GameObject> endMap;
    std::vector<engine::Vector2> mapIndex;
    std::vector<engine::Ref<Map>> loadmap;
    int32_t nowIndex = 0;
    engine::Vector2 nowVec;
    std::vector<std::string> mapsName;
    std::vector<engine::Vector3> mapsPosition;
    std::vector<engine::Vector3> mapsAnlge;
    engine::Vector3 startMapPosition;
    engine::Vector3 endMapPosition;
    engine::Vector3 startMapAngle;
    engine::Vector3 endMapAngle;
    float BestTime = 0.0f;

    void Start() override;

    // Rebuilds the stored road under this object. Entries naming no
    // template, and entries past the shortest of the three lists, are
    // logged and skipped; the rest is built.
    void CreatLevel();
    // Generates a new road in place of the stored one. Stops early (logged)
    // when the tiles or a road table cannot be used; start and end tiles
    // are still placed, so the stored road stays whole.
    void CrearWorld();
    void Clear();
    // One placement attempt. False when it could not run at all (no tiles,
    // a tile without a Map, a malformed road table): generation stops.
    bool CreatOne();
    void Batch();

private:
    engine::GameObject* MakeTile(engine::GameObject* tmpl, const engine::Vector3& position,
                                 const engine::Quaternion& rotation);
    engine::GameObject* PlaceEnd(const engine::Vector2& exit);
};
