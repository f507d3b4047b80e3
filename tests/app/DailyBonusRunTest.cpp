// The daily bonus in the real game: a first visit to the garage opens the
// window and pays the first tile; a second run the same day pays nothing;
// a kill at any write of the payment keeps its coins and its streak
// together, and the next run pays what the killed one did not.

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

// What the store holds of the day's payment: all of it, none of it, or a
// mix (which must never be).
enum class Paid { All, None, Mixed };

Paid StoredPayment(const std::filesystem::path& dir) {
    engine::PreferenceStore store(dir.string());
    const bool coins = store.GetInt("UserData_money", 500) == 500 + 100;
    const bool streak = store.HasKey("DailyBouns") && store.GetInt("DailyBouns") == 0;
    const bool day = store.HasKey("NowDay") && store.GetInt("NowDay") == DailyBonusCtrl::Today();
    if (coins && streak && day) return Paid::All;
    if (store.GetInt("UserData_money", 500) == 500 && !store.HasKey("DailyBouns") && !store.HasKey("NowDay"))
        return Paid::None;
    return Paid::Mixed;
}

TEST(DailyBonusRunTest, AKillAtAnyWriteOfThePaymentKeepsCoinsAndStreakTogether) {
    auto dir = std::filesystem::temp_directory_path() / ("parking-daily-kill-" + std::to_string(::getpid()));
    int none = 0, all = 0;
    // Each write of the log from the payment's first on, killed before and
    // after it, until a run outlives the payment's writes.
    for (int after = 0; after < 2; ++after) {
        for (int at = 0; at < 8; ++at) {
            SCOPED_TRACE(std::string(after ? "after" : "before") + " write " + std::to_string(at));
            std::filesystem::remove_all(dir);
            const std::string kill = "env LD_PRELOAD=" KILL_ON_WAL_WRITE
                                     " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0"
                                     " PARKING_KILL_MARK=DailyBouns PARKING_KILL_AT=" +
                                     std::to_string(at) + " PARKING_KILL_AFTER=" + std::to_string(after) + " ";
            auto run = testsupport::RunCommand(kill + PARKING_BINARY +
                                               " --headless --fixed-step --frames 240 --scene Garage --data " +
                                               dir.string());
            if (run.status == 0) break;  // nothing left to cut
            ASSERT_TRUE(run.status == -1 || run.status == 128 + 9) << run.status << run.output;
            const Paid paid = StoredPayment(dir);
            ASSERT_NE(paid, Paid::Mixed) << run.output;
            (paid == Paid::All ? all : none) += 1;
            // The restart pays the day once in all.
            RunGarage(dir);
            EXPECT_EQ(StoredPayment(dir), Paid::All);
        }
    }
    EXPECT_GT(none, 0) << "no kill landed before the payment was stored";
    EXPECT_GT(all, 0) << "no kill landed after the payment was stored";
    std::filesystem::remove_all(dir);
}

}  // namespace
