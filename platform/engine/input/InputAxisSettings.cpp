/*
 * Builds the default table of named axes through two helpers, one for axes pushed by buttons and
 * one for axes driven by pointer movement.
 */
#include "engine/input/InputAxisSettings.h"

namespace engine {
namespace {

// Dead zone, invert and type keep their struct defaults, so the axis is a button axis with a dead
// zone of 0.001.
InputAxisSettings Buttons(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                          KeyCode altPositive, float gravity, float sensitivity, bool snap) {
    InputAxisSettings s;
    s.name = std::move(name);
    s.negativeButton = negative;
    s.positiveButton = positive;
    s.altNegativeButton = altNegative;
    s.altPositiveButton = altPositive;
    s.gravity = gravity;
    s.sensitivity = sensitivity;
    s.snap = snap;
    return s;
}

// With the dead zone at 0, even the smallest movement is reported: at sensitivity 0.1, one pixel
// reads as 0.1.
InputAxisSettings Pointer(std::string name, InputAxisSource source, float sensitivity) {
    InputAxisSettings s;
    s.name = std::move(name);
    s.type = InputAxisType::MouseMovement;
    s.source = source;
    s.sensitivity = sensitivity;
    s.gravity = 0.0f;
    s.dead = 0.0f;
    return s;
}

}  // namespace

std::vector<InputAxisSettings> DefaultInputAxes() {
    using K = KeyCode;
    // A rate of 3 takes a third of a second from 0 to 1, while 1000 covers the range within one
    // frame at ordinary frame rates (about 16 units in 16 ms). Space drives both "Jump" and
    // "Submit". "TX" and "TY" have the same source and factor as "Mouse X" and "Mouse Y", so they
    // read the same values.
    return {
        Buttons("Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D, 3, 3, true),
        Buttons("Vertical", K::DownArrow, K::UpArrow, K::S, K::W, 3, 3, true),
        Buttons("Jump", K::None, K::Space, K::None, K::None, 1000, 1000, false),
        Buttons("LeftHorizontal", K::Q, K::E, K::None, K::None, 3, 3, true),
        Buttons("LeftVertical", K::R, K::F, K::None, K::None, 3, 3, true),
        Buttons("Fire1", K::None, K::LeftControl, K::None, K::Mouse0, 1000, 1000, false),
        Buttons("Submit", K::None, K::Return, K::None, K::Space, 1000, 1000, false),
        Buttons("Cancel", K::None, K::Escape, K::None, K::None, 1000, 1000, false),
        Pointer("Mouse X", InputAxisSource::X, 0.1f),
        Pointer("Mouse Y", InputAxisSource::Y, 0.1f),
        Pointer("Mouse ScrollWheel", InputAxisSource::ScrollWheel, 0.1f),
        Pointer("TX", InputAxisSource::X, 0.1f),
        Pointer("TY", InputAxisSource::Y, 0.1f),
    };
}

}  // namespace engine
