/*
 * Reads and writes field values in the preference store, telling a missing value from one of the
 * wrong kind. Simple loaders check the key and the kind before they touch the caller's variable;
 * colours, vector lists and key lists come in through LoadString and are then decoded by
 * ValueForms. Each saver fixes the form its loader expects, so the two have to change together.
 */
#include "gamedata/SavedValues.h"

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gamedata/ValueForms.h"

namespace gamedata {

using engine::PlayerPrefs;

std::string SavedValues::Key(std::string_view recordKey, std::string_view field) {
    std::string key;
    key.reserve(recordKey.size() + 1 + field.size());
    key += recordKey;
    key += '_';
    key += field;
    return key;
}

// The preference store answers a get of another type with the default, so
// two different defaults tell a stored 0 from a value of another kind.
SavedValues::Kind SavedValues::KindOf(std::string_view prefKey) {
    // Must come first: for a missing key both probes below would return their defaults, and the
    // key would pass for text.
    if (!PlayerPrefs::HasKey(prefKey)) return Kind::Missing;
    // A stored 7 shows at the first get. A stored 0 gives 0 at both gets, while a float or text
    // gives 0 and then 1 and falls through to the float probe.
    if (PlayerPrefs::GetInt(prefKey, 0) != 0 || PlayerPrefs::GetInt(prefKey, 1) == 0)
        return Kind::Int;
    if (PlayerPrefs::GetFloat(prefKey, 0.0f) != 0.0f ||
        PlayerPrefs::GetFloat(prefKey, 1.0f) == 0.0f)
        return Kind::Float;
    // Reached by elimination, since the store holds just integers, floats and text. An empty text
    // ends here too.
    return Kind::String;
}

void SavedValues::LogUnusable(std::string_view prefKey, std::string_view why) {
    std::string line = "Game data: saved value \"";
    line += prefKey;
    line += "\" ";
    line += why;
    engine::Debug::LogError(line);
}

bool SavedValues::LoadInt(std::string_view prefKey, int32_t& value) {
    if (!PlayerPrefs::HasKey(prefKey)) return false;
    int32_t saved = PlayerPrefs::GetInt(prefKey, 0);
    // A nonzero result can't be the default, so it is taken at once. Zero is ambiguous and needs
    // the slower KindOf.
    if (saved != 0 || KindOf(prefKey) == Kind::Int) {
        value = saved;
        return true;
    }
    LogUnusable(prefKey, "is not an integer; the game data value is kept");
    return false;
}

bool SavedValues::LoadBool(std::string_view prefKey, bool& value) {
    int32_t saved = 0;
    if (!PlayerPrefs::HasKey(prefKey)) return false;
    // Without the kind check, a saved text would read as the default 0 and silently turn the flag
    // off.
    if (KindOf(prefKey) != Kind::Int) {
        LogUnusable(prefKey, "is not an integer flag; the game data value is kept");
        return false;
    }
    saved = PlayerPrefs::GetInt(prefKey, 0);
    // A stored 2 loads as false and still counts as a usable value.
    value = saved == 1;
    return true;
}

bool SavedValues::LoadFloat(std::string_view prefKey, float& value) {
    if (!PlayerPrefs::HasKey(prefKey)) return false;
    // The match is strict: a number saved as an integer is refused for a float field, not
    // converted.
    if (KindOf(prefKey) != Kind::Float) {
        LogUnusable(prefKey, "is not a float; the game data value is kept");
        return false;
    }
    value = PlayerPrefs::GetFloat(prefKey, value);
    return true;
}

bool SavedValues::LoadString(std::string_view prefKey, std::string& value) {
    // A missing value is the normal case for a field that was not saved, so it returns without
    // logging.
    if (!PlayerPrefs::HasKey(prefKey)) return false;
    if (KindOf(prefKey) != Kind::String) {
        LogUnusable(prefKey, "is not text; the game data value is kept");
        return false;
    }
    value = PlayerPrefs::GetString(prefKey);
    return true;
}

bool SavedValues::LoadColor(std::string_view prefKey, engine::Color& value) {
    std::string text;
    // LoadString has already logged a value of the wrong kind; a second message here would repeat
    // it.
    if (!LoadString(prefKey, text)) return false;
    auto color = ValueForms::DecodeColor(text);
    if (!color) {
        LogUnusable(prefKey, "is not a colour; the game data value is kept");
        return false;
    }
    value = *color;
    return true;
}

bool SavedValues::LoadVector3List(std::string_view prefKey, std::vector<engine::Vector3>& value) {
    std::string text;
    if (!LoadString(prefKey, text)) return false;
    std::string why;
    // The decoder reports which check failed, and that reason goes into the log line.
    auto list = ValueForms::DecodeVector3List(text, &why);
    if (!list) {
        LogUnusable(prefKey, "is not a list of 3D vectors (" + why + "); ignored");
        return false;
    }
    value = std::move(*list);
    return true;
}

bool SavedValues::LoadKeyList(std::string_view prefKey, std::vector<std::string>& keys) {
    std::string text;
    if (!LoadString(prefKey, text)) return false;
    auto list = ValueForms::DecodeKeyList(text);
    if (!list) {
        LogUnusable(prefKey, "is not a list of record keys; the game data value is kept");
        return false;
    }
    // An empty list is a usable value and replaces the caller's keys, unlike a text that fails to
    // decode.
    keys = std::move(*list);
    return true;
}

void SavedValues::SaveInt(std::string_view prefKey, int32_t value) {
    PlayerPrefs::SetInt(prefKey, value);
}

void SavedValues::SaveBool(std::string_view prefKey, bool value) {
    // The store has no bool type, so LoadBool depends on exactly these two integers.
    PlayerPrefs::SetInt(prefKey, value ? 1 : 0);
}

void SavedValues::SaveFloat(std::string_view prefKey, float value) {
    PlayerPrefs::SetFloat(prefKey, value);
}

void SavedValues::SaveString(std::string_view prefKey, std::string_view value) {
    PlayerPrefs::SetString(prefKey, value);
}

void SavedValues::SaveColor(std::string_view prefKey, const engine::Color& value) {
    PlayerPrefs::SetString(prefKey, ValueForms::EncodeColor(value));
}

void SavedValues::SaveVector3List(std::string_view prefKey,
                                  const std::vector<engine::Vector3>& value) {
    PlayerPrefs::SetString(prefKey, ValueForms::EncodeVector3List(value));
}

// The order of the keys is kept, and LoadSavedRecordList compares saved and current records
// position by position.
void SavedValues::SaveKeyList(std::string_view prefKey, const std::vector<std::string>& keys) {
    PlayerPrefs::SetString(prefKey, ValueForms::EncodeKeyList(keys));
}

}  // namespace gamedata
