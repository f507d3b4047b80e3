/*
 * A flag decides whether the instance readings come from stored values or from the system. While
 * it is set, instant and offset are the stored pair; otherwise each call asks the system afresh.
 * SetFixed has to come before Advance, which leaves a running clock alone.
 */
#include "engine/device/CalendarClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "engine/core/World.h"

namespace engine {

CalendarClock* CalendarClock::Get() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (auto* clock = world->GetService<CalendarClock>()) return clock;
    return &world->AddService(std::make_unique<CalendarClock>());
}

void CalendarClock::SetFixed(int64_t unixMilliseconds, int utcOffsetMinutes) {
    fixed_ = true;
    fixedMilliseconds_ = unixMilliseconds;
    fixedOffset_ = utcOffsetMinutes;
}

void CalendarClock::Advance(double seconds) {
    // Rounded to whole milliseconds, so a step under half a millisecond adds nothing. NaN and
    // infinity are skipped because llround has no defined result for them.
    if (fixed_ && std::isfinite(seconds)) fixedMilliseconds_ += std::llround(seconds * 1000.0);
}

int64_t CalendarClock::NowUnixMilliseconds() const {
    return fixed_ ? fixedMilliseconds_ : SystemUnixMilliseconds();
}

int CalendarClock::UtcOffsetMinutes(int64_t unixMilliseconds) const {
    // A fixed offset holds for all instants; the argument matters only to the system zone.
    return fixed_ ? fixedOffset_ : SystemUtcOffsetMinutes(unixMilliseconds);
}

int64_t CalendarClock::SystemUnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int CalendarClock::SystemUtcOffsetMinutes(int64_t unixMilliseconds) {
    std::time_t seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
