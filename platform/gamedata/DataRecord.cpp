/*
 * Holds the parts of the record base that need no template: the test that guards writes, the error
 * texts and the typed loaders of saved values. The header's templates pick a loader by the field's
 * type, and each one joins record key and field name into a preference key before handing over to
 * SavedValues. A setter reaches CanSave after the field has changed in memory, so a refusal stops
 * the write but not the change.
 */
#include "gamedata/DataRecord.h"

#include "engine/log/Debug.h"

namespace gamedata {

bool DataRecord::CanSave(std::string_view name) const {
    // Without a key, a field "money" would be saved as "_money", one shared entry for every
    // keyless record.
    if (!_key.empty()) return true;
    std::string line = "Game data: field \"";
    line += name;
    line += "\" of a record without a key is not saved";
    engine::Debug::LogError(line);
    return false;
}

void DataRecord::LogEmptyReference(std::string_view name) const {
    std::string line = "Game data: field \"";
    line += name;
    line += "\" of \"" + _key + "\" cannot refer to an empty record; the value is kept";
    engine::Debug::LogError(line);
}

void DataRecord::LogFieldNotInTable() const {
    engine::Debug::LogError("Game data: a field of \"" + _key +
                            "\" is missing from its record's field table; the value is not set");
}

void DataRecord::LogMissingSavedKey(std::string_view prefKey, std::string_view savedKey) {
    std::string why = "names \"";
    why += savedKey;
    why += "\", which the game data lacks; the game data value is kept";
    SavedValues::LogUnusable(prefKey, why);
}

void DataRecord::SaveVector3List(const std::vector<engine::Vector3>& value,
                                 std::string_view name) const {
    if (CanSave(name)) SavedValues::SaveVector3List(SavedValues::Key(_key, name), value);
}

// The loader's result can be dropped: a missing or unusable saved value leaves the field as the
// asset filled it. The key comes in as dataKey because _key can still be empty when saved values
// are loaded.
void DataRecord::LoadSavedValue(const std::string& dataKey, std::string_view name, int32_t& field) {
    SavedValues::LoadInt(SavedValues::Key(dataKey, name), field);
}

void DataRecord::LoadSavedValue(const std::string& dataKey, std::string_view name, bool& field) {
    SavedValues::LoadBool(SavedValues::Key(dataKey, name), field);
}

void DataRecord::LoadSavedValue(const std::string& dataKey, std::string_view name, float& field) {
    SavedValues::LoadFloat(SavedValues::Key(dataKey, name), field);
}

void DataRecord::LoadSavedValue(const std::string& dataKey, std::string_view name,
                                std::string& field) {
    SavedValues::LoadString(SavedValues::Key(dataKey, name), field);
}

void DataRecord::LoadSavedValue(const std::string& dataKey, std::string_view name,
                                engine::Color& field) {
    SavedValues::LoadColor(SavedValues::Key(dataKey, name), field);
}

void DataRecord::LoadSavedValue(const std::string& dataKey, std::string_view name,
                                std::vector<engine::Vector3>& field) {
    SavedValues::LoadVector3List(SavedValues::Key(dataKey, name), field);
}

}  // namespace gamedata
