#pragma once
// The static input facade the game reads: named axes and buttons, keys,
// the mouse, touches and the accelerometer, as the current world's input
// system derived them at the start of this frame. Without a world every
// reader answers "nothing pressed".

#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    // Eased value in -1..1 for button axes; movement times sensitivity for
    // pointer axes. An unknown name logs "Input Axis <name> is not setup."
    // and reads 0.
    static float GetAxis(std::string_view axisName);
    // -1, 0 or 1 for button axes, without easing.
    static float GetAxisRaw(std::string_view axisName);
    // The positive buttons of a named axis. An unknown name logs
    // "Input Button <name> is not setup." and reads false.
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);
    // True when an axis of that name is set up; never logs.
    static bool HasAxis(std::string_view axisName);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Screen pixels, origin at the bottom left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    // Touch `index` of this frame (0..touchCount-1); a default Touch with a
    // logged error for an index out of range.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }

    // The device's acceleration in g: x to the right of the screen, y to
    // its top, z out of its back.
    static Vector3 acceleration();

    static void ResetInputAxes();
};

}  // namespace engine
