// End-to-end runs of the real game executable.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../app/parking/Options.h"

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun RunGame(const std::string& args) {
    GameRun run;
    std::string command = std::string(PARKING_BINARY) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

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
    std::string command = std::string("timeout --preserve-status -s INT 1 ") + PARKING_BINARY + " --data " +
                          dir.string() + " 2>&1";
    int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

TEST(ParkingBinaryTest, BadArgumentsExitWithStatusTwo) {
    for (const char* args : {"--frames", "--frames -3", "--frames ten", "--bogus", "--data"}) {
        GameRun run = RunGame(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("usage: parking"), std::string::npos) << args;
    }
}

TEST(ParkingOptionsTest, ParsesEveryOption) {
    app::ParseResult r = app::ParseOptions(
        {"--frames", "5", "--data", "/tmp/x", "--input", "in.json", "--assets", "a", "--fixed-step"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.frames, 5);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.inputFile, "in.json");
    EXPECT_EQ(r.options.assetsDir, "a");
    EXPECT_TRUE(r.options.fixedStep);
}
