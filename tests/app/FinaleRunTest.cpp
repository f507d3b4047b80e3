// The finales need their own key: the won scripts of levels 10 and 40 (on
// foot, boarding with V) and of level 20 (the helicopter, spooled up with R)
// replayed without that key park the car and then win nothing.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "LevelRun.h"

namespace {

using level_run::LevelSave;

// One case: the save to start from, the winning script, the key whose lines are cut from it and
// the number of frames to run.
struct KeylessRun {
    const char* name;
    LevelSave save;
    const char* script;
    const char* key;
    long frames;
};

const KeylessRun kKeylessRuns[] = {
    {"Level10WithoutV", {10, "scene1", "car1", {}}, "level10-won.jsonl", "V", 60 * 60},
    {"Level20WithoutR", {20, "scene2", "car1", {}}, "level20-won.jsonl", "R", 60 * 60},
    {"Level40WithoutV", {40, "scene4", "car1", {}}, "level40-won.jsonl", "V", 60 * 84},
};

class FinaleRunTest : public testing::TestWithParam<KeylessRun> {};

// Plays a copy of the script that lacks each line naming the key, and expects a normal exit with
// no win in the log.
TEST_P(FinaleRunTest, TheWonScriptWithoutItsFinaleKeyWinsNothing) {
    const KeylessRun& c = GetParam();
    const std::filesystem::path source =
        std::filesystem::path(PARKING_SOURCE_DIR) / "tests/app/levels" / c.script;
    const std::filesystem::path keyless = level_run::FreshDir(std::string(c.name) + "-script") / c.script;
    std::ifstream in(source);
    std::ofstream out(keyless);
    // The match is on exact text, with one space after the colon: for V it is "key": "V". A script
    // spaced differently would drop nothing and fail the count below.
    const std::string mark = std::string("\"key\": \"") + c.key + "\"";
    int dropped = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find(mark) != std::string::npos) {
            ++dropped;
            continue;
        }
        out << line << "\n";
    }
    // Closing flushes the copy to disk before the game opens it.
    out.close();
    // If nothing was dropped, the run would be the winning script itself and would say nothing
    // about the key.
    ASSERT_GT(dropped, 0) << "the won script presses " << c.key;

    auto run = level_run::RunLevel(c.name, c.save, keyless.string(), c.frames);
    ASSERT_EQ(run.process.status, 0) << run.process.output;
    EXPECT_FALSE(run.Logged("won:")) << run.process.output;
    EXPECT_EQ(run.Int("level" + std::to_string(c.save.level) + "_nowStars"), -1);
    std::filesystem::remove_all(run.dir);
    std::filesystem::remove_all(keyless.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Scripts, FinaleRunTest, testing::ValuesIn(kKeylessRuns),
                         [](const testing::TestParamInfo<KeylessRun>& info) {
                             // The case name becomes part of the test name, so it must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
