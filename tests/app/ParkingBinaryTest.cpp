// End-to-end runs of the real game executable.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../app/parking/Options.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/ProcessRun.h"
#include <nlohmann/json.hpp>

namespace {

using GameRun = testsupport::ProcessRun;

// Every run is headless, so a test machine's display never opens a window.
GameRun RunGame(const std::string& args) {
    return testsupport::RunCommand(std::string(PARKING_BINARY) + " --headless " + args);
}

// The process id keeps test processes running side by side out of each other's folders. The folder
// is only cleared, not created, so a test that puts something in it beforehand has to create it
// first. Within one process, two calls with the same name give the same path, and the second wipes
// what the first left.
std::filesystem::path FreshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("parking-e2e-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace

TEST(ParkingBinaryTest, RunsFramesAndLeavesThePreferenceStore) {
    auto dir = FreshDir("frames");
    GameRun run = RunGame("--frames 120 --fixed-step --data " + dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite")) << run.output;
    std::filesystem::remove_all(dir);
}

TEST(ParkingBinaryTest, InterruptEndsTheRunCleanly) {
    auto dir = FreshDir("interrupt");
    // No frame count is given, so the signal sent after one second is what ends the run. Without
    // --preserve-status, timeout would report its own 124 instead of the game's exit status.
    std::string command = std::string("timeout --preserve-status -s INT 1 ") + PARKING_BINARY + " --headless --data " +
                          dir.string() + " 2>&1";
    int raw = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS means something only after
    // a normal exit, so this check has to stop the test first.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

TEST(ParkingBinaryTest, DataFolderThatCannotBeUsedRunsFromMemory) {
    // A name longer than the system allows and a symlink loop: their status
    // cannot even be read.
    auto dir = FreshDir("unusable");
    std::filesystem::create_directories(dir);
    // The link points at itself, so resolving any path through it, such as loop/save, fails
    // however often it is followed.
    std::filesystem::create_symlink(dir / "loop", dir / "loop");
    for (const auto& data : {dir / std::string(300, 'd'), dir / "loop" / "save"}) {
        GameRun run = RunGame("--frames 3 --fixed-step --data " + data.string());
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("preferences are kept in memory only this run"),
                  std::string::npos)
            << run.output;
    }
    // remove_all deletes a symlink itself without following it, so the loop does not get in the
    // way of the cleanup.
    std::filesystem::remove_all(dir);
}

TEST(ParkingBinaryTest, BadArgumentsExitWithStatusTwo) {
    // An option where a value belongs is a forgotten value: no folder or
    // file of that name may come of it.
    for (const char* args : {"--frames", "--frames -3", "--frames ten", "--bogus", "--data",
                             "--data --frames 5", "--input --fixed-step", "--assets --help"}) {
        GameRun run = RunGame(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("usage: parking"), std::string::npos) << args;
    }
    // A relative name would land in the working directory, which the game shares with this test.
    // "--data --frames 5" is the case that would leave such a folder if the option were taken as a
    // value.
    EXPECT_FALSE(std::filesystem::exists("--frames"));
}

TEST(ParkingBinaryTest, StartSceneOutsideTheBuildListIsAUsageError) {
    for (const char* args : {"--scene NoSuchScene", "--scene ../scenes/Cover", "--scene"}) {
        // The scene argument goes last, so the bare "--scene" case really ends the command line
        // with its value absent.
        GameRun run = RunGame(std::string("--frames 1 --fixed-step ") + args);
        EXPECT_EQ(run.status, 2) << args << run.output;
        EXPECT_NE(run.output.find("usage: parking"), std::string::npos) << args;
        EXPECT_EQ(run.output.find("Scene activated"), std::string::npos)
            << args << ": nothing starts";
    }
    GameRun named = RunGame("--frames 1 --fixed-step --scene NoSuchScene");
    EXPECT_NE(named.output.find("the build list has no scene \"NoSuchScene\""), std::string::npos)
        << named.output;
}

TEST(ParkingOptionsTest, ParsesEveryOption) {
    app::ParseResult r =
        app::ParseOptions({"--frames", "5", "--data", "/tmp/x", "--input", "in.json", "--assets",
                           "a", "--fixed-step", "--scene", "Garage"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.frames, 5);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.inputFile, "in.json");
    EXPECT_EQ(r.options.assetsDir, "a");
    EXPECT_TRUE(r.options.fixedStep);
    EXPECT_EQ(r.options.scene, "Garage");
}

// The game's first scenes, driven from outside: the splash, the first-launch
// help, the region gate and the title, and a tap to the help and back.
namespace {

// Each name runs from the end of the mark to the end of its line. For "Scene activated: Cover" at
// position 0 the mark is 17 long and the newline sits at 22, so 22 - 0 - 17 = 5 characters are
// taken. On a last line without a newline, the length stays huge and substr stops at the end of
// the text.
std::vector<std::string> Activations(const std::string& output) {
    std::vector<std::string> scenes;
    const std::string mark = "Scene activated: ";
    for (size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
        size_t end = output.find('\n', at);
        scenes.push_back(output.substr(at + mark.size(), end - at - mark.size()));
    }
    return scenes;
}

// Reads one JSON object per line, in file order. A file that does not exist gives an empty list,
// which then fails the caller's comparison.
std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dir) {
    std::vector<std::string> events;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        // With exceptions switched off, a broken line comes back as a discarded value, so it is
        // reported and the remaining lines are still read.
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << line;
        if (!parsed.is_discarded()) events.push_back(parsed.value("event", ""));
    }
    return events;
}

// The fallback of -1 tells a key that was never written from a stored 0 or 1.
int StoredInt(const std::filesystem::path& dir, const char* key) {
    engine::PreferenceStore store(dir.string());
    return store.GetInt(key, -1);
}

// The three runs share one data folder and their order matters: the first leaves hasStartUpBefore
// set, which is why the later ones pass through Suoqu to Cover instead of stopping at Help. At 60
// fixed steps a second, 900 frames are 15 seconds of game time.
TEST(ParkingFlowTest, FirstLaunchShowsHelpThenTheTitleAndCountsTheSplash) {
    auto dir = FreshDir("flow");
    // Long enough for the splash's held analytics event to go out (11 s).
    const std::string args = "--fixed-step --frames 900 --data " + dir.string();
    GameRun first = RunGame(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Activations(first.output), (std::vector<std::string>{"Splash", "Help"})) << first.output;
    EXPECT_EQ(StoredInt(dir, "hasStartUpBefore"), 1);
    EXPECT_EQ(AnalyticsEvents(dir), std::vector<std::string>{"splashscreen_display_times_1"});

    GameRun second = RunGame(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(Activations(second.output), (std::vector<std::string>{"Splash", "Suoqu", "Cover"})) << second.output;
    // The event file grows from run to run, so the first launch's entry is still expected ahead of
    // the second's, and the number at the end of the name continues from the stored count.
    EXPECT_EQ(AnalyticsEvents(dir),
              (std::vector<std::string>{"splashscreen_display_times_1", "splashscreen_display_times_2"}));

    GameRun taps = RunGame(args + " --input " + PARKING_SOURCE_DIR "/tests/app/data/help-and-back.jsonl");
    ASSERT_EQ(taps.status, 0) << taps.output;
    EXPECT_EQ(Activations(taps.output), (std::vector<std::string>{"Splash", "Suoqu", "Cover", "Help", "Cover"}))
        << taps.output;
    std::filesystem::remove_all(dir);
}

TEST(ParkingFlowTest, SceneOptionStartsInThatSceneOfTheBuild) {
    auto dir = FreshDir("scene");
    GameRun run = RunGame("--fixed-step --frames 30 --scene Garage --data " + dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Activations(run.output), std::vector<std::string>{"Garage"}) << run.output;
    EXPECT_EQ(StoredInt(dir, "hasStartUpBefore"), -1) << "the splash never ran";
    std::filesystem::remove_all(dir);
}

}  // namespace
