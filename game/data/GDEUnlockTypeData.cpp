#include "game/data/GDEUnlockTypeData.h"

#include "gamedata/GameDataStore.h"

void GDEUnlockTypeData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    dict.TryGet("TypeName", _TypeName);
}

void GDEUnlockTypeData::LoadFromSavedData(const std::string& dataKey) {
    LoadSavedValue(dataKey, "TypeName", _TypeName);
}
