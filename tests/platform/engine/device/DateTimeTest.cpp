// The calendar clock: instants read back as dates in UTC and local time,
// the day of the year, and a fixed clock that tests and benchmarks set.

#include "engine/device/DateTime.h"

#include "engine/device/CalendarClock.h"
#include "support/WorldFixture.h"

using engine::CalendarClock;
using engine::DateTime;

namespace {

// The clock belongs to a world, so even these calendar tests need a fixture that provides one.
class DateTimeTest : public testing_support::WorldFixture {};

TEST_F(DateTimeTest, InstantsReadAsCalendarFields) {
    struct Case {
        int64_t ms;
        int offset;
        int year, month, day, hour, minute, second, millisecond, dayOfYear;
        const char* iso;
    };
    // Offsets are in minutes: -330 turns 07:08 UTC into 01:38 on the same day. The -1 row needs
    // rounding towards the earlier day, since plain division towards zero would not give
    // 23:59:59.999 of the day before.
    const Case cases[] = {
        {0, 0, 1970, 1, 1, 0, 0, 0, 0, 1, "1970-01-01T00:00:00.000Z"},
        {-1, 0, 1969, 12, 31, 23, 59, 59, 999, 365, "1969-12-31T23:59:59.999Z"},
        {1709622489010, 0, 2024, 3, 5, 7, 8, 9, 10, 65, "2024-03-05T07:08:09.010Z"},
        {1735689599000, 0, 2024, 12, 31, 23, 59, 59, 0, 366, "2024-12-31T23:59:59.000Z"},
        // Local time an hour ahead is already the next year.
        {1735689599000, 60, 2025, 1, 1, 0, 59, 59, 0, 1, "2025-01-01T00:59:59.000+01:00"},
        {1709622489010, -330, 2024, 3, 5, 1, 38, 9, 10, 65, "2024-03-05T01:38:09.010-05:30"},
    };
    for (const Case& c : cases) {
        DateTime t = DateTime::FromUnixMilliseconds(c.ms, c.offset);
        EXPECT_EQ(t.year, c.year) << c.iso;
        EXPECT_EQ(t.month, c.month) << c.iso;
        EXPECT_EQ(t.day, c.day) << c.iso;
        EXPECT_EQ(t.hour, c.hour) << c.iso;
        EXPECT_EQ(t.minute, c.minute) << c.iso;
        EXPECT_EQ(t.second, c.second) << c.iso;
        EXPECT_EQ(t.millisecond, c.millisecond) << c.iso;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.iso;
        EXPECT_EQ(t.ToIso8601(), c.iso);
    }
    EXPECT_EQ(DateTime::Utc(2024, 3, 5, 7, 8, 9, 10).unixMilliseconds, 1709622489010);
    // 7 * 3600 + 8 * 60 + 9 + 0.010 gives 25689.01.
    EXPECT_DOUBLE_EQ(DateTime::Utc(2024, 3, 5, 7, 8, 9, 10).SecondsOfDay(), 25689.01);
}

TEST_F(DateTimeTest, FixedClockDrivesNowAndUtcNow) {
    CalendarClock* clock = CalendarClock::Get();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(CalendarClock::Get(), clock) << "one clock per world";
    // 23:30 UTC plus 60 minutes crosses midnight, and 2026 is no leap year, so local time is
    // already 1 March while UTC is still 28 February.
    clock->SetFixed(DateTime::Utc(2026, 2, 28, 23, 30).unixMilliseconds, 60);
    EXPECT_EQ(DateTime::UtcNow().ToIso8601(), "2026-02-28T23:30:00.000Z");
    EXPECT_EQ(DateTime::Now().ToIso8601(), "2026-03-01T00:30:00.000+01:00");
    // One day and half a second; the fraction must survive as 500 milliseconds.
    clock->Advance(86400.5);
    EXPECT_EQ(DateTime::UtcNow().ToIso8601(), "2026-03-01T23:30:00.500Z");
    // Local time is now 2 March: 31 + 28 + 2 = 61.
    EXPECT_EQ(DateTime::Now().DayOfYear(), 61);

    clock->UseSystemClock();
    // Read before UtcNow, so that now can't be the smaller one unless the system clock is set
    // back; the five seconds leave room for a slow machine.
    const int64_t before = CalendarClock::SystemUnixMilliseconds();
    const int64_t now = DateTime::UtcNow().unixMilliseconds;
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 5000);
}

}  // namespace
