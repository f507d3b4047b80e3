/*
 * Runs the road builder both ways it can work: CrearWorld draws a random road within the budgets,
 * and CreatLevel places the road held in the stored lists. The two share mapsName, mapsPosition
 * and mapsAnlge, which a generation writes and a rebuild reads, while loadmap is filled by a
 * generation alone. Cells are 220 units apart, and a cell or direction (x, y) lies at world (x,
 * z). Random numbers come from one global state, so tests that compare draws seed it first.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class RoadMapCreatorTest : public road_test::RoadFixture {};

// The tolerance takes up the rounding of turns and transforms, tiny beside a cell of 220.
void ExpectNear(const Vector3& want, const Vector3& got, const char* what) {
    EXPECT_NEAR(want.x, got.x, 1e-3f) << what;
    EXPECT_NEAR(want.y, got.y, 1e-3f) << what;
    EXPECT_NEAR(want.z, got.z, 1e-3f) << what;
}

// A tile with no turn can read back as a hair under 360. Then 359.9995 becomes -0.0005 and
// compares as near 0, while 90, 180 and 270 pass through unchanged.
float Yaw(const engine::GameObject* go) {
    float y = go->transform()->eulerAngles().y;
    return y > 359.99f ? y - 360.0f : y;
}

// The test sets no seed, so its bounds have to hold for practically any sequence of draws. A
// flagged tile uses up one unit of its budget, and a pick whose budget is spent places nothing.
TEST_F(RoadMapCreatorTest, BudgetsBoundTheTilesPlaced) {
    struct Case {
        const char* what;
        int easy, medium, hard;
        bool withPlain;  // also offer a tile without flags
        int minTiles, maxTiles;
    };
    // Budgets 2, 1 and 0 give exactly 3 tiles, since the run draws far more often than that. With
    // the plain tile there are four templates to pick from: 1000 draws would hit it about 250
    // times, so 200 is a loose floor.
    const Case cases[] = {
        {"no budget, every tile flagged", 0, 0, 0, false, 0, 0},
        {"easy 2, medium 1, hard 0", 2, 1, 0, false, 3, 3},
        {"a tile without flags is placed whenever picked", 2, 1, 0, true, 200, 997},
        {"a negative count places nothing", -1, 5, 5, true, 0, 0},
    };
    // The same builder serves all cases without a Clear in between, so each CrearWorld must start
    // its lists afresh for these counts to hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Map*> tiles = {Tile("Easy", true, false, false),
                                   Tile("Medium", false, true, false),
                                   Tile("Hard", false, false, true)};
        if (c.withPlain) tiles.push_back(Tile("Plain", false, false, false));
        Use(tiles);
        Budget(c.easy, c.medium, c.hard);
        creator->CrearWorld();
        const int placed = static_cast<int>(creator->mapsName.size());
        EXPECT_GE(placed, c.minTiles);
        EXPECT_LE(placed, c.maxTiles);
        std::map<std::string, int> byName;
        for (const auto& n : creator->mapsName) ++byName[n];
        // The clamp turns a budget of -1 into an allowance of 0 tiles.
        EXPECT_LE(byName["Easy"], std::max(c.easy, 0));
        EXPECT_LE(byName["Medium"], std::max(c.medium, 0));
        EXPECT_EQ(byName["Hard"], 0);
        EXPECT_EQ(creator->BestTime, 13.0f * placed);
        // Start, the road tiles, then the end.
        ASSERT_EQ(creator->loadmap.size(), static_cast<size_t>(placed) + 2);
        // The start exits along +z and these tiles go straight on, so 3 tiles put the end at z =
        // 880.
        ExpectNear({0, 0, 220.0f * (placed + 1)}, creator->endMapPosition,
                   "end one cell past the last tile");
    }
}

TEST_F(RoadMapCreatorTest, ABudgetTakenByAnEarlierFlagStaysTaken) {
    // The easy flag is looked at first and takes the one easy unit; the hard flag then finds no
    // budget and the tile is refused. The unit is not handed back, so the working count ends at 0
    // with nothing placed.
    Use({Tile("EasyHard", true, false, true)});
    Budget(1, 0, 0);
    creator->CrearWorld();
    EXPECT_TRUE(creator->mapsName.empty());
    EXPECT_EQ(creator->easyCountSave, 0) << "the easy unit leaks";
}

TEST_F(RoadMapCreatorTest, ANegativeCountMakesNoDraw) {
    // A tile without flags needs no budget, so an empty road here can be put down to the negative
    // count alone.
    Use({Tile("Plain", false, false, false)});
    Budget(0, -1, 0);
    engine::Random::InitState(5);
    // Comparing the whole generator state catches even a single draw, which would shift every
    // later random result.
    const auto before = engine::Random::state();
    creator->CrearWorld();
    EXPECT_EQ(before, engine::Random::state());
    EXPECT_TRUE(creator->mapsName.empty());
    EXPECT_EQ(Children("Plain").size(), 0u);
}

TEST_F(RoadMapCreatorTest, TheEndTileFacesBackAlongTheLastExit) {
    struct Case {
        Vector2 exit;
        float yaw;
    };
    // The yaw points the end tile against the direction of travel: a road leaving along +z meets
    // an end turned by 180, one leaving along +x an end turned by 270.
    for (const Case& c :
         {Case{{0, -1}, 0}, Case{{1, 0}, 270}, Case{{-1, 0}, 90}, Case{{0, 1}, 180}}) {
        SCOPED_TRACE(c.yaw);
        creator->startMap->GetComponent<Map>()->outMapVec = c.exit;
        Use({Tile("Easy", true, false, false)});
        // With no easy budget the single template is never placed, so the end stands one cell from
        // the start: exit (1, 0) puts it at (220, 0, 0).
        Budget(0, 0, 0);
        creator->CrearWorld();
        ExpectNear({220.0f * c.exit.x, 0, 220.0f * c.exit.y}, creator->endMapPosition,
                   "end position");
        EXPECT_NEAR(c.yaw, creator->endMapAngle.y, 1e-3f);
        // A generation appends the end last, after the start and the road tiles.
        engine::GameObject* end = creator->loadmap.back()->gameObject();
        EXPECT_NEAR(c.yaw, Yaw(end), 1e-3f);
    }
}

TEST_F(RoadMapCreatorTest, TilesTurnByTheirTableAndTheWalkFollowsTheExits) {
    // Corner tiles alternate: in +z they turn to +x, in +x back to +z.
    Map* corner = Tile("Corner", false, false, false);
    // Selects the 90Road table; the 0Road table would send the road straight on without a turn.
    corner->is90 = true;
    corner->outMapVec = {0, 1};
    Use({corner});
    creator->CrearWorld();
    // No budget limits a tile without flags, so the run goes on until its own cap of 1000 tiles.
    ASSERT_EQ(creator->mapsName.size(), 1000u);
    // From the start's exit (0, 1) the first tile is at cell (0, 1), turns by 90 and leaves along
    // +x to (1, 1). That one stays at 0 and leaves along +z to (1, 2), and so the pair repeats.
    const Vector2 cells[] = {{0, 1}, {1, 1}, {1, 2}, {2, 2}};
    const float yaws[] = {90, 0, 90, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i], creator->mapIndex[i]) << i;
        ExpectNear({220 * cells[i].x, 0, 220 * cells[i].y}, creator->mapsPosition[i],
                   "stored position");
        EXPECT_NEAR(yaws[i], creator->mapsAnlge[i].y, 1e-3f) << i;
        // loadmap begins with the start tile, so road tile i is entry i + 1.
        EXPECT_NEAR(yaws[i], Yaw(creator->loadmap[i + 1]->gameObject()), 1e-3f) << i;
    }
}

TEST_F(RoadMapCreatorTest, ATileIsTurnedBeforeItsBusStopIsLiftedOutWithTheSameDraws) {
    // Two exits to pick from, so the table draws on every tile.
    WriteTable("0Road", {{{0, 1}, {90, 270}, {{0, 1}, {0, 1}}}});
    // Both exits in the table lead along +z, so the road stays straight whichever is drawn and a
    // single row is enough; the draw shows in the yaw alone.
    Map* withStop = Tile("WithStop", false, false, false);
    engine::GameObject* stop = engine::GameObject::Create("BusStop");
    stop->transform()->SetParent(withStop->transform(), false);
    // Off centre on purpose. A turn of 90 or 270 swings the stop from the tile's x side to its z
    // side, so a stop lifted out before the turn would be found in the wrong place.
    stop->transform()->SetLocalPosition({5, 0, 0});
    Map* plain = Tile("Plain", false, false, false);
    // The order fixes what a pick means below: 0 is WithStop, 1 is Plain.
    Use({withStop, plain});
    // The live builder, so tiles wake as they are placed.
    engine::Random::InitState(77);
    creator->CrearWorld();

    // The same draws by hand: a pick, then an angle, per tile.
    engine::Random::InitState(77);
    for (size_t i = 0; i < 20; ++i) {
        // The integer range leaves out its upper bound, so this gives 0 or 1. Pick and angle have
        // to be drawn in the builder's order, since one draw more or less would shift all that
        // follow.
        const int pick = engine::Random::Range(0, 2);
        const int angle = engine::Random::Range(0, 2);
        ASSERT_EQ(pick == 0 ? "WithStop" : "Plain", creator->mapsName[i]) << i;
        EXPECT_NEAR(angle == 0 ? 90.0f : 270.0f, creator->mapsAnlge[i].y, 1e-3f) << i;
    }
    // Each stop stands where its turned tile holds it, at the top level.
    int stops = 0;
    // Skips the start and the end. Writing i + 1 on the left avoids size() - 1, which would wrap
    // around on an empty list.
    for (size_t i = 1; i + 1 < creator->loadmap.size(); ++i) {
        Map* tile = creator->loadmap[i].Get();
        if (tile->gameObject()->name() != "WithStop") continue;
        ++stops;
        engine::GameObject* lifted = tile->busStop.Get();
        ASSERT_NE(lifted, nullptr);
        EXPECT_EQ(lifted->transform()->parent(), nullptr);
        const Vector3 want = tile->transform()->TransformPoint({5, 0, 0});
        ExpectNear(want, lifted->transform()->position(), "bus stop turned with its tile");
    }
    // Without this the loop could pass by never meeting a tile that has a stop.
    EXPECT_GT(stops, 0);
}

TEST_F(RoadMapCreatorTest, ARebuildPlacesTheStoredRoadExactly) {
    // Two templates share the name Dune, so a single stored Dune must produce an instance of each.
    Use({Tile("Dune", false, false, false), Tile("Dune", false, false, false),
         Tile("Gap", false, false, false)});
    // Four names and four angles stand against five positions. The mismatch is logged and the four
    // complete entries are still used; Nowhere is logged and skipped without stopping the Gap
    // after it.
    creator->mapsName = {"Gap", "Dune", "Nowhere", "Gap"};
    creator->mapsPosition = {{0, 0, 220}, {0, 0, 440}, {0, 0, 660}, {220, 0, 660}, {1, 1, 1}};
    creator->mapsAnlge = {{0, 90, 0}, {0, 0, 0}, {0, 0, 0}, {0, 270, 0}};
    creator->startMapPosition = {0, 0, 0};
    creator->endMapPosition = {440, 0, 660};
    creator->endMapAngle = {0, 270, 0};
    creator->CreatLevel();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "differ in length"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "names no tile template (Nowhere)"));
    // Rebuilt road tiles carry the "(Clone)" suffix, while the rebuilt start and end go by their
    // plain names.
    const std::vector<engine::GameObject*> gaps = Children("Gap(Clone)");
    ASSERT_EQ(gaps.size(), 2u);
    ExpectNear({0, 0, 220}, gaps[0]->transform()->position(), "first gap");
    EXPECT_NEAR(90.0f, Yaw(gaps[0]), 1e-3f);
    ExpectNear({220, 0, 660}, gaps[1]->transform()->position(), "second gap");
    EXPECT_NEAR(270.0f, Yaw(gaps[1]), 1e-3f);
    EXPECT_EQ(Children("Dune(Clone)").size(), 2u) << "one instance per template of that name";
    ASSERT_EQ(Children("Start").size(), 1u);
    ASSERT_EQ(Children("End").size(), 1u);
    ExpectNear({440, 0, 660}, Children("End")[0]->transform()->position(), "end");
    EXPECT_NEAR(270.0f, Yaw(Children("End")[0]), 1e-3f);
    EXPECT_TRUE(creator->loadmap.empty()) << "a rebuild is not a generation";
}

TEST_F(RoadMapCreatorTest, TheRebuiltRoadIsBatchedAFifthOfASecondAfterItsFirstFrame) {
    // The renderers hold a pointer to this local, so it has to outlive the steps below. Sharing
    // one material is what lets the three tiles end in one batch.
    engine::Material asphalt{"Standard"};
    Map* dune = Tile("Dune", false, false, false);
    auto* surface = engine::GameObject::Create("Surface");
    surface->transform()->SetParent(dune->transform(), false);
    surface->AddComponent<engine::MeshFilter>()->SetOwnedMesh(engine::Mesh::CreatePrimitive("Quad"));
    surface->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&asphalt);
    Use({dune});
    creator->mapsName = {"Dune", "Dune", "Dune"};
    creator->mapsPosition = {{0, 0, 220}, {0, 0, 440}, {220, 0, 440}};
    creator->mapsAnlge = {{0, 0, 0}, {0, 90, 0}, {0, 0, 0}};
    // Switched back on so that the first Step rebuilds the stored road by itself.
    creator->autoCreat = true;
    // Collects the renderers that really draw, split by whether they belong to a batch. Inactive
    // objects are left out by the search and disabled renderers by the test.
    auto drawn = [this](bool batched) {
        std::vector<engine::MeshRenderer*> out;
        for (auto* r : creator->GetComponentsInChildren<engine::MeshRenderer>(false))
            if (r->enabled() && r->isPartOfStaticBatch() == batched) out.push_back(r);
        return out;
    };
    // Ten frames make about 0.167 s, short of the fifth of a second; the eight after that bring it
    // to 0.3 s, past it.
    Step(1.0f / 60.0f, 10);
    EXPECT_EQ(drawn(false).size(), 3u) << "each tile draws on its own until the batch is made";
    EXPECT_TRUE(drawn(true).empty());
    Step(1.0f / 60.0f, 8);
    EXPECT_TRUE(drawn(false).empty()) << "no tile draws on its own";
    const auto batches = drawn(true);
    ASSERT_EQ(batches.size(), 1u) << "one material, one batch";
    EXPECT_EQ(batches[0]->transform()->parent(), creator->transform());
    engine::Mesh* mesh = batches[0]->mesh();
    ASSERT_NE(mesh, nullptr);
    // Three quads of four vertices each. They follow the order of the tiles, so the second tile
    // owns vertices 4 to 7.
    ASSERT_EQ(mesh->vertices.size(), 12u);
    // The second tile is turned a quarter: its quad's corner is drawn where
    // the tile itself would have put it.
    const engine::Transform* second = Children("Dune(Clone)")[1]->transform();
    const Vector3 corner = second->TransformPoint(engine::Mesh::CreatePrimitive("Quad")->vertices[0]);
    ExpectNear(corner, batches[0]->transform()->TransformPoint(mesh->vertices[4]), "batched corner");
}

TEST_F(RoadMapCreatorTest, BadTilesOrTablesStopTheGenerationCleanly) {
    struct Case {
        const char* what;
        std::vector<road_test::Row> table;
        bool noTiles;
        const char* line;
    };
    // Each case spoils one thing and leaves the rest usable. In the last, one angle serves two
    // exits, so the second exit has no yaw to go with it.
    const Case cases[] = {
        {"no tiles", road_test::StraightRows(), true, "no tile templates"},
        {"a row without exits", {{{0, 1}, {0}, {}}}, false, "has a row with no exit"},
        {"fewer angles than exits",
         {{{0, 1}, {0}, {{0, 1}, {1, 0}}}},
         false,
         "fewer angles than exits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Errors from an earlier case would otherwise satisfy the checks of this one.
        log().Clear();
        WriteTable("0Road", c.table);
        Use(c.noTiles ? std::vector<Map*>{}
                      : std::vector<Map*>{Tile("Plain", false, false, false)});
        creator->CrearWorld();
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.line));
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "generation stopped after 0 tiles"));
        EXPECT_TRUE(creator->mapsName.empty());
        EXPECT_EQ(Children("Plain").size(), 0u) << "the unturnable tile is not left behind";
        EXPECT_EQ(creator->loadmap.size(), 2u) << "start and end still stand";
    }
}

TEST_F(RoadMapCreatorTest, ClearRemovesOnlyGeneratedTiles) {
    Use({Tile("Plain", true, false, false)});
    // With no budget the generation adds a start and an end but no road tile, so the Plain tile
    // found at the end must come from the rebuild.
    Budget(0, 0, 0);
    creator->mapsName = {"Plain"};
    creator->mapsPosition = {{0, 0, 220}};
    creator->mapsAnlge = {{0, 0, 0}};
    // The rebuild goes first because it reads the stored lists, which CrearWorld then overwrites.
    // It leaves loadmap empty, so its tile is not among the generated ones that Clear removes.
    creator->CreatLevel();
    creator->CrearWorld();
    creator->Clear();
    EXPECT_EQ(Children("Plain(Clone)").size(), 1u) << "rebuilt tiles are not the generation's";
    EXPECT_EQ(Children("Start(Clone)").size(), 0u);
    EXPECT_TRUE(creator->loadmap.empty());
    EXPECT_TRUE(creator->mapsName.empty());
}

}  // namespace
