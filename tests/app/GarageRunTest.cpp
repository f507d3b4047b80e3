// The garage in the real game: a scripted run buys the second vehicle,
// paints it and upgrades it, and the next run finds all of it stored.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/shop/DailyBonusCtrl.h"
#include "support/ProcessRun.h"

namespace {

constexpr int kSeedCoins = 100000;
// The second vehicle's price, its second paint's and one upgrade, as the
// game data has them.
constexpr int kSpent = 800 + 60 + 130;

std::string RunGarage(const std::filesystem::path& dir, const std::string& extra) {
    auto run = testsupport::RunCommand(std::string(PARKING_BINARY) +
                                       " --headless --fixed-step --frames 540 --scene Garage --data " +
                                       dir.string() + extra);
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
}

TEST(GarageRunTest, BuysPaintsAndUpgradesAndTheNextRunFindsItSaved) {
    auto dir = std::filesystem::temp_directory_path() / ("parking-garage-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        engine::PreferenceStore seed(dir.string());
        seed.SetInt("UserData_money", kSeedCoins);
        // Today's bonus already collected: the daily window stays shut.
        seed.SetInt("NowDay", DailyBonusCtrl::Today());
        seed.SetInt("DailyBouns", 0);
    }
    const std::string first =
        RunGarage(dir, " --input " PARKING_SOURCE_DIR "/tests/app/data/garage-buy-paint-upgrade.jsonl");
    auto expectSaved = [&dir](const std::string& output) {
        engine::PreferenceStore store(dir.string());
        EXPECT_EQ(store.GetInt("UserData_money"), kSeedCoins - kSpent) << output;
        EXPECT_EQ(store.GetInt("car2_isunlcok"), 1) << output;
        EXPECT_EQ(store.GetString("car2_nowpaint"), "car2_Paint2") << output;
        EXPECT_EQ(store.GetInt("car2_Paint2_isunlcok"), 1) << output;
        EXPECT_EQ(store.GetInt("car2_nowLevel"), 1) << output;
    };
    expectSaved(first);
    EXPECT_NE(first.find("Scene activated: Garage"), std::string::npos) << first;

    const std::string second = RunGarage(dir, "");
    expectSaved(second);
    EXPECT_EQ(second.find("is not in the game data"), std::string::npos) << second;
    EXPECT_EQ(second.find("not one of its own"), std::string::npos) << second;
    std::filesystem::remove_all(dir);
}

}  // namespace
