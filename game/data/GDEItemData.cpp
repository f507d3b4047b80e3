/*
 * Ties the item record's members to their stored names and loads them through the shared record
 * templates.
 */
#include "game/data/GDEItemData.h"

#include "gamedata/GameDataStore.h"

const std::vector<gamedata::RecordField<GDEItemData>> GDEItemData::kFields = {
    Field<&GDEItemData::_isunlcok>("isunlcok"),
    Field<&GDEItemData::_money>("money"),
    Field<&GDEItemData::_resouce>("resouce"),
    Field<&GDEItemData::_icon>("icon"),
    Field<&GDEItemData::_paintcolor>("paintcolor"),
};

void GDEItemData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    LoadFieldsFromDict<GDEItemData>(dict);
}

// Saved values are looked up by record key, unlike the dictionary load above.
void GDEItemData::LoadFromSavedData(const std::string& dataKey) {
    LoadFieldsFromSaved<GDEItemData>(dataKey);
}
