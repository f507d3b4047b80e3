/*
 * Ties the map record's members to the names their values are stored under. Both loaders only pass
 * this class to the shared field helpers as a template argument, so a change to what gets loaded
 * belongs in the kFields table, not in the loaders.
 */
#include "game/data/GDESceneDataData.h"

#include "gamedata/GameDataStore.h"

// The strings are the names used in the stored data. Changing one cuts the field off from its
// existing values, while the C++ member behind it can be renamed freely.
const std::vector<gamedata::RecordField<GDESceneDataData>> GDESceneDataData::kFields = {
    Field<&GDESceneDataData::_isunlcok>("isunlcok"),
    Field<&GDESceneDataData::_money>("money"),
    Field<&GDESceneDataData::_viewId>("viewId"),
    Field<&GDESceneDataData::_itemSkin>("itemSkin"),
    Field<&GDESceneDataData::_light>("light"),
    Field<&GDESceneDataData::_sceneName>("sceneName"),
    Field<&GDESceneDataData::_viewImage>("viewImage"),
    Field<&GDESceneDataData::_roadTexture>("roadTexture"),
    Field<&GDESceneDataData::_cliffTexture>("cliffTexture"),
    Field<&GDESceneDataData::_groundTexture>("groundTexture"),
    Field<&GDESceneDataData::_twoTexture>("twoTexture"),
    Field<&GDESceneDataData::_bottomTexture>("bottomTexture"),
    Field<&GDESceneDataData::_info>("info"),
    Field<&GDESceneDataData::_sceneShowName>("sceneShowName"),
    Field<&GDESceneDataData::_unlockType>("unlockType"),
};

// The key goes unused because the dictionary passed in already holds the fields.
void GDESceneDataData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    LoadFieldsFromDict<GDESceneDataData>(dict);
}

void GDESceneDataData::LoadFromSavedData(const std::string& dataKey) {
    LoadFieldsFromSaved<GDESceneDataData>(dataKey);
}
