/*
 * Plays scripted touches, mouse, key and tilt events into the on-screen controls and reads the
 * result from the virtual axes. Events are booked for a numbered frame, and each step of the world
 * runs one frame, so a test lays out a whole gesture first and then checks it step by step. The
 * controls write to VirtualInput and the tests mostly read from there, which keeps them
 * independent of a control's inner state. The last tests use the axis registry directly, including
 * its fallback to the keyboard.
 */
#include <memory>

#include <gtest/gtest.h>

#include "controls/AxisTouchButton.h"
#include "controls/Joystick.h"
#include "controls/TiltInput.h"
#include "controls/TouchButton.h"
#include "controls/TouchPad.h"
#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

using controls::VirtualInput;
using engine::InputEvent;
using engine::TouchAction;

class TouchControlsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::ScriptedInputBackend>();
        // Kept as a bare pointer because ownership of the backend moves to the input system in the
        // next line. Tests go on adding events through it.
        script = backend.get();
        engine::InputSystem::Install(world()).SetBackend(std::move(backend));
    }

    // A control 100 x 100 pixels centred on (x, y).
    template <class T>
    T* MakeControl(float x, float y) {
        // Creating the object with a RectTransform is what makes the static_cast below valid. Size
        // and place are set before the control is added, so it finds them ready when it starts.
        auto* go = engine::GameObject::Create<engine::RectTransform>("Control");
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition({x, y});
        return go->AddComponent<T>();
    }
    // Frames count from 1, so the first Step of a test delivers the events of frame 1.
    void Touch(int frame, int finger, TouchAction action, float x, float y) {
        script->AtFrame(frame, InputEvent::TouchEvent(finger, action, {x, y}));
    }

    engine::ScriptedInputBackend* script = nullptr;
};

TEST_F(TouchControlsTest, AxisButtonsHoldTheirValueForTheirOwnFinger) {
    auto* right = MakeControl<controls::AxisTouchButton>(500, 100);
    auto* left = MakeControl<controls::AxisTouchButton>(100, 100);
    left->axisValue = -1.0f;
    Touch(1, 3, TouchAction::Down, 510, 90);   // on the right button
    Touch(2, 4, TouchAction::Down, 300, 300);  // on nothing
    Touch(3, 3, TouchAction::Move, 800, 600);  // dragged off: still held
    Touch(4, 3, TouchAction::Up, 800, 600);
    Touch(5, 5, TouchAction::Down, 90, 110);  // the left button

    Step(0.1f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(right->isPressed());
    // Frames 2 and 3: finger 4 touches empty space and finger 3 slides off the button. Neither may
    // change the axis, because the button follows the finger that pressed it until that finger
    // lifts.
    Step(0.1f, 2);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), -1.0f);
    EXPECT_FALSE(right->isPressed());

    // Switching the button off while held lets go of the axis.
    left->SetEnabled(false);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchControlsTest, TheMouseStandsInForAFinger) {
    MakeControl<controls::AxisTouchButton>(200, 200);
    // The pointer is moved before the press within the same frame, so that the press lands on the
    // button, which reaches from 150 to 250 on both axes.
    script->AtFrame(1, InputEvent::MouseMoveEvent({210, 210}));
    script->AtFrame(1, InputEvent::KeyEvent(engine::KeyCode::Mouse0, true));
    script->AtFrame(2, InputEvent::KeyEvent(engine::KeyCode::Mouse0, false));
    Step(0.1f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchControlsTest, JoystickFollowsTheDragWithinItsRange) {
    auto* stick = MakeControl<controls::Joystick>(200, 200);
    Touch(1, 0, TouchAction::Down, 200, 200);
    Touch(2, 0, TouchAction::Move, 250, 200);
    Touch(3, 0, TouchAction::Move, 200, 500);  // beyond the range: clamped
    Touch(4, 0, TouchAction::Up, 200, 500);
    // A drag of 50 pixels gives 0.5, so full deflection is at 100 pixels. In frame 3 the finger is
    // 300 pixels up, and the axis stops at 1.0.
    Step(0.1f, 2);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(stick->transform()->position().x, 250.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
    // Lifting the finger clears the axis and puts the stick back at its starting point.
    Step(0.1f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(stick->transform()->position().y, 200.0f);
}

TEST_F(TouchControlsTest, TouchPadWritesDragDeltasToTheDragAxes) {
    auto* pad = MakeControl<controls::TouchPad>(300, 300);
    pad->xSensitivity = 0.5f;
    Touch(1, 0, TouchAction::Down, 300, 300);
    Touch(2, 0, TouchAction::Move, 320, 290);
    // The axes carry the movement since the last frame, scaled by sensitivity: 20 pixels x 0.5 =
    // 10 across, and -10 down at the default sensitivity.
    Step(0.1f, 2);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("TX"), 10.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("TY"), -10.0f);
    // With no new movement the delta falls to zero although the finger is still down. A position
    // would have kept its value.
    Step(0.1f);  // the finger stays still
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("TX"), 0.0f);
}

TEST_F(TouchControlsTest, TiltSteersWithinOneFullTurnOfTheRange) {
    MakeControl<controls::TiltInput>(0, 0);
    struct Case {
        engine::Vector3 accel;
        float expected;
    };
    // The angle from upright is divided by a range of 50 degrees. Equal parts of 0.5 give 45
    // degrees and so 0.9, while 90 degrees would give 1.8 and is held at 1 with its sign.
    const Case cases[] = {
        {{0.0f, -1.0f, 0.0f}, 0.0f},
        {{0.5f, -0.5f, 0.0f}, 45.0f / 50.0f},
        {{-1.0f, 0.0f, 0.0f}, -1.0f},  // 90 degrees, held at the end of the range
    };
    int frame = 1;
    for (const Case& c : cases) {
        // The frame number rises together with the single step of each case, so each reading
        // reaches the control just before it is checked.
        script->AtFrame(frame++, InputEvent::AccelerationEvent(c.accel));
        Step(0.1f);
        EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), c.expected, 1e-5f);
    }
}

TEST_F(TouchControlsTest, TouchButtonReportsPressAndRelease) {
    auto* button = MakeControl<controls::TouchButton>(100, 100);
    int downs = 0, ups = 0;
    button->onDown.AddListener([&] { ++downs; });
    button->onUp.AddListener([&] { ++ups; });
    Touch(1, 0, TouchAction::Down, 100, 100);
    // A touch cancelled by the system counts as a release, otherwise the button would stay
    // pressed. It is booked for frame 3, so two steps show the press alone.
    Touch(3, 0, TouchAction::Cancel, 100, 100);
    Step(0.1f, 2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    Step(0.1f);
    EXPECT_EQ(ups, 1);
}

TEST_F(TouchControlsTest, RegistryRefusesDuplicatesAndUnknownNames) {
    auto axis = std::make_shared<controls::VirtualAxis>("Jump");
    EXPECT_TRUE(VirtualInput::RegisterVirtualAxis(axis));
    EXPECT_FALSE(
        VirtualInput::RegisterVirtualAxis(std::make_shared<controls::VirtualAxis>("Jump")));
    EXPECT_TRUE(log().Contains("There is already a virtual axis named Jump registered."));
    // The refused duplicate has not replaced the first axis: the registry still hands out the very
    // same object.
    EXPECT_EQ(VirtualInput::VirtualAxisReference("Jump"), axis);
    VirtualInput::SetAxisNegative("Jump");
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Jump"), -1.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("Jump"), -1.0f);

    // Writing to an unknown name logs a message and does not create the axis, so the read below
    // gives zero and logs one message of its own.
    VirtualInput::SetAxis("Nitro", 1.0f);
    EXPECT_TRUE(log().Contains("Nitro is not registered as a virtual axis."));
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Nitro"), 0.0f);
    EXPECT_EQ(log().Count("Input Axis Nitro is not setup."), 1);
}

TEST_F(TouchControlsTest, AnUnsetVirtualAxisYieldsToTheKeyboard) {
    VirtualInput::FindOrRegister("Vertical");
    script->AtFrame(1, InputEvent::KeyEvent(engine::KeyCode::UpArrow, true));
    Step(0.1f);
    // The axis is registered but has no value yet, so the arrow key answers. It climbs by 3 per
    // second, which makes 0.3 after 0.1 seconds.
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.3f, 1e-5f);
    VirtualInput::SetAxis("Vertical", -0.5f);
    // Once a value has been set the virtual axis wins, even though the arrow key is still held.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -0.5f);
}

}  // namespace
