/*
 * Feeds scripted tilt and touch events, or direct calls, to the driving controls and reads the
 * result from the virtual axes. The fixture installs an input system whose backend plays events at
 * given frame numbers, so events are queued before the step that should see them. The controls
 * meet only through axis names, and the last writer of a frame decides the value.
 */
#include <memory>

#include <gtest/gtest.h>

#include "controls/AxisTouchButton.h"
#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/vehicle/AccelerometerAxis.h"
#include "game/vehicle/DirCtrl.h"
#include "game/vehicle/ThrottleCtrl1.h"
#include "support/WorldFixture.h"

namespace {

using controls::VirtualInput;
using engine::InputEvent;

class TouchInputTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::ScriptedInputBackend>();
        // Taken before the move, which leaves the unique_ptr empty. The input system owns the
        // backend from then on; this pointer only borrows it.
        script = backend.get();
        engine::InputSystem::Install(world()).SetBackend(std::move(backend));
    }
    engine::ScriptedInputBackend* script = nullptr;
};

TEST_F(TouchInputTest, TiltDrivesTheAxisUnclampedAndSharedByName) {
    auto* first = engine::GameObject::Create("Tilt")->AddComponent<AccelerometerAxis>();
    auto* second = engine::GameObject::Create("Tilt2")->AddComponent<AccelerometerAxis>();
    // The same pointer: two components that name one axis write to one shared object.
    EXPECT_EQ(first->valueAxis, second->valueAxis);
    second->gyroTiltMultiplier = 3.0f;  // runs last, so it wins
    script->AtFrame(1, InputEvent::AccelerationEvent({0.4f, -0.9f, 0.0f}));
    script->AtFrame(2, InputEvent::AccelerationEvent({0.7f, -0.7f, 0.0f}));
    Step();
    // 0.4 times the multiplier 3 gives 1.2; a clamped axis would stop at 1.
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 1.2f, 1e-5f);
    second->SetEnabled(false);
    Step();
    // With the second component off, the first one's value stands: a tilt of 0.7 times its default
    // multiplier of 2.
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 1.4f, 1e-5f);
}

TEST_F(TouchInputTest, ThrottleReadsTheGearAtThePressOnly) {
    VirtualInput::FindOrRegister("Vertical");
    auto* gears = engine::GameObject::Create("Gears")->AddComponent<engine::Toggle>();
    auto* throttle = engine::GameObject::Create("Throttle")->AddComponent<ThrottleCtrl1>();
    throttle->gears = gears;
    throttle->Name = "Vertical";
    // Toggle off means reverse, so a press gives -1; toggle on gives 1.
    gears->SetIsOn(false);
    throttle->OnThrottleDown();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -1.0f);
    gears->SetIsOn(true);
    // Shifting while the throttle is held changes nothing. The new gear counts from the next
    // press, after a release has put the axis back to 0.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -1.0f);
    throttle->OnThrottleUp();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
    throttle->OnThrottleDown();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
}

TEST_F(TouchInputTest, DirectionSwitchStartsInDriveAndFeedsTheHeldButton) {
    auto* buttonObject = engine::GameObject::Create<engine::RectTransform>("Pedal");
    auto* rect = static_cast<engine::RectTransform*>(buttonObject->transform());
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({100, 100});
    auto* button = buttonObject->AddComponent<controls::AxisTouchButton>();
    button->axisName = "Vertical";
    auto* d = engine::GameObject::Create("D")->AddComponent<engine::Image>();
    auto* r = engine::GameObject::Create("R")->AddComponent<engine::Image>();
    auto* dir = engine::GameObject::Create("Dir")->AddComponent<DirCtrl>();
    dir->button = button;
    dir->dButton = d;
    dir->rButton = r;
    // No release is ever scripted, so the pedal stays held through the change of direction below.
    // The touch lands at the pedal's anchored position.
    script->AtFrame(1, InputEvent::TouchEvent(0, engine::TouchAction::Down, {100, 100}));
    Step();
    // The chosen direction is drawn in full white, the other one in half grey.
    EXPECT_EQ(d->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(r->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
    // Turns to reverse while the finger is down: the held button must follow to -1 without a new
    // touch.
    dir->OnDown();
    Step();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -1.0f);
    EXPECT_EQ(r->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(d->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
