// The shipped roads and minimaps: Desert layouts store straight tile roads
// along +z that the builder rebuilds exactly, with budgets that give a road
// of the same length again; Desert and Snow levels show a minimap strip on
// an orthographic camera, and every vehicle carries the player's marker.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "game/camera/OrthoCameraSetter.h"
#include "game/map/Map.h"
#include "game/map/MiniMap.h"
#include "game/map/MiniMapKuai.h"
#include "game/map/MiniMapPoint.h"
#include "game/map/RoadMapCreator.h"
#include "support/SystemFixture.h"

namespace {

using engine::GameObject;

// The tests read level templates straight from the resources and make a live copy where something
// has to run; each live copy is destroyed before the next level is loaded.
class RoadContentTest : public testing_support::SystemFixture {
protected:
    // Returns null when the level's resource does not load. The copy is a live object in the
    // world, so the caller removes it with DestroyImmediate.
    GameObject* Layout(int n) {
        auto original = engine::Resources::Load<GameObject>("Level/Level" + std::to_string(n));
        return original ? engine::Object::Instantiate(original.Get()) : nullptr;
    }
};

TEST_F(RoadContentTest, DesertLayoutsStoreStraightTileRoadsTheirBudgetsRemake) {
    for (int n = 21; n <= 30; ++n) {
        SCOPED_TRACE("Level" + std::to_string(n));
        // The template itself is read, without a live copy, so its stored lists stay a fixed
        // reference for the generated road further down.
        auto tmpl = engine::Resources::Load<GameObject>("Level/Level" + std::to_string(n));
        ASSERT_TRUE(tmpl);
        auto creators = tmpl->GetComponentsInChildren<RoadMapCreator>(true);
        ASSERT_EQ(creators.size(), 1u);
        RoadMapCreator* road = creators[0];
        EXPECT_TRUE(road->autoCreat);
        const size_t tiles = road->mapsName.size();
        ASSERT_GE(tiles, 1u);
        ASSERT_EQ(tiles, road->mapsPosition.size());
        ASSERT_EQ(tiles, road->mapsAnlge.size());
        // Stored tiles are known by name alone, so this map leads from a name back to the
        // template's difficulty flags.
        std::map<std::string, Map*> byName;
        for (const auto& t : road->maps) {
            ASSERT_TRUE(t);
            Map* m = t->GetComponent<Map>();
            ASSERT_TRUE(m) << t->name();
            // The flags are bools that add up as 0 or 1. With exactly one set, a placed tile
            // counts toward a single budget, which is what lets the three budgets add up to the
            // tile count.
            EXPECT_EQ(1, m->easy + m->medium + m->hard) << t->name() << ": one difficulty each";
            EXPECT_TRUE(t->GetComponent<MiniMapKuai>()) << t->name() << " is a minimap block";
            byName[t->name()] = m;
        }
        int easy = 0, medium = 0, hard = 0;
        for (size_t i = 0; i < tiles; ++i) {
            // The check comes before the lookup below because operator[] on a missing name would
            // insert a null Map, which the next lines would dereference.
            ASSERT_TRUE(byName.count(road->mapsName[i])) << road->mapsName[i];
            const Map* m = byName[road->mapsName[i]];
            easy += m->easy;
            medium += m->medium;
            hard += m->hard;
            // Cell 0 belongs to the start tile, hence i + 1. A road of three tiles stands at z =
            // 220, 440 and 660, and its end at 880.
            EXPECT_EQ(engine::Vector3(0, 0, 220.0f * (i + 1)), road->mapsPosition[i]) << i;
            EXPECT_EQ(engine::Vector3(0, 0, 0), road->mapsAnlge[i]) << i;
        }
        EXPECT_EQ(easy, road->easyCount);
        EXPECT_EQ(medium, road->mediumCount);
        EXPECT_EQ(hard, road->hardCount);
        EXPECT_EQ(engine::Vector3(0, 0, 220.0f * (tiles + 1)), road->endMapPosition);
        // Thirteen for each road tile, start and end not counted: 10 tiles give 130.
        EXPECT_EQ(13.0f * tiles, road->BestTime);

        // A generation from these budgets lays a road of the same length.
        GameObject* level = Layout(n);
        RoadMapCreator* live = level->GetComponentInChildren<RoadMapCreator>();
        // Taken as a copy, since CrearWorld below rewrites the builder's own list.
        const std::vector<std::string> stored = live->mapsName;
        // Seeding with the level number makes each level's draws the same on every run.
        engine::Random::InitState(n);
        live->CrearWorld();
        EXPECT_EQ(tiles, live->mapsName.size());
        EXPECT_EQ(road->endMapPosition, live->endMapPosition);
        EXPECT_EQ(road->endMapAngle, live->endMapAngle);
        // A multiset ignores order but keeps repeats. With a plain set, a road of Dune, Dune, Gap
        // would pass for one of Dune, Gap, Gap.
        std::multiset<std::string> a(stored.begin(), stored.end()),
            b(live->mapsName.begin(), live->mapsName.end());
        EXPECT_EQ(a, b) << "the same tiles, in an order of the seed's";
        engine::Object::DestroyImmediate(level);
    }
}

TEST_F(RoadContentTest, DesertAndSnowLevelsShowTheMinimapStrip) {
    // The picks sit on both sides of the points where the expectations change: 20 and 21 for the
    // minimap, 30 and 31 for the road builder.
    for (int n : {1, 10, 20, 21, 25, 30, 31, 40}) {
        SCOPED_TRACE("Level" + std::to_string(n));
        GameObject* level = Layout(n);
        ASSERT_TRUE(level);
        Step();
        auto minimaps = level->GetComponentsInChildren<MiniMap>(true);
        auto roads = level->GetComponentsInChildren<RoadMapCreator>(true);
        EXPECT_EQ(roads.size(), n >= 21 && n <= 30 ? 1u : 0u);
        // Levels up to 20 have no minimap, so the rest of the loop does not apply. The level is
        // destroyed here because the continue skips the DestroyImmediate at the bottom.
        if (n <= 20) {
            EXPECT_TRUE(minimaps.empty());
            engine::Object::DestroyImmediate(level);
            continue;
        }
        ASSERT_EQ(minimaps.size(), 1u);
        MiniMap* mini = minimaps[0];
        // The static outlives one pass of the loop, so it must point at this level's minimap and
        // not at one from an earlier pass.
        EXPECT_EQ(MiniMap::single.Get(), mini);
        ASSERT_EQ(mini->limits.size(), 4u);
        for (const auto& e : mini->limits) EXPECT_TRUE(e);
        ASSERT_TRUE(mini->map);
        EXPECT_TRUE(mini->followPlayer);
        EXPECT_TRUE(mini->GetComponentInParent<engine::Canvas>());
        auto setters = level->GetComponentsInChildren<OrthoCameraSetter>(true);
        ASSERT_EQ(setters.size(), 1u);
        ASSERT_TRUE(setters[0]->camera);
        EXPECT_TRUE(setters[0]->camera->orthographic);
        EXPECT_EQ(engine::Vector2(1280, 720), OrthoCameraSetter::screenSize());
        // Every rebuilt tile, start and end included, is a block beneath the markers.
        const size_t blocks = roads.empty() ? 0 : roads[0]->mapsName.size() + 2;
        size_t images = 0;
        // The comparison adds 0 or 1 per child, so the finish marker, which hangs under the same
        // parent as the blocks, is not counted as one.
        for (engine::Transform* t : mini->map->children())
            images += t->gameObject()->name() != "FinishMarker";
        EXPECT_EQ(images, blocks);
        EXPECT_EQ(mini->points.size(), 1u) << "the finish's marker";
        engine::Object::DestroyImmediate(level);
    }
}

TEST_F(RoadContentTest, EveryVehicleCarriesThePlayersMarker) {
    for (int i = 1; i <= 10; ++i) {
        auto car = engine::Resources::Load<GameObject>("Bus/car" + std::to_string(i));
        ASSERT_TRUE(car) << i;
        MiniMapPoint* p = car->GetComponent<MiniMapPoint>();
        ASSERT_TRUE(p) << i;
        EXPECT_EQ(MiniMapPoint::MiniPointType::Player, p->type);
    }
}

}  // namespace
