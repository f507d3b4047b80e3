/*
 * Advances the bound TimeState once per frame and hands out fixed steps against its scaled time.
 * Writers go through Write, which logs and returns null when nothing is bound. BeginFrame must run
 * before the fixed-step loop, since TakeFixedStep compares with the time it sets.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {

namespace {
const TimeState kDefaults{};

void ReportUnbound() {
    Debug::LogError("Time used with no current world; the call does nothing");
}
}  // namespace

const TimeState& Time::Unbound() {
    ReportUnbound();
    return kDefaults;
}

TimeState* Time::Write() {
    if (!bound_) ReportUnbound();
    return bound_;
}

float Time::realtimeSinceStartup() {
    const TimeState& state = Read();
    return state.clock ? static_cast<float>(state.clock->Now()) : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
    // A zero step would never move fixedTime forward, so a loop on TakeFixedStep could not end;
    // NaN fails the comparison too.
    if (TimeState* state = Write(); state && seconds > 0) state->fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (TimeState* state = Write()) state->timeScale = std::max(0.0f, scale);
}

void Time::Reset(const Clock* clock) {
    TimeState* state = Write();
    if (!state) return;
    *state = TimeState{};
    state->clock = clock;
    // Starts the first delta at the reset, not at the clock's zero.
    state->lastReal = clock ? clock->Now() : 0;
}

void Time::EndFixedSteps() {
    if (TimeState* state = Write()) state->inFixedStep = false;
}

void Time::BeginFrame() {
    TimeState* s = Write();
    if (!s) return;
    double now = s->clock ? s->clock->Now() : s->lastReal;
    float real = static_cast<float>(std::max(0.0, now - s->lastReal));
    // Stored before the cut, so the excess of a stall is dropped: a 0.5 s gap counts as 1/3 s and
    // the rest is not made up later.
    s->lastReal = now;
    real = std::min(real, s->maximumDeltaTime);
    s->unscaledDeltaTime = real;
    s->deltaTime = real * s->timeScale;
    s->unscaledTime += real;
    s->time += s->deltaTime;
    ++s->frameCount;
}

bool Time::TakeFixedStep() {
    TimeState* s = Write();
    if (!s) return false;
    // Fixed steps follow scaled time: at time scale 0 no step runs.
    if (s->fixedTime + s->fixedDeltaTime <= s->time + 1e-9) {
        s->fixedTime += s->fixedDeltaTime;
        s->inFixedStep = true;
        return true;
    }
    s->inFixedStep = false;
    return false;
}

}  // namespace engine
