// The SDK scene reached by --scene: a touch on the rewarded-video button in
// the middle of the screen plays the simulated video, which pays 100 coins
// through the payout target, counts one video of the cooldown and sends
// the success event of the scene's key word.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferenceStore.h"
#include "support/ProcessRun.h"

namespace {

// The test plays the same scene for the same number of frames twice, once with a recorded input
// file and once without, each in its own data directory. It then reads what the finished game left
// there, event names from analytics.jsonl and numbers from the preference store. The run without
// input is the control, showing that the event and the counter come from the touch and not from
// the scene alone.
std::filesystem::path FreshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("parking-sdkdemo-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// Lines that do not parse are skipped, and a missing file gives an empty list.
std::vector<std::string> Events(const std::filesystem::path& dir) {
    std::vector<std::string> events;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object()) events.push_back(j.value("event", ""));
    }
    return events;
}

// The starting money is read from the game's own data, so the test follows a change there: with
// 500 in the file it expects 600.
int StartingCoins() {
    std::ifstream in(PARKING_SOURCE_DIR "/assets/resources/gde_data.json");
    return nlohmann::json::parse(in)["UserData"]["money"].get<int>();
}

TEST(SdkDemoRunTest, ATouchOnTheCentreWatchesAVideoAndPaysItsCoins) {
    auto dir = FreshDir("watch");
    const std::string base = std::string(PARKING_BINARY) +
                             " --headless --scene SDKDemo --fixed-step --frames 1200 --data " +
                             dir.string();
    testsupport::ProcessRun run = testsupport::RunCommand(
        base + " --input " PARKING_SOURCE_DIR "/tests/app/data/sdkdemo-watch.jsonl");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto events = Events(dir);
    EXPECT_NE(std::find(events.begin(), events.end(), "Watch_Ad_sdkdemo_Success"), events.end())
        << run.output;
    engine::PreferenceStore store(dir.string());
    EXPECT_EQ(store.GetInt("UserData_money", -1), StartingCoins() + 100) << run.output;
    // The default of -1 tells a key that was not written from a stored count, which the idle run
    // below depends on.
    EXPECT_EQ(store.GetInt("CanWatchTimes", -1), 1);
    std::filesystem::remove_all(dir);

    auto idle = FreshDir("idle");
    testsupport::ProcessRun untouched = testsupport::RunCommand(
        std::string(PARKING_BINARY) +
        " --headless --scene SDKDemo --fixed-step --frames 1200 --data " + idle.string());
    ASSERT_EQ(untouched.status, 0) << untouched.output;
    const auto none = Events(idle);
    EXPECT_EQ(std::find(none.begin(), none.end(), "Watch_Ad_sdkdemo_Success"), none.end());
    EXPECT_EQ(engine::PreferenceStore(idle.string()).GetInt("CanWatchTimes", -1), -1);
    std::filesystem::remove_all(idle);
}

}  // namespace
