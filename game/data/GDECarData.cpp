/*
 * Binds the vehicle record's members to their stored names and loads them from the asset
 * dictionary or from saved values. Both loaders name this class as the template argument, and
 * kFields is its field table.
 */
#include "game/data/GDECarData.h"

#include "gamedata/GameDataStore.h"

// These texts are lookup keys, odd spellings included; changing one cuts the field off from values
// stored under the old name.
const std::vector<gamedata::RecordField<GDECarData>> GDECarData::kFields = {
    Field<&GDECarData::_isunlcok>("isunlcok"),
    Field<&GDECarData::_money>("money"),
    Field<&GDECarData::_nowLanLevel>("nowLanLevel"),
    Field<&GDECarData::_nowLevel>("nowLevel"),
    Field<&GDECarData::_upDateMoney>("upDateMoney"),
    Field<&GDECarData::_speed>("speed"),
    Field<&GDECarData::_handl>("handl"),
    Field<&GDECarData::_gas>("gas"),
    Field<&GDECarData::_hp>("hp"),
    Field<&GDECarData::_speedAdd>("speedAdd"),
    Field<&GDECarData::_handlAdd>("handlAdd"),
    Field<&GDECarData::_toshow>("toshow"),
    Field<&GDECarData::_carname>("carname"),
    Field<&GDECarData::_unlockType>("unlockType"),
    Field<&GDECarData::_nowpaint>("nowpaint"),
    Field<&GDECarData::_nowwheel>("nowwheel"),
    Field<&GDECarData::_paint_list>("paint_list"),
    Field<&GDECarData::_wheel_list>("wheel_list"),
    Field<&GDECarData::_borad_list>("borad_list"),
};

// The record key is not needed here, because dict already holds this record's fields.
void GDECarData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    LoadFieldsFromDict<GDECarData>(dict);
}

void GDECarData::LoadFromSavedData(const std::string& dataKey) {
    LoadFieldsFromSaved<GDECarData>(dataKey);
}
