/*
 * Turns instants into calendar fields and back. Now and UtcNow fetch milliseconds from the clock
 * and pass through FromUnixMilliseconds, which shifts by the offset, splits off whole days and
 * lets CivilFromDays name the date. Utc goes the other way through DaysFromCivil, then reuses
 * FromUnixMilliseconds so that the fields and the stored instant agree.
 */
#include "engine/device/DateTime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/device/CalendarClock.h"

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back
// (the well-known era arithmetic; exact for every int year).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end. For 1970-01-01, y becomes
    // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing, or the last days of a year would spill into the
    // next. Day 0 gives doe 135080 and 134991 / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// Rounds down where plain division rounds towards zero; instants before 1970 need this.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::Now() {
    CalendarClock* clock = CalendarClock::Get();
    int64_t now = clock ? clock->NowUnixMilliseconds() : CalendarClock::SystemUnixMilliseconds();
    // The offset is asked for the same instant that was read, so both belong together.
    int offset = clock ? clock->UtcOffsetMinutes(now) : CalendarClock::SystemUtcOffsetMinutes(now);
    return FromUnixMilliseconds(now, offset);
}

DateTime DateTime::UtcNow() {
    CalendarClock* clock = CalendarClock::Get();
    return FromUnixMilliseconds(clock ? clock->NowUnixMilliseconds()
                                      : CalendarClock::SystemUnixMilliseconds());
}

DateTime DateTime::FromUnixMilliseconds(int64_t unixMilliseconds, int utcOffsetMinutes) {
    DateTime out;
    out.unixMilliseconds = unixMilliseconds;
    // A local reading in a zone at offset 0 therefore counts as UTC too.
    out.utc = utcOffsetMinutes == 0;
    out.utcOffsetMinutes = utcOffsetMinutes;
    const int64_t local = unixMilliseconds + int64_t{utcOffsetMinutes} * 60000;
    // An instant of -1 gives day -1 and a rest of 86399999, which reads as 1969-12-31
    // 23:59:59.999.
    const int64_t days = FloorDiv(local, 86400000);
    int64_t rest = local - days * 86400000;
    CivilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600000);
    rest %= 3600000;
    out.minute = static_cast<int>(rest / 60000);
    rest %= 60000;
    out.second = static_cast<int>(rest / 1000);
    out.millisecond = static_cast<int>(rest % 1000);
    return out;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second,
                       int millisecond) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The parts are simply summed, so hour 24 comes back as 00:00 of the next day.
    return FromUnixMilliseconds(days * 86400000 + int64_t{hour} * 3600000 + int64_t{minute} * 60000 +
                                int64_t{second} * 1000 + millisecond);
}

int DateTime::DayOfYear() const {
    // Subtracting 1 January handles leap years by itself: 1 March 2024 gives 60 + 1 = 61.
    return static_cast<int>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                            DaysFromCivil(year, 1, 1)) + 1;
}

double DateTime::SecondsOfDay() const {
    return hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
}

std::string DateTime::ToIso8601() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour,
                  minute, second, millisecond);
    std::string out(buffer);
    if (utcOffsetMinutes == 0) return out + "Z";
    // The sign is printed apart from the digits, since -30 / 60 is 0 and would lose it; -30 prints
    // as "-00:30".
    const int offset = std::abs(utcOffsetMinutes);
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return out + buffer;
}

}  // namespace engine
