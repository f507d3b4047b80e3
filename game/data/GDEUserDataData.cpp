#include "game/data/GDEUserDataData.h"

#include "gamedata/GameDataStore.h"

void GDEUserDataData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    dict.TryGet("money", _money);
    dict.TryGet("nowlevel", _nowlevel);
    dict.TryGet("nowcar", _nowcar);
    dict.TryGet("nowScene", _nowScene);
}

void GDEUserDataData::LoadFromSavedData(const std::string& dataKey) {
    LoadSavedValue(dataKey, "money", _money);
    LoadSavedValue(dataKey, "nowlevel", _nowlevel);
    LoadSavedValue(dataKey, "nowcar", _nowcar);
    LoadSavedValue(dataKey, "nowScene", _nowScene);
}
