#pragma once
// A fresh world for each test: a manual clock, a captured log (console
// output off), a temporary data folder, and Step(dt) to run frames with
// chosen deltas. TestWorld works outside GoogleTest too; WorldFixture is
// the GoogleTest fixture around it.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace testing_support {

struct TestWorldSettings {
    uint32_t randomSeed = 12345;
};

class TestWorld {
public:
    explicit TestWorld(TestWorldSettings settings = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::World& world() { return *world_; }
    engine::ManualClock& clock() { return clock_; }
    engine::CapturedLog& log() { return log_; }
    // Removed with its contents when the test world goes.
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Advances the clock by dt and runs one frame, `frames` times.
    void Step(float dt = 1.0f / 60.0f, int frames = 1) { world_->Step(dt, frames); }

private:
    engine::ManualClock clock_;
    engine::CapturedLog log_;
    std::filesystem::path dataDir_;
    bool consoleWas_ = true;
    std::unique_ptr<engine::World> world_;
};

class WorldFixture : public ::testing::Test {
protected:
    engine::World& world() { return test_.world(); }
    engine::ManualClock& clock() { return test_.clock(); }
    engine::CapturedLog& log() { return test_.log(); }
    const std::filesystem::path& dataDir() const { return test_.dataDir(); }
    void Step(float dt = 1.0f / 60.0f, int frames = 1) { test_.Step(dt, frames); }

private:
    TestWorld test_;
};

}  // namespace testing_support
