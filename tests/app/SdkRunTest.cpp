// The SDK layer seen from outside the real game: the settings of sdk.json
// reach the analytics file and the ad network, events counted while the
// start-up hold lasts go out once it ends, the version check runs, the
// region gate holds a Simplified Chinese device, and the app key appears
// in neither the log nor the file.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRun.h"

namespace {

// Each test puts JSON files into a fresh data directory, starts the headless game on it, and
// judges the run by its exit status, its log and the lines of analytics.jsonl. Runs within one
// test share that directory, so what one launch saves is there for the next. The tests use this to
// count launches and to get past what happens only on a first start.
constexpr const char* kAppKey = "a1b2c3d4-secret-app-key-7f";

// The directory is created here because the tests write settings into it before the game starts,
// and an output stream does not make missing directories.
std::filesystem::path FreshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("parking-sdk-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The extra text is joined straight onto the path, so it has to begin with a blank.
testsupport::ProcessRun RunGame(const std::filesystem::path& dir, const std::string& extra = "") {
    return testsupport::RunCommand(std::string(PARKING_BINARY) + " --headless --fixed-step --frames 900 --data " + dir.string() +
                                   extra);
}

// Lines that do not parse stay in the result as discarded values, so its size is the number of
// lines in the file, broken ones included.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SdkRunTest, SettingsReachTheFileAndTheKeyStaysSecret) {
    auto dir = FreshDir("settings");
    std::ofstream(dir / "sdk.json") << nlohmann::json{{"adAppKey", kAppKey}, {"analyticsUserId", "player-42"}}.dump();
    // The second pass shows that the file is appended to and the launch count is kept: run 1
    // leaves one line ending in 1, run 2 leaves two lines with the last ending in 2.
    for (int run = 1; run <= 2; ++run) {
        testsupport::ProcessRun game = RunGame(dir);
        ASSERT_EQ(game.status, 0) << game.output;
        EXPECT_NE(game.output.find("End VersionAction Checker"), std::string::npos) << game.output;
        EXPECT_NE(game.output.find(" delay "), std::string::npos) << "the splash's event was held back";
        EXPECT_EQ(game.output.find(kAppKey), std::string::npos) << "the app key reached the log";
        auto lines = Lines(dir / "analytics.jsonl");
        ASSERT_EQ(lines.size(), static_cast<size_t>(run)) << ReadAll(dir / "analytics.jsonl");
        const nlohmann::json& last = lines.back();
        EXPECT_EQ(last.value("event", ""), "splashscreen_display_times_" + std::to_string(run));
        EXPECT_EQ(last.value("user", ""), "player-42");
    }
    // One search after the loop covers both runs, since the file holds the lines of each.
    EXPECT_EQ(ReadAll(dir / "analytics.jsonl").find(kAppKey), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(SdkRunTest, BadSettingsNameTheFieldAndTheGamePlaysOn) {
    auto dir = FreshDir("bad");
    // Both fields have the wrong type, a list and a number. The key inside the list has to stay
    // equal to kAppKey, or the search for it in the output would prove nothing.
    std::ofstream(dir / "sdk.json") << R"({"adAppKey": ["a1b2c3d4-secret-app-key-7f"], "analyticsUserId": 7})";
    testsupport::ProcessRun game = RunGame(dir);
    ASSERT_EQ(game.status, 0) << game.output;
    EXPECT_NE(game.output.find("field \"adAppKey\" must be a text"), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("field \"analyticsUserId\" must be a text"), std::string::npos) << game.output;
    EXPECT_EQ(game.output.find(kAppKey), std::string::npos);
    auto lines = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // A refused user id leaves the field out of the event altogether, rather than writing it empty
    // or as 7.
    EXPECT_FALSE(lines[0].contains("user"));
    std::filesystem::remove_all(dir);
}

TEST(SdkRunTest, TheRegionGateHoldsASimplifiedChineseDevice) {
    auto dir = FreshDir("gate");
    std::ofstream(dir / "device.json") << R"({"systemLanguage": "ChineseSimplified"})";
    // A later launch, so the splash goes on to the gate rather than the help.
    testsupport::ProcessRun first = RunGame(dir);
    ASSERT_EQ(first.status, 0) << first.output;
    testsupport::ProcessRun game = RunGame(dir);
    ASSERT_EQ(game.status, 0) << game.output;
    EXPECT_NE(game.output.find("Scene activated: Suoqu"), std::string::npos) << game.output;
    // Finding the gate's scene is not enough by itself, as the game could still go on to Cover
    // afterwards.
    EXPECT_EQ(game.output.find("Scene activated: Cover"), std::string::npos) << game.output;

    // Removing the device file is the only change made before the third launch, so reaching Cover
    // now is due to the language and not to the saved state.
    std::filesystem::remove(dir / "device.json");
    testsupport::ProcessRun english = RunGame(dir);
    EXPECT_NE(english.output.find("Scene activated: Cover"), std::string::npos) << english.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
