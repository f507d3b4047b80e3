#pragma once
// The saved side of the game data: each field a record writes lives in the
// preference store under record key + "_" + field name, in a fixed form per
// type: ints as integers, bools as integers 1/0 (true exactly when 1),
// floats as floats, texts and references (the referenced key) as text, 3D
// vector lists as Base64 of a tagged byte block, colours and key lists as
// JSON text. A saved value of the wrong kind or form is logged and leaves
// the caller's value as it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace gamedata {

class SavedValues {
public:
    // "UserData" + "money" -> "UserData_money".
    static std::string Key(std::string_view recordKey, std::string_view field);

    // True when a saved value of the right kind replaced `value`.
    static bool LoadInt(std::string_view prefKey, int32_t& value);
    static bool LoadBool(std::string_view prefKey, bool& value);
    static bool LoadFloat(std::string_view prefKey, float& value);
    static bool LoadString(std::string_view prefKey, std::string& value);
    static bool LoadColor(std::string_view prefKey, engine::Color& value);
    static bool LoadVector3List(std::string_view prefKey, std::vector<engine::Vector3>& value);
    static bool LoadKeyList(std::string_view prefKey, std::vector<std::string>& keys);

    static void SaveInt(std::string_view prefKey, int32_t value);
    static void SaveBool(std::string_view prefKey, bool value);
    static void SaveFloat(std::string_view prefKey, float value);
    static void SaveString(std::string_view prefKey, std::string_view value);
    static void SaveColor(std::string_view prefKey, const engine::Color& value);
    static void SaveVector3List(std::string_view prefKey,
                                const std::vector<engine::Vector3>& value);
    static void SaveKeyList(std::string_view prefKey, const std::vector<std::string>& keys);

    // Logs that a saved value could not be used.
    static void LogUnusable(std::string_view prefKey, std::string_view why);

private:
    enum class Kind { Missing, Int, Float, String };
    static Kind KindOf(std::string_view prefKey);
};

}  // namespace gamedata
