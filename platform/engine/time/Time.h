#pragma once
// The engine's clocks. The frame loop advances them once per frame from an
// injected Clock: a ManualClock in tests (frames stepped with chosen
// deltas), the RealClock in the game. Only the game clock (TimeManager)
// sets the time scale.

#include <chrono>
#include <cstdint>

namespace engine {

// Source of real elapsed time in seconds since the clock was made.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class RealClock : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Real time that moves only when told to.
class ManualClock : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

// One world's times. The world owns it and binds it while it is current.
struct TimeState {
    const Clock* clock = nullptr;
    double lastReal = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// The frame's times of the current world. With no world bound, a read is a
// logged error answering the defaults and a write a logged error that
// changes nothing.
class Time {
public:
    // Seconds of the current frame, scaled by timeScale.
    static float deltaTime() { return Read().deltaTime; }
    static float unscaledDeltaTime() { return Read().unscaledDeltaTime; }
    // Scaled seconds since the start of the run, at the start of this frame.
    static float time() { return static_cast<float>(Read().time); }
    static float unscaledTime() { return static_cast<float>(Read().unscaledTime); }
    // Real seconds since the start of the run, read from the clock now.
    static float realtimeSinceStartup();
    // Step of the physics and FixedUpdate loop, in scaled seconds.
    static float fixedDeltaTime() { return Read().fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float timeScale() { return Read().timeScale; }
    // Negative values are stored as 0.
    static void SetTimeScale(float scale);
    static int64_t frameCount() { return Read().frameCount; }
    // Longest real delta a single frame may take; a stall beyond it is cut
    // so one hitch does not fire a burst of fixed steps.
    static float maximumDeltaTime() { return Read().maximumDeltaTime; }

    // Frame-loop side. Reset starts the bound times afresh on `clock`;
    // BeginFrame reads the clock and derives this frame's deltas; the world
    // calls it first thing in every frame.
    static void Reset(const Clock* clock);
    static void BeginFrame();
    // True while the fixed-step loop still owes a step this frame; each true
    // answer consumes one step of fixedDeltaTime.
    static bool TakeFixedStep();
    static bool InFixedStep() { return Read().inFixedStep; }
    static void EndFixedSteps();

    // The world binds its own times as it becomes current and hands the
    // binding back as it goes; null unbinds.
    static void Bind(TimeState* state) { bound_ = state; }

private:
    static const TimeState& Read() { return bound_ ? *bound_ : Unbound(); }
    static const TimeState& Unbound();
    static TimeState* Write();
    static inline TimeState* bound_ = nullptr;
};

}  // namespace engine
