#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

Time::State Time::state_;

float Time::realtimeSinceStartup() {
    return state_.clock ? static_cast<float>(state_.clock->Now()) : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) state_.fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) { state_.timeScale = std::max(0.0f, scale); }

void Time::Reset(const Clock* clock) {
    state_ = State{};
    state_.clock = clock;
    state_.lastReal = clock ? clock->Now() : 0;
}

void Time::BeginFrame() {
    double now = state_.clock ? state_.clock->Now() : state_.lastReal;
    float real = static_cast<float>(std::max(0.0, now - state_.lastReal));
    state_.lastReal = now;
    real = std::min(real, state_.maximumDeltaTime);
    state_.unscaledDeltaTime = real;
    state_.deltaTime = real * state_.timeScale;
    state_.unscaledTime += real;
    state_.time += state_.deltaTime;
    ++state_.frameCount;
}

bool Time::TakeFixedStep() {
    // Fixed steps follow scaled time: at time scale 0 no step runs.
    if (state_.fixedTime + state_.fixedDeltaTime <= state_.time + 1e-9) {
        state_.fixedTime += state_.fixedDeltaTime;
        state_.inFixedStep = true;
        return true;
    }
    state_.inFixedStep = false;
    return false;
}

}  // namespace engine
