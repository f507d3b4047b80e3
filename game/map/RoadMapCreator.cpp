/*
 * Builds a road in two ways that share MakeTile. CrearWorld clears the old road, lets CreatOne
 * walk the grid cell by cell under the difficulty budgets, then adds the start and end tiles and
 * records names and poses. CreatLevel replays that record from the templates without any random
 * choice. The three stored lists run in parallel: index i in each describes the same tile, so they
 * have to grow and be cleared together.
 */
#include "game/map/RoadMapCreator.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/assets/TemplateShelf.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/StaticBatchingUtility.h"
#include "game/map/MapNames.h"

namespace {
// The grid lies flat: the cell's y becomes world z, and height stays 0. Cell (2, 3) gives (2 *
// CellSize, 0, 3 * CellSize).
engine::Vector3 CellPosition(const engine::Vector2& cell) {
    return {map_names::CellSize * cell.x, 0.0f, map_names::CellSize * cell.y};
}

// Takes one unit of a budget for a flag; false ends the attempt. A unit
// taken for an earlier flag is not given back.
bool Take(bool flagged, int32_t& left) {
    // An unflagged tile costs nothing, even with an empty budget. With left at 1, the first
    // flagged call returns true and leaves 0; the next returns false.
    if (!flagged) return true;
    if (left <= 0) return false;
    --left;
    return true;
}
}  // namespace

void RoadMapCreator::Start() {
    if (!autoCreat) return;
    CreatLevel();
    // The tiles have to exist before they can be combined, so this is scheduled only after
    // CreatLevel has returned.
    Invoke(map_names::BatchMethod, 0.2f);
}

engine::GameObject* RoadMapCreator::MakeTile(engine::GameObject* tmpl,
                                             const engine::Vector3& position,
                                             const engine::Quaternion& rotation) {
    // Made on the inactive shelf, so the tile wakes (and lifts out its bus
    // stop) only once it stands where it belongs and is turned.
    engine::GameObject* shelf = engine::TemplateShelf::Get();
    // Without a shelf the copy is made with no parent. The result is not yet under the road, so
    // the caller has to reparent it.
    engine::GameObject* copy =
        engine::Object::Instantiate(tmpl, shelf ? shelf->transform() : nullptr, false);
    if (!copy) return nullptr;
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

void RoadMapCreator::CreatLevel() {
    const std::string who = "RoadMapCreator " + gameObject()->name();
    // The shortest list sets the bound, so no index below runs past an end: 5 names, 5 positions
    // and 4 angles build tiles 0 to 3.
    const size_t count = std::min({mapsName.size(), mapsPosition.size(), mapsAnlge.size()});
    if (count != mapsName.size() || count != mapsPosition.size() || count != mapsAnlge.size())
        engine::Debug::LogError(who + ": the stored road lists differ in length (" +
                                std::to_string(mapsName.size()) + " names, " +
                                std::to_string(mapsPosition.size()) + " positions, " +
                                std::to_string(mapsAnlge.size()) + " angles); only the first " +
                                std::to_string(count) + " tiles are built");
    // Names to templates once, so a long road does not walk the tile list
    // per tile; duplicates keep their array order.
    std::unordered_map<std::string, std::vector<engine::GameObject*>> byName;
    // Empty references are left out here, so the loop below never meets a null template.
    for (const auto& ref : maps)
        if (engine::GameObject* t = ref.Get()) byName[t->name()].push_back(t);
    engine::Transform* self = transform();
    for (size_t i = 0; i < count; ++i) {
        auto found = byName.find(mapsName[i]);
        if (found == byName.end()) {
            engine::Debug::LogError(who + ": stored tile " + std::to_string(i) +
                                    " names no tile template (" + mapsName[i].substr(0, 64) +
                                    "); skipped");
            continue;
        }
        const engine::Quaternion rotation = engine::Quaternion::Euler(mapsAnlge[i]);
        // Every template with the stored name is placed at this pose, so two templates sharing a
        // name give two tiles on one spot. SetParent with true keeps the world pose MakeTile set.
        for (engine::GameObject* t : found->second)
            if (engine::GameObject* tile = MakeTile(t, mapsPosition[i], rotation))
                tile->transform()->SetParent(self, true);
    }
    const struct {
        engine::GameObject* tmpl;
        engine::Vector3 position, angle;
        const char* name;
    } ends[] = {{startMap.Get(), startMapPosition, startMapAngle, map_names::StartTile},
                {endMap.Get(), endMapPosition, endMapAngle, map_names::EndTile}};
    for (const auto& e : ends) {
        // A missing template skips only its own end; the other is still built. The name is
        // compared by address, which works because the table holds that same pointer.
        if (!e.tmpl) {
            engine::Debug::LogError(who + ": no " +
                                    (e.name == map_names::StartTile ? "start" : "end") +
                                    " tile template");
            continue;
        }
        if (engine::GameObject* tile =
                MakeTile(e.tmpl, e.position, engine::Quaternion::Euler(e.angle))) {
            tile->SetName(e.name);
            tile->transform()->SetParent(self, true);
        }
    }
}

// Tiles are found through loadmap, so only those recorded there are destroyed. The end poses and
// BestTime keep their values.
void RoadMapCreator::Clear() {
    nowIndex = 0;
    nowVec = {};
    for (const auto& m : loadmap)
        if (Map* map = m.Get()) engine::Object::DestroyImmediate(map->gameObject());
    mapIndex.clear();
    loadmap.clear();
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
}

bool RoadMapCreator::CreatOne() {
    const std::string who = "RoadMapCreator " + gameObject()->name();
    if (maps.empty()) {
        engine::Debug::LogError(who + ": no tile templates to build a road from");
        return false;
    }
    // Indexing maps[a] relies on the upper bound being exclusive.
    const int a = engine::Random::Range(0, static_cast<int>(maps.size()));
    engine::GameObject* tmpl = maps[a].Get();
    Map* t = tmpl ? tmpl->GetComponent<Map>() : nullptr;
    if (!t) {
        engine::Debug::LogError(who + ": tile template " + std::to_string(a) +
                                " is missing or has no Map");
        return false;
    }
    // A spent budget returns true without placing a tile, so the caller goes on and may draw a
    // cheaper template. With easy 2 and medium 0, a tile flagged both ways lowers easy to 1 and is
    // dropped.
    if (!Take(t->easy, easyCountSave) || !Take(t->medium, mediumCountSave) ||
        !Take(t->hard, hardCountSave))
        return true;
    // The first step goes from (0, 0) to (0, 1), leaving the origin for the start tile. Later
    // steps follow the last tile's exit: from (0, 1), an exit of (1, 0) leads to (1, 1).
    engine::Vector2 d{0.0f, 1.0f};
    if (nowIndex != 0 && !loadmap.empty())
        if (Map* last = loadmap.back().Get()) d = last->outMapVec;
    nowVec += d;
    engine::GameObject* tile = MakeTile(tmpl, CellPosition(nowVec), engine::Quaternion::identity);
    Map* map = tile ? tile->GetComponent<Map>() : nullptr;
    if (!map) return false;
    // mapsName stores this name and CreatLevel looks templates up by it, so the copy must carry
    // exactly the template's name.
    tile->SetName(tmpl->name());
    if (!map->ChooseRotateRandom(d)) {
        engine::Object::DestroyImmediate(tile);
        return false;
    }
    tile->transform()->SetParent(transform(), true);
    loadmap.emplace_back(map);
    mapIndex.push_back(nowVec);
    // Recorded only after the turn has succeeded, so the stored angle is the final one.
    mapsName.push_back(tile->name());
    mapsPosition.push_back(tile->transform()->position());
    mapsAnlge.push_back(tile->transform()->eulerAngles());
    ++nowIndex;
    return true;
}

engine::GameObject* RoadMapCreator::PlaceEnd(const engine::Vector2& d) {
    nowVec += d;
    engine::GameObject* tile =
        MakeTile(endMap.Get(), CellPosition(nowVec), engine::Quaternion::identity);
    if (!tile) return nullptr;
    float yaw = 0.0f;
    // The end tile turns by the direction the road arrives in. From cell (2, 3), an exit of (1, 0)
    // puts it on (3, 3) with yaw 270. The comparisons are exact, so a vector that is not a unit
    // step along an axis keeps yaw 0.
    if (d.x == 1.0f)
        yaw = 270.0f;
    else if (d.x == -1.0f)
        yaw = 90.0f;
    else if (d.y == 1.0f)
        yaw = 180.0f;
    else if (d.y == -1.0f)
        yaw = 0.0f;
    tile->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    tile->transform()->SetParent(transform(), true);
    return tile;
}

void RoadMapCreator::CrearWorld() {
    const std::string who = "RoadMapCreator " + gameObject()->name();
    Clear();
    // CreatOne counts down these copies, so the configured budgets survive for the next run.
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;
    if (easyCount >= 0 && mediumCount >= 0 && hardCount >= 0) {
        // The limit is on attempts, not tiles, because an attempt over budget places nothing.
        for (int i = 0; i < map_names::Attempts; ++i)
            if (!CreatOne()) {
                engine::Debug::LogError(who + ": generation stopped after " +
                                        std::to_string(nowIndex) + " tiles");
                break;
            }
    }
    if (!startMap || !endMap) {
        engine::Debug::LogError(who + ": no start or end tile template; the road has no ends");
    } else {
        engine::GameObject* start = MakeTile(startMap.Get(), {}, engine::Quaternion::identity);
        if (start) {
            start->transform()->SetParent(transform(), true);
            // Inserted at the front only after generation, since CreatOne reads the back of
            // loadmap as the last road tile. From here tile i of the stored lists is loadmap[i +
            // 1].
            loadmap.insert(loadmap.begin(), engine::Ref<Map>(start->GetComponent<Map>()));
            startMapPosition = start->transform()->position();
            startMapAngle = start->transform()->eulerAngles();
        }
        // With no road tiles the last entry is the start tile, so the end follows its exit.
        engine::Vector2 exit;
        if (!loadmap.empty())
            if (Map* last = loadmap.back().Get()) exit = last->outMapVec;
        if (engine::GameObject* end = PlaceEnd(exit)) {
            loadmap.emplace_back(end->GetComponent<Map>());
            endMapPosition = end->transform()->position();
            endMapAngle = end->transform()->eulerAngles();
        }
    }
    // Counts the stored road tiles only, without the start and end.
    BestTime = static_cast<float>(map_names::BestTimePerTile * static_cast<int>(mapsName.size()));
}

void RoadMapCreator::Batch() {
    engine::StaticBatchingUtility::Combine(gameObject());
}
