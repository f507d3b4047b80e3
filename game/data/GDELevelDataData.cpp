/*
 * Maps the level record's members to stored names, loads them from the asset or saved data, and
 * saves the positions list as a whole.
 */
#include "game/data/GDELevelDataData.h"

#include "gamedata/GameDataStore.h"

// The save name is found from the member's address, so _positions must keep its entry in kFields.
// Edits made through positions() are not saved until this runs.
void GDELevelDataData::Set_positions() {
    SaveVector3List(_positions, NameOf<GDELevelDataData>(&_positions));
}

const std::vector<gamedata::RecordField<GDELevelDataData>> GDELevelDataData::kFields = {
    Field<&GDELevelDataData::_isunlcok>("isunlcok"),
    Field<&GDELevelDataData::_unlockMoney>("unlockMoney"),
    Field<&GDELevelDataData::_hp>("hp"),
    Field<&GDELevelDataData::_nowStars>("nowStars"),
    Field<&GDELevelDataData::_exmoney>("exmoney"),
    Field<&GDELevelDataData::_money>("money"),
    Field<&GDELevelDataData::_Time>("Time"),
    Field<&GDELevelDataData::_g3st>("g3st"),
    Field<&GDELevelDataData::_g2st>("g2st"),
    Field<&GDELevelDataData::_g1st>("g1st"),
    Field<&GDELevelDataData::_best>("best"),
    Field<&GDELevelDataData::_showName>("showName"),
    Field<&GDELevelDataData::_belongscene>("belongscene"),
    Field<&GDELevelDataData::_positions>("positions"),
};

void GDELevelDataData::LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) {
    LoadFieldsFromDict<GDELevelDataData>(dict);
}

// Takes the record key because saved values are kept per record.
void GDELevelDataData::LoadFromSavedData(const std::string& dataKey) {
    LoadFieldsFromSaved<GDELevelDataData>(dataKey);
}
