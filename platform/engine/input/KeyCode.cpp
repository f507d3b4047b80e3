/*
 * Translates between key codes and their two spellings through one constant table. A code's
 * numeric value is its row number, so the name lookups index straight into the table, while the
 * parser scans the rows and casts the row number it stops at back to a code. The rows must
 * therefore stay in the order of the enumerators, and a new key needs its row at the same
 * position.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct KeyNames {
    std::string_view code;
    std::string_view button;
};

// Indexed by KeyCode; the two columns are the two spellings files use.
constexpr std::array<KeyNames, kKeyCodeCount> kNames{{
    {"None", "none"},
    {"Backspace", "backspace"},
    {"Tab", "tab"},
    {"Return", "return"},
    {"Escape", "escape"},
    {"Space", "space"},
    {"Delete", "delete"},
    {"Insert", "insert"},
    {"Home", "home"},
    {"End", "end"},
    {"PageUp", "page up"},
    {"PageDown", "page down"},
    {"UpArrow", "up"},
    {"DownArrow", "down"},
    {"RightArrow", "right"},
    {"LeftArrow", "left"},
    {"Alpha0", "0"},
    {"Alpha1", "1"},
    {"Alpha2", "2"},
    {"Alpha3", "3"},
    {"Alpha4", "4"},
    {"Alpha5", "5"},
    {"Alpha6", "6"},
    {"Alpha7", "7"},
    {"Alpha8", "8"},
    {"Alpha9", "9"},
    {"A", "a"},
    {"B", "b"},
    {"C", "c"},
    {"D", "d"},
    {"E", "e"},
    {"F", "f"},
    {"G", "g"},
    {"H", "h"},
    {"I", "i"},
    {"J", "j"},
    {"K", "k"},
    {"L", "l"},
    {"M", "m"},
    {"N", "n"},
    {"O", "o"},
    {"P", "p"},
    {"Q", "q"},
    {"R", "r"},
    {"S", "s"},
    {"T", "t"},
    {"U", "u"},
    {"V", "v"},
    {"W", "w"},
    {"X", "x"},
    {"Y", "y"},
    {"Z", "z"},
    {"F1", "f1"},
    {"F2", "f2"},
    {"F3", "f3"},
    {"F4", "f4"},
    {"F5", "f5"},
    {"F6", "f6"},
    {"F7", "f7"},
    {"F8", "f8"},
    {"F9", "f9"},
    {"F10", "f10"},
    {"F11", "f11"},
    {"F12", "f12"},
    {"LeftShift", "left shift"},
    {"RightShift", "right shift"},
    {"LeftControl", "left ctrl"},
    {"RightControl", "right ctrl"},
    {"LeftAlt", "left alt"},
    {"RightAlt", "right alt"},
    {"Menu", "menu"},
    {"Mouse0", "mouse 0"},
    {"Mouse1", "mouse 1"},
    {"Mouse2", "mouse 2"},
    {"Mouse3", "mouse 3"},
    {"Mouse4", "mouse 4"},
    {"Mouse5", "mouse 5"},
    {"Mouse6", "mouse 6"},
}};

// The casts matter: tolower is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    // Both columns are string literals, so the returned view stays valid for the whole run.
    return index < kNames.size() ? kNames[index].code : kNames[0].code;
}

std::string ButtonName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return std::string(index < kNames.size() ? kNames[index].button : kNames[0].button);
}

// "LEFT" matches the button column of row 15 and gives LeftArrow; "5" gives Alpha5. "none" parses
// successfully to KeyCode::None, so a caller that needs a real key must refuse that value itself,
// as ReadEntry does.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoreCase(name, kNames[i].code) || EqualsIgnoreCase(name, kNames[i].button)) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
