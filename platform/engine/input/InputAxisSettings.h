#pragma once
// The description of one named input axis: which buttons push it negative
// and positive (or which pointer movement drives it) and how it eases
// towards its target. Several descriptions may share a name; reading the
// axis then gives the one that is furthest from 0.

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

enum class InputAxisType {
    KeyOrMouseButton,  // buttons, eased by sensitivity and gravity
    MouseMovement,     // pointer movement since the last frame, times sensitivity
};

enum class InputAxisSource { X, Y, ScrollWheel };

struct InputAxisSettings {
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    // Units per second towards 0 when no button is held.
    float gravity = 3.0f;
    // Magnitudes below this read as 0.
    float dead = 0.001f;
    // Units per second towards the target while a button is held; for
    // pointer movement, the factor per pixel.
    float sensitivity = 3.0f;
    // Pressing the opposite direction jumps to 0 first.
    bool snap = false;
    bool invert = false;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    InputAxisSource source = InputAxisSource::X;
};

// The axes the game reads by name: "Horizontal", "Vertical", "Jump",
// "LeftHorizontal", "LeftVertical", "Fire1", "Submit", "Cancel",
// "Mouse X", "Mouse Y", "Mouse ScrollWheel", and the pointer-drag axes
// "TX" and "TY".
std::vector<InputAxisSettings> DefaultInputAxes();

}  // namespace engine
