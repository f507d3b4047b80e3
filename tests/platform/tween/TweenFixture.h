#pragma once
// A fresh tween manager per test, made current, with the log captured and
// frames stepped by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "tween/Tweening.h"
#include "support/WorldFixture.h"

namespace tween::testing {

// Something to tween on: an engine object that can be destroyed at will.
class Target : public engine::Object {};

class TweenFixture : public testing_support::WorldFixture {
protected:
    TweenFixture() {
        engine::Debug::SetConsoleEnabled(false);
        TweenManager::SetCurrent(&manager);
    }
    ~TweenFixture() override {
        TweenManager::SetCurrent(nullptr);
        engine::Debug::SetConsoleEnabled(true);
    }

    // One frame: scaled time dt * timeScale, unscaled time dt.
    void Frame(float dt, float timeScale = 1.0f) { manager.Update(dt * timeScale, dt); }
    void Frames(int count, float dt, float timeScale = 1.0f) {
        for (int i = 0; i < count; ++i) Frame(dt, timeScale);
    }

    // A float tween on `value` from its current value.
    Tween FloatTo(float& value, float end, float duration) {
        return To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }

    TweenManager manager;
    engine::CapturedLog log;
    std::vector<std::string> events;
};

}  // namespace tween::testing
