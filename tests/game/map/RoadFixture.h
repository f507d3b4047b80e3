/*
 * Gives road tests a builder whose input they control completely. SetUp points the resources at a
 * temporary root, writes the two turn tables and makes the template holder, the builder and its
 * start and end tiles. A test then makes templates with Tile, hands them over with Use, sets the
 * Budget, runs the builder and finds the placed objects with Children. Tile needs the holder, so
 * it works only once SetUp has created it.
 */
#pragma once
// A world with the game's types whose assets root is a temporary folder
// holding the two road tables a test writes, with tile templates made
// under an inactive holder, and a road builder to run over them.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/map/Map.h"
#include "game/map/RoadMapCreator.h"
#include "support/SystemFixture.h"

namespace road_test {

// One way through a tile: the direction the road comes in by, and the exits open to it. rotate and
// out run in parallel, so rotate[i] is the yaw that goes with exit out[i]. The y of a direction is
// the world's z.
struct Row {
    engine::Vector2 in;
    std::vector<float> rotate;
    std::vector<engine::Vector2> out;
};

// Every direction goes straight on, the tile turned to face it.
inline std::vector<Row> StraightRows() {
    return {{{0, 1}, {0}, {{0, 1}}},
            {{0, -1}, {180}, {{0, -1}}},
            {{1, 0}, {90}, {{1, 0}}},
            {{-1, 0}, {270}, {{-1, 0}}}};
}

class RoadFixture : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_ / "resources" / "RoadMapData");
        engine::Resources::SetRoot(root_);
        WriteTable("0Road", StraightRows());
        // The corner table: a road heading +z turns the tile by 90 and leaves along +x, and one
        // heading +x leaves it at 0 and goes on along +z.
        WriteTable("90Road", {{{0, 1}, {90}, {{1, 0}}}, {{1, 0}, {0}, {{0, 1}}}});
        holder = engine::GameObject::Create("Templates");
        holder->SetActive(false);
        creator = engine::GameObject::Create("Road")->AddComponent<RoadMapCreator>();
        // Keeps the builder from starting by itself during a Step, so a test picks the moment and
        // the kind of build.
        creator->autoCreat = false;
        creator->startMap =
            engine::Ref<engine::GameObject>(Tile("Start", false, false, false)->gameObject());
        creator->endMap =
            engine::Ref<engine::GameObject>(Tile("End", false, false, false)->gameObject());
        // The start's exit decides the first cell: (0, 1) puts the first road tile at z = 220.
        creator->startMap->GetComponent<Map>()->outMapVec = {0, 1};
    }

    // Can be called again in the middle of a test to replace a table.
    void WriteTable(const std::string& name, const std::vector<Row>& rows) {
        nlohmann::json datas = nlohmann::json::array();
        for (const Row& r : rows) {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& o : r.out) out.push_back({o.x, o.y});
            datas.push_back(
                {{"inMap", {r.in.x, r.in.y}}, {"outRotate", r.rotate}, {"outMap", out}});
        }
        nlohmann::json doc = {
            {"root",
             {{"id", 1},
              {"name", name},
              {"components", {{{"id", 2}, {"type", "Map"}, {"fields", {{"mapDatas", datas}}}}}}}}};
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the unload below lets go of the old table.
        std::ofstream(root_ / "resources" / "RoadMapData" / (name + ".json")) << doc.dump();
        engine::Resources::UnloadUnusedAssets();
    }

    // A tile template under the inactive holder.
    Map* Tile(const std::string& name, bool easy, bool medium, bool hard) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Parented before the Map is added, so the component joins an object that is already
        // inactive in the hierarchy.
        go->transform()->SetParent(holder->transform(), false);
        Map* m = go->AddComponent<Map>();
        m->easy = easy;
        m->medium = medium;
        m->hard = hard;
        return m;
    }
    // Replaces the whole list. The order counts, because the builder draws an index into it.
    void Use(std::vector<Map*> tiles) {
        creator->maps.clear();
        for (Map* t : tiles) creator->maps.emplace_back(t->gameObject());
    }
    void Budget(int easy, int medium, int hard) {
        creator->easyCount = easy;
        creator->mediumCount = medium;
        creator->hardCount = hard;
    }
    // The builder's children named `name`.
    std::vector<engine::GameObject*> Children(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        // An object whose destruction was requested can still hang under its parent for a while,
        // so it is skipped. Names must match in full, "(Clone)" included.
        for (engine::Transform* t : creator->transform()->children())
            if (t->gameObject()->name() == name && !t->gameObject()->IsDestroyRequested())
                out.push_back(t->gameObject());
        return out;
    }

    engine::GameObject* holder = nullptr;
    RoadMapCreator* creator = nullptr;

private:
    std::filesystem::path root_;
};

}  // namespace road_test
