#include "game/data/GDESceneDataData.h"

#include "gamedata/GameDataStore.h"

void GDESceneDataData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    dict.TryGet("isunlcok", _isunlcok);
    dict.TryGet("money", _money);
    dict.TryGet("viewId", _viewId);
    dict.TryGet("itemSkin", _itemSkin);
    dict.TryGet("light", _light);
    dict.TryGet("sceneName", _sceneName);
    dict.TryGet("viewImage", _viewImage);
    dict.TryGet("roadTexture", _roadTexture);
    dict.TryGet("cliffTexture", _cliffTexture);
    dict.TryGet("groundTexture", _groundTexture);
    dict.TryGet("twoTexture", _twoTexture);
    dict.TryGet("bottomTexture", _bottomTexture);
    dict.TryGet("info", _info);
    dict.TryGet("sceneShowName", _sceneShowName);
    ReadReference(dict, "unlockType", _unlockType);
}

void GDESceneDataData::LoadFromSavedData(const std::string& dataKey) {
    LoadSavedValue(dataKey, "isunlcok", _isunlcok);
    LoadSavedValue(dataKey, "money", _money);
    LoadSavedValue(dataKey, "viewId", _viewId);
    LoadSavedValue(dataKey, "itemSkin", _itemSkin);
    LoadSavedValue(dataKey, "light", _light);
    LoadSavedValue(dataKey, "sceneName", _sceneName);
    LoadSavedValue(dataKey, "viewImage", _viewImage);
    LoadSavedValue(dataKey, "roadTexture", _roadTexture);
    LoadSavedValue(dataKey, "cliffTexture", _cliffTexture);
    LoadSavedValue(dataKey, "groundTexture", _groundTexture);
    LoadSavedValue(dataKey, "twoTexture", _twoTexture);
    LoadSavedValue(dataKey, "bottomTexture", _bottomTexture);
    LoadSavedValue(dataKey, "info", _info);
    LoadSavedValue(dataKey, "sceneShowName", _sceneShowName);
    LoadSavedReference(dataKey, "unlockType", _unlockType);
}
