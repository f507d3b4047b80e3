#pragma once
// The user record (schema "UserData", the one key "UserData"): the coins
// the player holds and the chosen level, vehicle and map. Main keeps one
// shared object of it for the whole run; every write is saved at once.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GDEPropertyInterfaces.h"
#include "gamedata/DataRecord.h"

class GDEUserDataData : public gamedata::DataRecord,
                        public IGDEPropertyMoney,
                        public IGDEPropertyNowlevel,
                        public IGDEPropertyNowcar,
                        public IGDEPropertyNowScene {
public:
    GDEUserDataData() = default;

    // Coins the player holds.
    int32_t money() const override { return _money; }
    void set_money(int32_t value) override { Set<GDEUserDataData>(_money, value); }
    // Number n of the chosen level (record "level" + n).
    int32_t nowlevel() const override { return _nowlevel; }
    void set_nowlevel(int32_t value) override { Set<GDEUserDataData>(_nowlevel, value); }
    // Key of the chosen vehicle record.
    const std::string& nowcar() const override { return _nowcar; }
    void set_nowcar(const std::string& value) override { Set<GDEUserDataData>(_nowcar, value); }
    // Key of the chosen map record.
    const std::string& nowScene() const override { return _nowScene; }
    void set_nowScene(const std::string& value) override { Set<GDEUserDataData>(_nowScene, value); }

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

    // Each field once: the name its asset value and saved value go by.
    static const std::vector<gamedata::RecordField<GDEUserDataData>> kFields;

private:
    int32_t _money = 0;
    int32_t _nowlevel = 0;
    std::string _nowcar;
    std::string _nowScene;
};
