#include "game/data/GDEItemData.h"

#include "gamedata/GameDataStore.h"

void GDEItemData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    dict.TryGet("isunlcok", _isunlcok);
    dict.TryGet("money", _money);
    dict.TryGet("resouce", _resouce);
    dict.TryGet("icon", _icon);
    _paintcolor = dict.GetColor("paintcolor");
}

void GDEItemData::LoadFromSavedData(const std::string& dataKey) {
    LoadSavedValue(dataKey, "isunlcok", _isunlcok);
    LoadSavedValue(dataKey, "money", _money);
    LoadSavedValue(dataKey, "resouce", _resouce);
    LoadSavedValue(dataKey, "icon", _icon);
    LoadSavedValue(dataKey, "paintcolor", _paintcolor);
}
