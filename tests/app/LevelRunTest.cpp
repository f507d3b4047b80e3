// Levels played through the real game from a seeded save: won runs of
// scripted drives, and a run that waits for the clock.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "LevelRun.h"

namespace {

using level_run::LevelSave;
using level_run::RunLevel;

// One row per scripted won run: add the script under tests/app/levels/ and
// a row here.
struct WonRun {
    const char* name;
    LevelSave save;
    const char* input;
    long frames;
    // The next level's unlock key, stored locked before the run; none after
    // the last level.
    const char* successor;
};

const WonRun kWonRuns[] = {
    {"Level1", {1, "scene1", "car1", {}}, "level1-won.jsonl", 60 * 40, "level2_isunlcok"},
    {"Level10", {10, "scene1", "car1", {{"level11_isunlcok", 0}}}, "level10-won.jsonl", 60 * 60,
     "level11_isunlcok"},
    {"Level20", {20, "scene2", "car1", {{"level21_isunlcok", 0}}}, "level20-won.jsonl", 60 * 60,
     "level21_isunlcok"},
    {"Level30", {30, "scene3", "car1", {{"level31_isunlcok", 0}}}, "level30-won.jsonl", 60 * 70,
     "level31_isunlcok"},
    {"Level40", {40, "scene4", "car1", {}}, "level40-won.jsonl", 60 * 84, nullptr},
};

class LevelWonRunTest : public testing::TestWithParam<WonRun> {};

TEST_P(LevelWonRunTest, DrivesToTheWinPanelAndSavesTheResult) {
    const WonRun& c = GetParam();
    const int level = c.save.level;
    auto run = RunLevel(c.name, c.save, c.input, c.frames);
    ASSERT_EQ(run.process.status, 0) << run.process.output;
    EXPECT_FALSE(run.Logged("Level " + std::to_string(level) + " failed:")) << run.process.output;
    const std::string won = "Level " + std::to_string(level) + " won: ";
    ASSERT_TRUE(run.Logged(won)) << run.process.output;
    EXPECT_FALSE(run.Logged(won + "0 cups")) << "at least one cup";
    EXPECT_GE(run.Int("level" + std::to_string(level) + "_nowStars"), 1);
    // The first level of each map starts unlocked in the game data; stored
    // locked, a win of the level before unlocks it all the same.
    if (c.successor) {
        EXPECT_EQ(run.Int(c.successor), 1) << c.successor;
    }
    EXPECT_GT(run.Int("UserData_money"), 500) << "more than the 500 coins a fresh save holds";
    std::filesystem::remove_all(run.dir);
}

// The same drive played by a person at the window: the script goes in as
// SDL key events and the frames are drawn, yet the level is won the same.
TEST(LevelWindowedRunTest, TheFirstWonScriptWinsThroughTheWindowToo) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "forty seconds of drawn frames outlast the test's time under the sanitizers; "
                    "the headless run of the same script covers the game there";
#endif
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/test.sh installs it)";
    const WonRun& c = kWonRuns[0];
    auto run = RunLevel(std::string(c.name) + "-window", c.save, c.input, c.frames, true);
    ASSERT_EQ(run.process.status, 0) << run.process.output;
    EXPECT_TRUE(run.Logged("Window: opened at 1280x720")) << run.process.output;
    EXPECT_TRUE(run.Logged("Level 1 won: ")) << run.process.output;
    EXPECT_GE(run.Int("level1_nowStars"), 1);
    std::filesystem::remove_all(run.dir);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LevelWonRunTest, testing::ValuesIn(kWonRuns),
                         [](const testing::TestParamInfo<WonRun>& info) {
                             return std::string(info.param.name);
                         });

TEST(LevelRunTest, StandingStillRunsOutOfTime) {
    // Level 1: 3 s of start lights, 60 s on the clock, the panel 1 s later.
    auto run = RunLevel("timeout", LevelSave{}, "", 60 * 66);
    ASSERT_EQ(run.process.status, 0) << run.process.output;
    EXPECT_TRUE(run.Logged("Level 1 failed: OUT OF TIME")) << run.process.output;
    EXPECT_FALSE(run.Logged("won:"));
    EXPECT_EQ(run.Int("level1_nowStars"), -1) << "a fail saves no stars";
    EXPECT_EQ(run.Int("level2_isunlcok"), -1);
    std::filesystem::remove_all(run.dir);
}

}  // namespace
