#include "game/data/GDECarData.h"

#include "gamedata/GameDataStore.h"

void GDECarData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    dict.TryGet("isunlcok", _isunlcok);
    dict.TryGet("money", _money);
    dict.TryGet("nowLanLevel", _nowLanLevel);
    dict.TryGet("nowLevel", _nowLevel);
    dict.TryGet("upDateMoney", _upDateMoney);
    dict.TryGet("speed", _speed);
    dict.TryGet("handl", _handl);
    dict.TryGet("gas", _gas);
    dict.TryGet("hp", _hp);
    dict.TryGet("speedAdd", _speedAdd);
    dict.TryGet("handlAdd", _handlAdd);
    dict.TryGet("toshow", _toshow);
    dict.TryGet("carname", _carname);
    ReadReference(dict, "unlockType", _unlockType);
    ReadReference(dict, "nowpaint", _nowpaint);
    ReadReference(dict, "nowwheel", _nowwheel);
    ReadRecordList(dict, "paint_list", _paint_list);
    ReadRecordList(dict, "wheel_list", _wheel_list);
    ReadRecordList(dict, "borad_list", _borad_list);
}

void GDECarData::LoadFromSavedData(const std::string& dataKey) {
    LoadSavedValue(dataKey, "isunlcok", _isunlcok);
    LoadSavedValue(dataKey, "money", _money);
    LoadSavedValue(dataKey, "nowLanLevel", _nowLanLevel);
    LoadSavedValue(dataKey, "nowLevel", _nowLevel);
    LoadSavedValue(dataKey, "upDateMoney", _upDateMoney);
    LoadSavedValue(dataKey, "speed", _speed);
    LoadSavedValue(dataKey, "handl", _handl);
    LoadSavedValue(dataKey, "gas", _gas);
    LoadSavedValue(dataKey, "hp", _hp);
    LoadSavedValue(dataKey, "speedAdd", _speedAdd);
    LoadSavedValue(dataKey, "handlAdd", _handlAdd);
    LoadSavedValue(dataKey, "toshow", _toshow);
    LoadSavedValue(dataKey, "carname", _carname);
    LoadSavedReference(dataKey, "unlockType", _unlockType);
    LoadSavedReference(dataKey, "nowpaint", _nowpaint);
    LoadSavedReference(dataKey, "nowwheel", _nowwheel);
    LoadSavedRecordList(dataKey, "paint_list", _paint_list);
    LoadSavedRecordList(dataKey, "wheel_list", _wheel_list);
    LoadSavedRecordList(dataKey, "borad_list", _borad_list);
}
