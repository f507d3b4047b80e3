/*
 * Forwards static input calls to the input system of the current world, looked up afresh on each
 * call. The lookup creates the system on first use and gives null only when there is no current
 * world, in which case the readers fall back to zero, false or empty values. No state is kept
 * here, so results change when the system derives a new frame or another world becomes current.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Maps button 0..6 onto Mouse0..Mouse6 by offset, so those enumerators must stay consecutive:
// button 2 becomes Mouse0 + 2. Other numbers become None, the value that unused bindings carry.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 6) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

float Input::GetAxis(std::string_view axisName) {
    InputSystem* input = InputSystem::Get();
    return input ? input->GetAxis(axisName) : 0.0f;
}

float Input::GetAxisRaw(std::string_view axisName) {
    InputSystem* input = InputSystem::Get();
    return input ? input->GetAxisRaw(axisName) : 0.0f;
}

bool Input::GetButton(std::string_view buttonName) {
    InputSystem* input = InputSystem::Get();
    return input && input->GetButton(buttonName);
}

bool Input::GetButtonDown(std::string_view buttonName) {
    InputSystem* input = InputSystem::Get();
    return input && input->GetButtonDown(buttonName);
}

bool Input::GetButtonUp(std::string_view buttonName) {
    InputSystem* input = InputSystem::Get();
    return input && input->GetButtonUp(buttonName);
}

// Lets a caller test a name before reading it and so avoid the logged error. Without a world even
// the default names give false.
bool Input::HasAxis(std::string_view axisName) {
    InputSystem* input = InputSystem::Get();
    return input && input->HasAxis(axisName);
}

bool Input::GetKey(KeyCode key) {
    InputSystem* input = InputSystem::Get();
    return input && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* input = InputSystem::Get();
    return input && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputSystem* input = InputSystem::Get();
    return input && input->GetKeyUp(key);
}

bool Input::anyKey() {
    InputSystem* input = InputSystem::Get();
    return input && input->anyKey();
}

bool Input::anyKeyDown() {
    InputSystem* input = InputSystem::Get();
    return input && input->anyKeyDown();
}

Vector3 Input::mousePosition() {
    InputSystem* input = InputSystem::Get();
    if (!input) return {};
    Vector2 p = input->mousePosition();
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
    InputSystem* input = InputSystem::Get();
    return input ? input->mouseScrollDelta() : Vector2();
}

// Mouse buttons are read as keys, so a touch that simulates Mouse0 is seen here too.
bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

int Input::touchCount() {
    InputSystem* input = InputSystem::Get();
    return input ? static_cast<int>(input->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* input = InputSystem::Get();
    // The null test must come first, since the bounds test dereferences the system. With two
    // touches, index 2 logs "touch 2 of 2"; without a world, index 0 logs "touch 0 of 0".
    if (!input || index < 0 || index >= static_cast<int>(input->touches().size())) {
        Debug::LogError("Index out of bounds: touch " + std::to_string(index) + " of " +
                        std::to_string(touchCount()) + ".");
        return {};
    }
    return input->touches()[static_cast<size_t>(index)];
}

// Returns a copy, which stays valid after the next frame replaces the system's list.
std::vector<Touch> Input::touches() {
    InputSystem* input = InputSystem::Get();
    return input ? input->touches() : std::vector<Touch>{};
}

Vector3 Input::acceleration() {
    InputSystem* input = InputSystem::Get();
    return input ? input->acceleration() : Vector3();
}

void Input::ResetInputAxes() {
    if (InputSystem* input = InputSystem::Get()) input->ResetInputAxes();
}

}  // namespace engine
