#pragma once
// The keys and buttons the input system knows, with their names: the enum
// name ("LeftArrow", "Escape", "Mouse0") as scripted input files write it,
// and the lower-case button name ("left", "escape", "mouse 0") that axis
// settings use. Escape doubles as the phone's back key.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode : uint16_t {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Menu,
    Mouse0,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// "LeftArrow" for KeyCode::LeftArrow; "None" for anything out of range.
std::string_view KeyCodeName(KeyCode key);
// The lower-case button name axis settings use ("left", "left ctrl", "a").
std::string ButtonName(KeyCode key);
// Accepts either form, case-insensitively; empty optional when unknown.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine
