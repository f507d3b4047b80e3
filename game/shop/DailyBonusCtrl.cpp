/*
 * Runs the daily bonus from two stored integers: the index of the last paid tile and the date it
 * was paid. Start parks the window far below the screen, and a second later ShowWindow lets
 * FreashData compare the stored date with today. On the same day it only marks the paid tiles;
 * otherwise it chooses the tile, has Pay store coins, streak and date, and then starts the tile's
 * show. Dates are stored as yyyymmdd stamps but compared as day numbers, because stamps cannot be
 * subtracted across a month's end.
 */
#include "game/shop/DailyBonusCtrl.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DateTime.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "game/shell/Main.h"

using engine::PlayerPrefs;

namespace {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; callers check or build it so.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DayNumber(const Date& d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the year's end.
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    // Rounds down for negative years too, which keeps yoe within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (d.month + 9) % 12;
    // Days before the month, counted from March: April has mp 1, and (153 + 2) / 5 gives March's
    // 31.
    const int doy = (153 * mp + 2) / 5 + d.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080; their
    // sum is 719468, so the result is 0.
    return static_cast<int64_t>(era) * 146097 + doe - 719468;
}

int32_t Stamp(const Date& d) { return d.year * 10000 + d.month * 100 + d.day; }

bool FromStamp(int32_t stamp, Date& out) {
    Date d{stamp / 10000, stamp / 100 % 100, stamp % 100};
    // The lower limit on the year makes old day-of-year values fail here: 300 splits into year 0.
    // The month is tested before DaysInMonth uses it.
    if (d.year < 1000 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
        return false;
    out = d;
    return true;
}

// Day `n` (1 = 1 January) of `year`; past the year's end, its last day.
Date DayOfYear(int year, int n) {
    Date d{year, 1, 1};
    n = std::clamp(n, 1, IsLeap(year) ? 366 : 365);
    // Day 60 of a common year: 60 - 31 = 29 is more than 28, so 1 is left, 1 March. In a leap year
    // it stops at 29 February.
    while (n > DaysInMonth(year, d.month)) {
        n -= DaysInMonth(year, d.month);
        ++d.month;
    }
    d.day = n;
    return d;
}

Date TodayDate() {
    const engine::DateTime now = engine::DateTime::Now();
    return {now.year, now.month, now.day};
}

}  // namespace

int32_t DailyBonusCtrl::Today() { return Stamp(TodayDate()); }

// Reading can also write: an old day-of-year value is replaced by its date, so IsGot may change
// the store too.
int32_t DailyBonusCtrl::LastCollected() {
    const int32_t stored = PlayerPrefs::GetInt(kDayKey, 0);
    if (stored == 0) return 0;
    Date d;
    if (FromStamp(stored, d)) return stored;
    if (stored >= 1 && stored <= 366) {
        const Date today = TodayDate();
        d = DayOfYear(today.year, stored);
        // Day 360 read on 10 January would lie ahead, so it becomes late December of the year
        // before.
        if (DayNumber(d) > DayNumber(today)) d = DayOfYear(today.year - 1, stored);
        // Stored as a full date at once, since the same day number would mean another date once
        // the year changes.
        PlayerPrefs::SetInt(kDayKey, Stamp(d));
        engine::Debug::Log("DailyBonus: stored day of the year " + std::to_string(stored) + " read as " +
                           std::to_string(Stamp(d)));
        return Stamp(d);
    }
    engine::Debug::LogError("DailyBonus: stored \"NowDay\" " + std::to_string(stored) +
                            " is no date; the streak starts again");
    return 0;
}

bool DailyBonusCtrl::IsGot() { return LastCollected() == Today(); }

void DailyBonusCtrl::Start() {
    Invoke("ShowWindow", 1.0f);
    transform()->SetLocalPosition({0.0f, -10000.0f, 0.0f});
}

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

DayItem* DailyBonusCtrl::Tile(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

void DailyBonusCtrl::FreashData() {
    // Keeps at least one tile in the cycle, so the last index below is never negative.
    const int32_t cycle = std::max(1, days);
    // -1 means no tile paid yet; otherwise this is the index of the last paid tile.
    int32_t s = PlayerPrefs::GetInt(kStreakKey, -1);
    if (s < -1 || s >= cycle) {
        engine::Debug::LogError("DailyBonus: stored \"DailyBouns\" " + std::to_string(s) +
                                " is outside the cycle; the streak starts again");
        s = -1;
    }
    const int32_t last = LastCollected();
    const int32_t today = Today();
    if (last == today) {
        for (int32_t i = 0; i <= s; ++i)
            if (DayItem* tile = Tile(i)) tile->SetToHasGet();
        return;
    }
    // After the last tile the next day must give tile 0: with five tiles, 4 becomes -1 and then 0.
    if (s == cycle - 1) s = -1;
    Date lastDate;
    // 20240229 and 20240301 differ by 72 as stamps but by 1 as day numbers, so the streak goes on.
    const bool dayAfter =
        last != 0 && FromStamp(last, lastDate) && DayNumber(TodayDate()) - DayNumber(lastDate) == 1;
    s = dayAfter ? s + 1 : 0;
    // Paid before anything is shown, so the store does not depend on the animation being watched.
    Pay(s, today);
    for (int32_t i = 0; i < s; ++i)
        if (DayItem* tile = Tile(i)) tile->SetToHasGet();
    // Today's tile is left out of the loop above, because its pictures change only when its own
    // show runs.
    if (DayItem* tile = Tile(s)) tile->ShowAnimate();
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(false);
    Invoke("ShowCloseButton", 1.0f);
}

void DailyBonusCtrl::Pay(int32_t streak, int32_t today) {
    DayItem* tile = Tile(streak);
    // Without a tile no coins are added, but the streak and the date are still written, so the day
    // counts as collected.
    if (!tile) engine::Debug::LogError("DailyBonus: no tile " + std::to_string(streak) + "; nothing paid");
    // The coins and the streak reach the store together: a kill in between
    // would either lose the day's coins or pay the day twice.
    engine::PrefsTransaction scope;
    if (tile && tile->coins > 0) {
        Main* main = Main::Sington();
        if (auto user = main ? main->GetUserData() : nullptr) {
            // Summed in 64 bits and capped: 2147483600 + 100 would overflow 32 bits and is stored
            // as 2147483647.
            const int64_t sum = static_cast<int64_t>(user->money()) + tile->coins;
            user->set_money(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
        }
    }
    PlayerPrefs::SetInt(kStreakKey, streak);
    PlayerPrefs::SetInt(kDayKey, today);
    if (!scope.Commit()) engine::Debug::LogError("DailyBonus: the day's bonus could not be stored yet");
}

void DailyBonusCtrl::ShowCloseButton() {
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(true);
}

void DailyBonusCtrl::Close() { engine::Object::Destroy(gameObject()); }
