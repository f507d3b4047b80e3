#pragma once
// A level record (schema "LevelData", keys "level1".."level40"): whether
// the level can be played, its clock and the three cup thresholds, its coin
// rewards, the best stars won and the map it belongs to. The game writes
// `isunlcok`, `nowStars` and, on a win, the whole `positions` list.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/data/GDEPropertyInterfaces.h"
#include "gamedata/DataRecord.h"

class GDELevelDataData : public gamedata::DataRecord,
                         public IGDEPropertyIsunlcok,
                         public IGDEPropertyUnlockMoney,
                         public IGDEPropertyNowStars,
                         public IGDEPropertyExmoney,
                         public IGDEPropertyMoney,
                         public IGDEPropertyTime,
                         public IGDEPropertyG3st,
                         public IGDEPropertyG2st,
                         public IGDEPropertyG1st,
                         public IGDEPropertyBest,
                         public IGDEPropertyShowName,
                         public IGDEPropertyBelongscene {
public:
    GDELevelDataData() = default;

    bool isunlcok() const override { return _isunlcok; }
    void set_isunlcok(bool value) override { Set<GDELevelDataData>(_isunlcok, value); }
    int32_t unlockMoney() const override { return _unlockMoney; }
    void set_unlockMoney(int32_t value) override { Set<GDELevelDataData>(_unlockMoney, value); }
    int32_t hp() const { return _hp; }
    void set_hp(int32_t value) { Set<GDELevelDataData>(_hp, value); }
    // Best stars won so far, 0..3.
    int32_t nowStars() const override { return _nowStars; }
    void set_nowStars(int32_t value) override { Set<GDELevelDataData>(_nowStars, value); }
    // Coins per star picked up during the level.
    int32_t exmoney() const override { return _exmoney; }
    void set_exmoney(int32_t value) override { Set<GDELevelDataData>(_exmoney, value); }
    // Coins per newly won star.
    int32_t money() const override { return _money; }
    void set_money(int32_t value) override { Set<GDELevelDataData>(_money, value); }
    // Seconds on the level clock at start.
    float Time() const override { return _Time; }
    void set_Time(float value) override { Set<GDELevelDataData>(_Time, value); }
    // Seconds left needed for three, two and one cups; g3st > g2st > g1st.
    float g3st() const override { return _g3st; }
    void set_g3st(float value) override { Set<GDELevelDataData>(_g3st, value); }
    float g2st() const override { return _g2st; }
    void set_g2st(float value) override { Set<GDELevelDataData>(_g2st, value); }
    float g1st() const override { return _g1st; }
    void set_g1st(float value) override { Set<GDELevelDataData>(_g1st, value); }
    float best() const override { return _best; }
    void set_best(float value) override { Set<GDELevelDataData>(_best, value); }
    const std::string& showName() const override { return _showName; }
    void set_showName(const std::string& value) override { Set<GDELevelDataData>(_showName, value); }
    // Key of the map record the level belongs to.
    const std::string& belongscene() const override { return _belongscene; }
    void set_belongscene(const std::string& value) override {
        Set<GDELevelDataData>(_belongscene, value);
    }

    // Assign the list here, then call Set_positions() to save all of it.
    std::vector<engine::Vector3>& positions() { return _positions; }
    const std::vector<engine::Vector3>& positions() const { return _positions; }
    void Set_positions();

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

    // Each field once: the name its asset value and saved value go by.
    static const std::vector<gamedata::RecordField<GDELevelDataData>> kFields;

private:
    bool _isunlcok = false;
    int32_t _unlockMoney = 0;
    int32_t _hp = 0;
    int32_t _nowStars = 0;
    int32_t _exmoney = 0;
    int32_t _money = 0;
    float _Time = 0.0f;
    float _g3st = 0.0f;
    float _g2st = 0.0f;
    float _g1st = 0.0f;
    float _best = 0.0f;
    std::string _showName;
    std::string _belongscene;
    std::vector<engine::Vector3> _positions;
};
