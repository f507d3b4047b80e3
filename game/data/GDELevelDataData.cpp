#include "game/data/GDELevelDataData.h"

#include "gamedata/GameDataStore.h"

void GDELevelDataData::Set_positions() {
    SaveVector3List(_positions, "positions");
}

void GDELevelDataData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    dict.TryGet("isunlcok", _isunlcok);
    dict.TryGet("unlockMoney", _unlockMoney);
    dict.TryGet("hp", _hp);
    dict.TryGet("nowStars", _nowStars);
    dict.TryGet("exmoney", _exmoney);
    dict.TryGet("money", _money);
    dict.TryGet("Time", _Time);
    dict.TryGet("g3st", _g3st);
    dict.TryGet("g2st", _g2st);
    dict.TryGet("g1st", _g1st);
    dict.TryGet("best", _best);
    dict.TryGet("showName", _showName);
    dict.TryGet("belongscene", _belongscene);
    dict.TryGet("positions", _positions);
}

void GDELevelDataData::LoadFromSavedData(const std::string& dataKey) {
    LoadSavedValue(dataKey, "isunlcok", _isunlcok);
    LoadSavedValue(dataKey, "unlockMoney", _unlockMoney);
    LoadSavedValue(dataKey, "hp", _hp);
    LoadSavedValue(dataKey, "nowStars", _nowStars);
    LoadSavedValue(dataKey, "exmoney", _exmoney);
    LoadSavedValue(dataKey, "money", _money);
    LoadSavedValue(dataKey, "Time", _Time);
    LoadSavedValue(dataKey, "g3st", _g3st);
    LoadSavedValue(dataKey, "g2st", _g2st);
    LoadSavedValue(dataKey, "g1st", _g1st);
    LoadSavedValue(dataKey, "best", _best);
    LoadSavedValue(dataKey, "showName", _showName);
    LoadSavedValue(dataKey, "belongscene", _belongscene);
    LoadSavedValue(dataKey, "positions", _positions);
}
