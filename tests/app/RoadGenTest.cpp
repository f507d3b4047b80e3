// The road generation tool run as a program over layout files: the same
// seed gives the same road, the bytes outside the road lists never change,
// a rebuild of what it stored places every tile exactly, and bad layouts
// or budgets leave the file as it was.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneReader.h"
#include "engine/core/GameObject.h"
#include "game/map/RoadLayoutFile.h"
#include "game/map/RoadMapCreator.h"
#include "support/ProcessRun.h"
#include "support/SystemFixture.h"

namespace {

namespace fs = std::filesystem;

// The tests run the road tool as a child process on copies of a level or on a small layout written
// here, then compare the file it leaves behind as raw text. Reading and writing in binary mode
// keeps those comparisons exact to the byte. OutsideLists masks the parts the tool may change, so
// that everything else can be compared directly. The rebuild test instead loads the stored layout
// through the engine and matches the created tiles against the lists in the road component.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parent directories are made first because the warning test writes into a nested asset tree. The
// stream is a temporary that closes at the end of the statement, so the tool started next finds
// the whole text on disk.
void Spit(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The text with the three road lists cut out.
std::string OutsideLists(const std::string& text) {
    RoadLayoutFile file;
    std::string error;
    // The ASSERT macros need a function returning void, so a failed scan is only recorded here and
    // the code carries on.
    EXPECT_TRUE(file.Scan(text, error)) << error;
    std::string out;
    size_t at = 0;
    std::vector<RoadLayoutFile::Span> spans;
    for (size_t l = 0; l < RoadLayoutFile::kLists; ++l) spans.push_back(file.span(l));
    // The spans are collected by list index, which need not be their order in the text. The loop
    // below only moves forward, and a span that began before the current position would make the
    // unsigned length wrap around.
    std::sort(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.begin < b.begin; });
    for (const auto& s : spans) {
        // With spans 10-20, 40-60 and 70-75 in a text of 100 bytes, the pieces 0-10, 20-40 and
        // 60-70 are kept, each followed by a marker, and the return adds 75-100.
        out += text.substr(at, s.begin - at) + "<list>";
        at = s.end;
    }
    return out + text.substr(at);
}

class RoadGenTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        dir = dataDir() / "roadgen";
        fs::create_directories(dir);
    }
    testsupport::ProcessRun Roadgen(const std::string& args) {
        return testsupport::RunCommand(std::string(ROADGEN_BINARY) + " " + args);
    }
    // Overwriting lets a loop use the same name again, and each pass starts from the unedited
    // level instead of the last result.
    fs::path CopyOf(const std::string& level, const std::string& name) {
        const fs::path to = dir / name;
        fs::copy_file(fs::path(PARKING_ASSETS_DIR) / "resources" / "Level" / (level + ".json"), to,
                      fs::copy_options::overwrite_existing);
        return to;
    }
    fs::path dir;
};

TEST_F(RoadGenTest, TheSameSeedGivesTheSameRoadAndOnlyTheRoadListsChange) {
    const fs::path original = fs::path(PARKING_ASSETS_DIR) / "resources" / "Level" / "Level30.json";
    const std::string before = Slurp(original);
    std::set<std::string> roads;
    for (int seed = 1; seed <= 8; ++seed) {
        // Two copies under different names get the same seed, so equal results also show that the
        // file name has no influence on the road.
        const fs::path a = CopyOf("Level30", "a.json"), b = CopyOf("Level30", "b.json");
        for (const fs::path& p : {a, b}) {
            const auto run = Roadgen("--seed " + std::to_string(seed) + " " + p.string());
            ASSERT_EQ(0, run.status) << run.output;
            EXPECT_NE(run.output.find("tiles stored in"), std::string::npos) << run.output;
            EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
        }
        const std::string made = Slurp(a);
        EXPECT_EQ(made, Slurp(b)) << "seed " << seed;
        EXPECT_EQ(OutsideLists(before), OutsideLists(made)) << "seed " << seed;
        roads.insert(made);
    }
    // The set keeps distinct file texts only. A tool that ignored its seed would leave one entry
    // after the eight passes.
    EXPECT_GE(roads.size(), 2u) << "other seeds, other roads";
}

TEST_F(RoadGenTest, ARebuildOfTheStoredRoadPlacesEveryTileExactly) {
    const fs::path layout = CopyOf("Level30", "rebuild.json");
    const auto run = Roadgen("--seed 3 " + layout.string());
    ASSERT_EQ(0, run.status) << run.output;
    engine::SceneReader reader(engine::DocumentKind::Template, "rebuild.json");
    // Build is reached only when Parse succeeds, and the fields are applied before the root is
    // taken out as a template.
    ASSERT_TRUE(reader.Parse(Slurp(layout)) && reader.Build());
    reader.ApplyFields();
    engine::GameObject* tmpl = reader.TakeTemplateRoot();
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* level = engine::Object::Instantiate(tmpl);
    // The level gets one frame before its road is looked up and its children are counted.
    Step();
    RoadMapCreator* road = level->GetComponentInChildren<RoadMapCreator>();
    ASSERT_NE(road, nullptr);
    // With an empty list the loop below would compare nothing and still pass.
    ASSERT_FALSE(road->mapsName.empty());
    std::vector<engine::Transform*> tiles;
    for (engine::Transform* t : road->transform()->children()) tiles.push_back(t);
    // The order of the children matters: with five names there are seven children, 0 to 4 for the
    // road, 5 for Start and 6 for End. The loop relies on this to pair list index with child
    // index.
    ASSERT_EQ(tiles.size(), road->mapsName.size() + 2) << "the road tiles, then start and end";
    for (size_t i = 0; i < road->mapsName.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(road->mapsName[i] + "(Clone)", tiles[i]->gameObject()->name());
        EXPECT_EQ(road->mapsPosition[i], tiles[i]->position());
        // Positions must be equal, while angles may differ by a vector shorter than 0.001. The
        // difference is not wrapped, so 0 against 360 degrees would fail.
        EXPECT_LT((tiles[i]->eulerAngles() - road->mapsAnlge[i]).magnitude(), 1e-3f);
    }
    EXPECT_EQ("Start", tiles[road->mapsName.size()]->gameObject()->name());
    EXPECT_EQ("End", tiles.back()->gameObject()->name());
    EXPECT_EQ(road->endMapPosition, tiles.back()->position());
}

TEST_F(RoadGenTest, RefusalsLeaveTheFileUntouched) {
    // One refused run: an optional text edit of the layout, the arguments, and the exit status and
    // message expected. Status 1 goes with a refused layout and status 2 with a wrong command
    // line.
    struct Case {
        const char* what;
        std::string args;
        std::string from, to;  // an edit of the layout before the run
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"a negative budget", "--seed 1", "\"hardCount\": ", "\"hardCount\": -", 1,
         "negative budget"},
        {"not JSON", "--seed 1", "\"root\"", "\"root\" ]", 1, "refused"},
        {"no road builder", "--seed 1", "\"RoadMapCreator\"", "\"RoadMapCreatorX\"", 1,
         "no RoadMapCreator"},
        {"no seed", "", "", "", 2, "usage"},
        {"a seed that is not a number", "--seed 1x", "", "", 2, "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path layout = CopyOf("Level30", "refused.json");
        std::string text = Slurp(layout);
        // An empty search text means that the arguments are at fault and the layout stays as
        // copied.
        if (!c.from.empty()) {
            const size_t at = text.find(c.from);
            // Without this check a level that no longer holds the text would make replace throw on
            // an invalid position.
            ASSERT_NE(at, std::string::npos);
            // Only the matched text is swapped, so for the negative budget the digits after it
            // stay: a count of 5 would become -5.
            text.replace(at, c.from.size(), c.to);
            Spit(layout, text);
        }
        const auto run = Roadgen(c.args + " " + layout.string());
        EXPECT_EQ(c.status, run.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // The comparison is with the edited text the tool was given, not with the level it was
        // copied from.
        EXPECT_EQ(text, Slurp(layout));
        size_t leftovers = 0;
        for (const auto& e : fs::directory_iterator(dir))
            leftovers += e.path().filename() != "refused.json";
        EXPECT_EQ(0u, leftovers) << "no temporary file left behind";
    }
}

// A road whose table turns back on itself visits its cells twice.
TEST_F(RoadGenTest, ReusedCellsAreWarnedAbout) {
    const fs::path assets = dir / "assets";
    // The two entries reverse each other: coming in by (0, 1) leads out by (0, -1), and the other
    // way round. Adding up the steps gives the cells (0, 1), (0, 0) and (0, 1), so tiles 0 and 2
    // meet, as the warning below says.
    const std::string table =
        R"({"root": {"id": 1, "name": "0Road", "components": [{"id": 2, "type": "Map",
        "fields": {"mapDatas": [{"inMap": [0, 1], "outRotate": [180], "outMap": [[0, -1]]},
                                {"inMap": [0, -1], "outRotate": [0], "outMap": [[0, 1]]}]}}]}})";
    Spit(assets / "resources" / "RoadMapData" / "0Road.json", table);
    for (const char* name : {"Back", "Start", "End"})
        Spit(
            assets / "resources" / "Tiles" / (std::string(name) + ".json"),
            std::string(R"({"root": {"id": 1, "name": ")") + name +
                R"(", "components": [{"id": 2, "type": "Map", "fields": {"easy": true, "outMapVec": [0, 1]}}]}})");
    // Back is the only tile on offer and the easy count is 3, so the stored names are three times
    // Back whatever the seed picks. The indentation matters too, because the searches below match
    // the new lists together with their blanks and line breaks.
    const std::string layout = R"({
 "root": {
  "id": 1,
  "name": "Level",
  "components": [
   {
    "id": 2,
    "type": "RoadMapCreator",
    "fields": {
     "autoCreat": true,
     "maps": [{"asset": "Tiles/Back"}],
     "easyCount": 3,
     "startMap": {"asset": "Tiles/Start"},
     "endMap": {"asset": "Tiles/End"},
     "mapsName": [],
     "mapsPosition": [],
     "mapsAnlge": []
    }
   }
  ]
 }
}
)";
    const fs::path file = dir / "loop.json";
    Spit(file, layout);
    const auto run = Roadgen("--seed 4 --assets " + assets.string() + " " + file.string());
    // Reused cells bring a warning but no failure: the status stays 0 and the road is still
    // stored.
    ASSERT_EQ(0, run.status) << run.output;
    EXPECT_NE(run.output.find("warning: tiles 0 and 2 both use cell (0, 1)"), std::string::npos)
        << run.output;
    const std::string made = Slurp(file);
    EXPECT_EQ(OutsideLists(layout), OutsideLists(made));
    EXPECT_NE(
        made.find(
            "     \"mapsName\": [\n      \"Back\",\n      \"Back\",\n      \"Back\"\n     ],"),
        std::string::npos)
        << made;
    EXPECT_NE(made.find("      [\n       0,\n       0,\n       220\n      ],"), std::string::npos)
        << made;
}

}  // namespace
