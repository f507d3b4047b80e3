#pragma once
// The world's source of calendar time: the system clock and zone, or a
// fixed instant and offset that moves only when told. Made on first use as
// a service of the current world; DateTime::Now and UtcNow read it.

#include <cstdint>

namespace engine {

class World;

class CalendarClock {
public:
    // The current world's clock, made on first use; null without a world.
    static CalendarClock* Get();

    // Stops the clock at an instant with a local offset in minutes east of UTC.
    void SetFixed(int64_t unixMilliseconds, int utcOffsetMinutes = 0);
    // Moves a fixed clock on; nothing for the system clock.
    void Advance(double seconds);
    void UseSystemClock() { fixed_ = false; }
    bool fixed() const { return fixed_; }

    int64_t NowUnixMilliseconds() const;
    // The local offset in force at that instant.
    int UtcOffsetMinutes(int64_t unixMilliseconds) const;

    // The system's reading, without a world.
    static int64_t SystemUnixMilliseconds();
    static int SystemUtcOffsetMinutes(int64_t unixMilliseconds);

private:
    bool fixed_ = false;
    int64_t fixedMilliseconds_ = 0;
    int fixedOffset_ = 0;
};

}  // namespace engine
