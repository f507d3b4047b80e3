// The daily bonus in the real game: a first visit to the garage opens the
// window and pays the first tile; a second run the same day pays nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/shop/DailyBonusCtrl.h"
#include "support/ProcessRun.h"

namespace {

std::string RunGarage(const std::filesystem::path& dir) {
    auto run = testsupport::RunCommand(std::string(PARKING_BINARY) +
                                       " --headless --fixed-step --frames 240 --scene Garage --data " + dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
}

TEST(DailyBonusRunTest, FirstGarageVisitOfTheDayPaysOnce) {
    auto dir = std::filesystem::temp_directory_path() / ("parking-daily-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const std::string output = RunGarage(dir);
        engine::PreferenceStore store(dir.string());
        EXPECT_EQ(store.GetInt("UserData_money"), 500 + 100) << output;
        EXPECT_EQ(store.GetInt("DailyBouns", -1), 0) << output;
        EXPECT_EQ(store.GetInt("NowDay"), DailyBonusCtrl::Today()) << output;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
