#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "support/WorldFixture.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::ScriptedInputBackend;
using engine::TouchPhase;

class InputSystemTest : public testing_support::WorldFixture {
protected:
    ScriptedInputBackend& Script() {
        auto backend = std::make_unique<ScriptedInputBackend>();
        ScriptedInputBackend& ref = *backend;
        engine::InputSystem::Install(world()).SetBackend(std::move(backend));
        return ref;
    }
};

TEST_F(InputSystemTest, ScriptFilePlaysKeysTouchesAndTilt) {
    const auto path = dataDir() / "input.jsonl";
    std::ofstream(path) << R"({"t": 0.1, "key": "RightArrow", "down": true}
{"t": 0.3, "key": "right", "down": false}

{"frame": 2, "touch": 4, "action": "down", "pos": [100, 200]}
{"frame": 3, "touch": 4, "action": "move", "pos": [110, 190]}
{"frame": 5, "touch": 4, "action": "up", "pos": [110, 190]}
{"t": 0.2, "accel": [0.4, 0.0, -0.9]}
)";
    engine::InputSystem::Install(world()).SetBackend(ScriptedInputBackend::FromFile(path.string()));

    struct FrameRecord {
        bool down, held, up;
        float axis;
        int touches;
        TouchPhase phase;
        float dx;
    };
    std::vector<FrameRecord> frames;
    for (int i = 0; i < 6; ++i) {
        Step(0.1f);
        FrameRecord r{Input::GetKeyDown(KeyCode::RightArrow),
                      Input::GetKey(KeyCode::RightArrow),
                      Input::GetKeyUp(KeyCode::RightArrow),
                      Input::GetAxis("Horizontal"),
                      Input::touchCount(),
                      TouchPhase::Canceled,
                      0.0f};
        if (r.touches > 0) {
            engine::Touch t = Input::GetTouch(0);
            EXPECT_EQ(t.fingerId, 4);
            r.phase = t.phase;
            r.dx = t.deltaPosition.x;
        }
        frames.push_back(r);
    }
    // Held from frame 1 to frame 2, eased up by 3 units a second.
    EXPECT_TRUE(frames[0].down);
    EXPECT_NEAR(frames[0].axis, 0.3f, 1e-5f);
    EXPECT_TRUE(frames[1].held);
    EXPECT_FALSE(frames[1].down);
    EXPECT_NEAR(frames[1].axis, 0.6f, 1e-5f);
    EXPECT_TRUE(frames[2].up);
    EXPECT_NEAR(frames[2].axis, 0.3f, 1e-5f);  // gravity brings it back
    EXPECT_EQ(frames[0].touches, 0);
    EXPECT_EQ(frames[1].phase, TouchPhase::Began);
    EXPECT_EQ(frames[2].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(frames[2].dx, 10.0f);
    EXPECT_EQ(frames[3].phase, TouchPhase::Stationary);
    EXPECT_EQ(frames[4].phase, TouchPhase::Ended);
    EXPECT_EQ(frames[5].touches, 0);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.4f);
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
}

TEST_F(InputSystemTest, PressAndReleaseBetweenFramesShowInTwoFrames) {
    ScriptedInputBackend& script = Script();
    script.At(0.0, InputEvent::KeyEvent(KeyCode::Escape, true));
    script.At(0.0, InputEvent::KeyEvent(KeyCode::Escape, false));
    Step(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step(0.1f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step(0.1f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputSystemTest, TouchDrivesTheMouseAndTheDragAxes) {
    ScriptedInputBackend& script = Script();
    script.AtFrame(1, InputEvent::TouchEvent(0, engine::TouchAction::Down, {300, 300}));
    script.AtFrame(2, InputEvent::TouchEvent(0, engine::TouchAction::Move, {340, 280}));
    script.AtFrame(3, InputEvent::TouchEvent(0, engine::TouchAction::Up, {340, 280}));
    Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 300.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("TX"), 0.0f);  // landing is not a drag
    Step(0.1f);
    EXPECT_NEAR(Input::GetAxis("TX"), 4.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("TY"), -2.0f, 1e-5f);
    Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputSystemTest, OppositeKeySnapsThroughZero) {
    ScriptedInputBackend& script = Script();
    script.At(0.0, InputEvent::KeyEvent(KeyCode::D, true));
    script.At(0.25, InputEvent::KeyEvent(KeyCode::D, false));
    script.At(0.25, InputEvent::KeyEvent(KeyCode::A, true));
    Step(0.1f, 2);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Step(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputSystemTest, ButtonsFollowTheirAxisPositiveKeys) {
    ScriptedInputBackend& script = Script();
    script.At(0.0, InputEvent::KeyEvent(KeyCode::Space, true));
    Step(0.1f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 1.0f);
    Step(0.1f);
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
}

TEST_F(InputSystemTest, UnknownNamesLogAndReadNothing) {
    Step(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Throttle"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Boost"));
    EXPECT_EQ(log().Count("Input Axis Throttle is not setup."), 2);
    EXPECT_EQ(log().Count("Input Button Boost is not setup."), 1);
    EXPECT_FALSE(Input::HasAxis("Throttle"));
    EXPECT_TRUE(Input::HasAxis("Vertical"));
}

TEST_F(InputSystemTest, BadScriptLinesAreReportedAndSkipped) {
    auto backend = ScriptedInputBackend::FromText(
        "{\"t\": 0, \"key\": \"Escape\", \"down\": true}\n"
        "not json\n"
        "{\"t\": 0, \"key\": \"Hyperdrive\", \"down\": true}\n"
        "{\"t\": 0, \"touch\": 1, \"action\": \"wiggle\", \"pos\": [1, 2]}\n"
        "{\"t\": 0, \"accel\": [1, 2]}\n",
        "test");
    EXPECT_EQ(backend->remaining(), 1u);
    EXPECT_TRUE(log().Contains("Input script test line 2: not valid JSON"));
    EXPECT_TRUE(log().Contains("Input script test line 3: unknown key \"Hyperdrive\""));
    EXPECT_TRUE(log().Contains("Input script test line 4:"));
    EXPECT_TRUE(log().Contains("Input script test line 5:"));

    ScriptedInputBackend::FromFile((dataDir() / "missing.jsonl").string());
    EXPECT_TRUE(log().Contains("cannot be read; no input will play."));
}

TEST_F(InputSystemTest, WrongTypedAndHostileLinesAreSkippedNotThrown) {
    const std::pair<std::string, const char*> lines[] = {
        {R"({"touch": 0, "action": 0})", "\"action\" must be down, move, up or cancel"},
        {R"({"touch": 0, "action": "down"})", "\"pos\" must be [x, y]"},
        {R"({"touch": 0, "action": "down", "pos": "here"})", "\"pos\" must be [x, y]"},
        {R"({"touch": 1e3, "action": "down", "pos": [1, 2]})", "\"touch\" must be a finger id"},
        {R"({"touch": 99999999999, "action": "down", "pos": [1, 2]})",
         "\"touch\" must be a finger id"},
        {R"({"frame": 18446744073709551615, "press": "Escape"})", "\"frame\" must be a whole number"},
        {R"({"key": ["Escape"], "down": true})", "unknown key [\"Escape\"]"},
        {R"({"key": "Escape", "down": 1})", "\"key\" needs \"down\": true or false"},
        {R"({"t": "soon", "press": "Escape"})", "\"t\" must be a number"},
        {std::string(100000, '[') + std::string(100000, ']'),
         "not valid JSON: nesting deeper than 256"},
        {std::string(R"({"t": 0, "press": "Escape"})") + '\0' + "junk", "not valid JSON: a NUL byte"},
    };
    std::string text;
    for (const auto& [line, error] : lines) text += line + "\n";
    text += R"({"t": 0, "press": "Space"})";
    auto backend = ScriptedInputBackend::FromText(text, "test");
    EXPECT_EQ(backend->remaining(), 2u);
    int number = 0;
    for (const auto& [line, error] : lines) {
        const std::string prefix = "Input script test line " + std::to_string(++number) + ": ";
        EXPECT_TRUE(log().Contains(prefix + error)) << prefix + error;
    }
    for (const std::string& entry : log().Lines(engine::LogType::Error)) EXPECT_LT(entry.size(), 300u);
}

TEST_F(InputSystemTest, ArrayScriptsReadLikeLines) {
    engine::InputSystem::Install(world()).SetBackend(ScriptedInputBackend::FromText(
        R"([{"frame": 1, "scroll": [0, 2]}, {"frame": 1, "press": "Escape"}])"));
    Step(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2.0f);
    Step(0.1f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.0f);
}

TEST_F(InputSystemTest, GetTouchOutOfRangeLogs) {
    Step(0.1f);
    engine::Touch t = Input::GetTouch(3);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Index out of bounds"));
}

}  // namespace
