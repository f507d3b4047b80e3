#pragma once
// A calendar date and time to the millisecond, in UTC or in local time, as
// the date rules of the game read it (Now, UtcNow, the day of the year).
// The instant comes from the current world's CalendarClock, so tests and
// benchmarks fix the date the same way they fix the frame clock.

#include <cstdint>
#include <string>

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1;        // 1..12
    int day = 1;          // 1..31
    int hour = 0;         // 0..23
    int minute = 0;       // 0..59
    int second = 0;       // 0..59
    int millisecond = 0;  // 0..999
    bool utc = true;
    // Minutes east of UTC that this local reading is offset by; 0 for UTC.
    int utcOffsetMinutes = 0;
    // The instant, milliseconds since 1970-01-01 00:00:00 UTC.
    int64_t unixMilliseconds = 0;

    // From the current world's calendar clock; the system's clock when no
    // world is running.
    static DateTime Now();
    static DateTime UtcNow();

    // The reading of an instant with the given offset (0: UTC).
    static DateTime FromUnixMilliseconds(int64_t unixMilliseconds, int utcOffsetMinutes = 0);
    // A UTC date and time; the fields are taken as given (no normalising).
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0,
                        int second = 0, int millisecond = 0);

    // 1 for 1 January, up to 366.
    int DayOfYear() const;
    // Seconds since midnight of this reading, milliseconds as a fraction.
    double SecondsOfDay() const;
    // "2024-03-05T07:08:09.010Z" for UTC, "+01:00" style for local readings.
    std::string ToIso8601() const;
};

}  // namespace engine
