/*
 * Links the unlock type's single field to its stored name, which is case-sensitive in C++ string
 * comparison, and passes both kinds of loading to the shared field helpers.
 */
#include "game/data/GDEUnlockTypeData.h"

#include "gamedata/GameDataStore.h"

const std::vector<gamedata::RecordField<GDEUnlockTypeData>> GDEUnlockTypeData::kFields = {
    Field<&GDEUnlockTypeData::_TypeName>("TypeName"),
};

void GDEUnlockTypeData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    LoadFieldsFromDict<GDEUnlockTypeData>(dict);
}

void GDEUnlockTypeData::LoadFromSavedData(const std::string& dataKey) {
    LoadFieldsFromSaved<GDEUnlockTypeData>(dataKey);
}
