/*
 * Links the player's coins and choices to their stored names and passes both kinds of loading to
 * the shared field helpers.
 */
#include "game/data/GDEUserDataData.h"

#include "gamedata/GameDataStore.h"

// The spelling "nowlevel" matters: the property interfaces also include a separate nowLevel with a
// capital L.
const std::vector<gamedata::RecordField<GDEUserDataData>> GDEUserDataData::kFields = {
    Field<&GDEUserDataData::_money>("money"),
    Field<&GDEUserDataData::_nowlevel>("nowlevel"),
    Field<&GDEUserDataData::_nowcar>("nowcar"),
    Field<&GDEUserDataData::_nowScene>("nowScene"),
};

void GDEUserDataData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    LoadFieldsFromDict<GDEUserDataData>(dict);
}

void GDEUserDataData::LoadFromSavedData(const std::string& dataKey) {
    LoadFieldsFromSaved<GDEUserDataData>(dataKey);
}
