#pragma once
// A fresh scheduler on a manual clock, stepped the way the world's frame
// does it, with a phase marker so routines can record where they resumed.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "support/WorldFixture.h"

namespace routine_test {

// The phase of the fake frame currently running.
inline const char*& CurrentPhase() {
    static const char* phase = "outside";
    return phase;
}

struct Stamp {
    int64_t frame = 0;
    std::string phase;
    friend bool operator==(const Stamp&, const Stamp&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Stamp& s) {
        return os << "frame " << s.frame << " " << s.phase;
    }
};

inline Stamp Now() {
    return Stamp{engine::Time::frameCount(), CurrentPhase()};
}

class Owner : public engine::Object {};

// Sets a flag when destroyed: a local of a routine whose frame must die.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

class RoutineFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Time::Reset(&clock);
        // One fixed step per frame keeps the tables readable.
        engine::Time::SetFixedDeltaTime(0.25f);
    }
    void TearDown() override {
        engine::Time::Reset(nullptr);
        engine::Debug::SetConsoleEnabled(true);
        CurrentPhase() = "outside";
    }

    // One frame of the world's loop as far as routines see it; `update`
    // stands for the Update phase.
    void Frame(const std::function<void()>& update = {}, double dt = 0.25) {
        clock.Advance(dt);
        engine::Time::BeginFrame();
        CurrentPhase() = "fixed";
        while (engine::Time::TakeFixedStep()) sched.ResumeFixedStep();
        engine::Time::EndFixedSteps();
        CurrentPhase() = "update";
        if (update) update();
        CurrentPhase() = "frame";
        sched.ResumeFrame();
        CurrentPhase() = "end";
        sched.ResumeEndOfFrame();
        CurrentPhase() = "outside";
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    engine::ManualClock clock;
    engine::CapturedLog log;
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    engine::RoutineScheduler sched;
};

}  // namespace routine_test
