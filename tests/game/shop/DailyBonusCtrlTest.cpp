// The daily bonus window on its stored template: the streak over local
// calendar dates (month and year ends, a year later on the same date), the
// older day-of-year form of the stored date, the coins credited together
// with the streak, and bad stored values.

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/CalendarClock.h"
#include "engine/device/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Main.h"
#include "game/shop/DailyBonusCtrl.h"
#include "game/shop/DayItem.h"
#include "support/SystemFixture.h"

using engine::PlayerPrefs;

namespace {

// The balance of a new user record. Coins() falls back to it, since the money key is not stored
// until something has changed the amount.
constexpr int kStartCoins = 500;
// Indexed by the streak, which runs from 0 to 4: streak 3 pays 400. The value stored under
// "DailyBouns" is this index, not the day number shown on the tile.
constexpr int kTileCoins[] = {100, 200, 300, 400, 500};

struct Day {
    int year, month, day;
};

class DailyBonusCtrlTest : public testing_support::SystemFixture {
protected:
    // Local noon of the date, one hour east of UTC, so a UTC reading would
    // still give the same date and a wrong zone would show up at midnight.
    void SetToday(Day d, int hour = 12) {
        // The wanted local time is turned into UTC by taking off one hour, and the offset of 60
        // minutes adds it back: noon becomes 11:00 UTC and reads as 12:00 local.
        engine::CalendarClock::Get()->SetFixed(
            engine::DateTime::Utc(d.year, d.month, d.day, hour).unixMilliseconds - 3600 * 1000LL, 60);
    }
    // window_ holds a Ref and not a raw pointer, so a test can ask whether the window is gone
    // after it has closed.
    DailyBonusCtrl* Open() {
        auto prefab = engine::Resources::Load<engine::GameObject>("DailyBonus");
        EXPECT_TRUE(prefab);
        if (!prefab) return nullptr;
        engine::GameObject* go = engine::Object::Instantiate(prefab.Get());
        window_ = engine::Ref<DailyBonusCtrl>(go->GetComponent<DailyBonusCtrl>());
        return window_.Get();
    }
    DayItem* Tile(int i) { return window_.Get()->list[static_cast<size_t>(i)].Get(); }
    bool Collected(int i) { return Tile(i)->hasImage.Get()->enabled(); }
    std::string Caption(int i) { return Tile(i)->day.Get()->text(); }
    std::string Amount(int i) { return Tile(i)->money.Get()->text(); }
    int Coins() { return PlayerPrefs::GetInt("UserData_money", kStartCoins); }
    // Steps at 30 frames a second; adding 0.5 rounds to the nearest whole frame, so 0.5 s gives 15
    // steps and 1.1 s gives 33.
    void Run(float seconds) { Step(1.0f / 30.0f, static_cast<int>(seconds * 30.0f + 0.5f)); }

    engine::Ref<DailyBonusCtrl> window_;
};

TEST_F(DailyBonusCtrlTest, StreakFollowsCalendarDates) {
    struct Case {
        const char* name;
        int storedStreak;  // -2: no key
        int storedDay;     // 0: no key
        Day today;
        int paidTile;
        int storedDayAfter;
    };
    // Dates are stored as year x 10000 + month x 100 + day, so 10 April 2026 is 20260410. In the
    // older form, day 99 of 2026 is 9 April (31 + 28 + 31 + 9), which is yesterday, so streak 2
    // becomes 3. Day 101 would be 11 April, still ahead, so it is read as 2025 and the streak
    // restarts at 0.
    const Case cases[] = {
        {"first launch", -2, 0, {2026, 4, 10}, 0, 20260410},
        {"the next day goes on", 2, 20260409, {2026, 4, 10}, 3, 20260410},
        {"after the last tile the cycle restarts", 4, 20260409, {2026, 4, 10}, 0, 20260410},
        {"a missed day restarts", 2, 20260408, {2026, 4, 10}, 0, 20260410},
        {"across a month end", 1, 20260131, {2026, 2, 1}, 2, 20260201},
        {"across a leap day", 1, 20280229, {2028, 3, 1}, 2, 20280301},
        {"across the year end", 3, 20261231, {2027, 1, 1}, 4, 20270101},
        {"the same date a year later pays", 2, 20250410, {2026, 4, 10}, 0, 20260410},
        {"a clock moved back restarts", 2, 20260420, {2026, 4, 10}, 0, 20260410},
        // Older saves: the day of the year, read as a day of this year...
        {"old form, yesterday", 2, 99, {2026, 4, 10}, 3, 20260410},
        // ...or of the year before when this year's would lie ahead.
        {"old form, New Year's Eve", 2, 365, {2026, 1, 1}, 3, 20260101},
        {"old form, ahead means last year", 2, 101, {2026, 4, 10}, 0, 20260410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        if (c.storedStreak != -2) PlayerPrefs::SetInt("DailyBouns", c.storedStreak);
        if (c.storedDay != 0) PlayerPrefs::SetInt("NowDay", c.storedDay);
        SetToday(c.today);
        // Main keeps its user record between cases. Dropping it after DeleteAll() makes the next
        // one start from the default balance and not from the coins paid in the previous case.
        Main::Sington()->userData = nullptr;
        const int before = Coins();
        ASSERT_NE(Open(), nullptr);
        EXPECT_FALSE(DailyBonusCtrl::IsGot());
        // The window waits out of sight for about a second: at 0.5 s it is still at -10000, and at
        // 1.1 s it is in place and the bonus has been paid.
        Run(0.5f);
        EXPECT_EQ(window_.Get()->transform()->localPosition().y, -10000.0f) << "out of sight at first";
        Run(0.6f);
        EXPECT_EQ(window_.Get()->transform()->localPosition().y, 0.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("DailyBouns", -9), c.paidTile);
        EXPECT_EQ(PlayerPrefs::GetInt("NowDay"), c.storedDayAfter);
        EXPECT_EQ(Coins(), before + kTileCoins[c.paidTile]) << "paid together with the streak";
        EXPECT_TRUE(DailyBonusCtrl::IsGot());
        EXPECT_EQ(Caption(c.paidTile), "TODAY");
        // Only the tiles before today's are marked at this point; today's gets its mark about a
        // second later, when its show has run.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Collected(i), i < c.paidTile) << "tile " << i;
        Run(1.1f);
        EXPECT_TRUE(Collected(c.paidTile));
        EXPECT_EQ(Amount(c.paidTile), "+" + std::to_string(kTileCoins[c.paidTile]));
        EXPECT_EQ(Coins(), before + kTileCoins[c.paidTile]) << "the tile's show pays nothing more";
        EXPECT_TRUE(window_.Get()->closeButton.Get()->activeSelf());
        engine::Object::DestroyImmediate(window_.Get()->gameObject());
    }
}

TEST_F(DailyBonusCtrlTest, SecondVisitTheSameDayPaysNothing) {
    // At 23:00 local time it is 22:00 UTC, which places the later one-hour step exactly on local
    // midnight.
    SetToday({2026, 7, 1}, 23);
    PlayerPrefs::SetInt("DailyBouns", 2);
    PlayerPrefs::SetInt("NowDay", 20260701);
    EXPECT_TRUE(DailyBonusCtrl::IsGot());
    ASSERT_NE(Open(), nullptr);
    Run(2.5f);
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyBouns"), 2);
    for (int i = 0; i < 5; ++i) {
        // Today's tile counts as collected from the start, and no caption reads "TODAY", because
        // there is nothing left to pay.
        EXPECT_EQ(Collected(i), i <= 2) << "tile " << i;
        EXPECT_EQ(Caption(i), "DAY " + std::to_string(i + 1));
    }
    // An hour later it is the next local day.
    engine::CalendarClock::Get()->Advance(3600);
    // It is now 00:00 on 2 July locally but still 23:00 on 1 July in UTC, so this passes only if
    // the local date decides.
    EXPECT_FALSE(DailyBonusCtrl::IsGot());
}

TEST_F(DailyBonusCtrlTest, LeavingBeforeTheShowKeepsTheCoins) {
    SetToday({2026, 7, 1});
    ASSERT_NE(Open(), nullptr);
    // Stops between the payment and the tile's show. Coins and streak are stored together at the
    // payment, so closing the window here must lose neither.
    Run(1.1f);
    window_.Get()->Close();
    Run(2.0f);
    EXPECT_FALSE(window_);
    EXPECT_EQ(Coins(), kStartCoins + kTileCoins[0]);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyBouns"), 0);
}

TEST_F(DailyBonusCtrlTest, HiddenAmountShowsOnceThePaymentShows) {
    SetToday({2026, 7, 2});
    PlayerPrefs::SetInt("DailyBouns", 3);
    PlayerPrefs::SetInt("NowDay", 20260701);
    ASSERT_NE(Open(), nullptr);
    // The last tile keeps its amount secret until it is paid. The stored streak of 3 with
    // yesterday's date makes today's tile number 4, the hidden one.
    EXPECT_EQ(Amount(4), "+???");
    EXPECT_EQ(Amount(3), "+400");
    Run(1.5f);
    EXPECT_EQ(Amount(4), "+???") << "paid, but shown a second later";
    Run(1.0f);
    EXPECT_EQ(Amount(4), "+500");
}

TEST_F(DailyBonusCtrlTest, BadStoredValuesRestartTheStreak) {
    struct Case {
        int streak, day;
        const char* logged;
    };
    // The first two rows hold yesterday's date, so only the bad streak can cause the restart. In
    // the last two the streak is fine: 5000 is too large for a day of the year and too short for a
    // full date, and 20261340 would be day 40 of month 13. Each case logs the value and pays the
    // first tile.
    const Case cases[] = {
        {9, 20260701, "stored \"DailyBouns\" 9 is outside the cycle"},
        {-5, 20260701, "stored \"DailyBouns\" -5 is outside the cycle"},
        {1, 5000, "stored \"NowDay\" 5000 is no date"},
        {1, 20261340, "stored \"NowDay\" 20261340 is no date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        PlayerPrefs::DeleteAll();
        Main::Sington()->userData = nullptr;
        SetToday({2026, 7, 2});
        PlayerPrefs::SetInt("DailyBouns", c.streak);
        PlayerPrefs::SetInt("NowDay", c.day);
        ASSERT_NE(Open(), nullptr);
        Run(1.1f);
        EXPECT_TRUE(log().Contains(c.logged));
        EXPECT_EQ(PlayerPrefs::GetInt("DailyBouns"), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("NowDay"), 20260702);
        EXPECT_EQ(Coins(), kStartCoins + kTileCoins[0]);
        engine::Object::DestroyImmediate(window_.Get()->gameObject());
    }
}

}  // namespace
