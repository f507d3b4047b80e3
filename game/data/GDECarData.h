#pragma once
// A vehicle record (schema "Car", keys "car1".."car10"): unlock state and
// price, upgrade level and price, the base figures the vehicle's graph and
// the garage read, its showroom template and name, how it is unlocked, the
// chosen paint and wheels, and its five paints, wheels and side boards.
// The game writes `isunlcok`, `nowLevel`, `nowpaint` and `nowwheel`.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GDEItemData.h"
#include "game/data/GDEPropertyInterfaces.h"
#include "game/data/GDEUnlockTypeData.h"
#include "gamedata/DataRecord.h"

class GDECarData : public gamedata::DataRecord,
                   public IGDEPropertyIsunlcok,
                   public IGDEPropertyMoney,
                   public IGDEPropertyNowLanLevel,
                   public IGDEPropertyNowLevel,
                   public IGDEPropertyUpDateMoney,
                   public IGDEPropertySpeed,
                   public IGDEPropertyHandl,
                   public IGDEPropertyGas,
                   public IGDEPropertySpeedAdd,
                   public IGDEPropertyHandlAdd,
                   public IGDEPropertyToshow,
                   public IGDEPropertyCarname,
                   public IGDEPropertyUnlockType,
                   public IGDEPropertyNowpaint,
                   public IGDEPropertyNowwheel {
public:
    using ItemList = std::vector<GDEItemRef>;

    GDECarData() = default;

    bool isunlcok() const override { return _isunlcok; }
    void set_isunlcok(bool value) override { SetValue(_isunlcok, value, "isunlcok"); }
    // Unlock price in coins.
    int32_t money() const override { return _money; }
    void set_money(int32_t value) override { SetValue(_money, value, "money"); }
    int32_t nowLanLevel() const override { return _nowLanLevel; }
    void set_nowLanLevel(int32_t value) override { SetValue(_nowLanLevel, value, "nowLanLevel"); }
    // Upgrade level reached, 0 upwards; the garage stops offering at 5.
    int32_t nowLevel() const override { return _nowLevel; }
    void set_nowLevel(int32_t value) override { SetValue(_nowLevel, value, "nowLevel"); }
    // Price of one upgrade step.
    int32_t upDateMoney() const override { return _upDateMoney; }
    void set_upDateMoney(int32_t value) override { SetValue(_upDateMoney, value, "upDateMoney"); }
    float speed() const override { return _speed; }
    void set_speed(float value) override { SetValue(_speed, value, "speed"); }
    // Turning force.
    float handl() const override { return _handl; }
    void set_handl(float value) override { SetValue(_handl, value, "handl"); }
    // Fuel capacity, in seconds of full throttle.
    float gas() const override { return _gas; }
    void set_gas(float value) override { SetValue(_gas, value, "gas"); }
    float hp() const { return _hp; }
    void set_hp(float value) { SetValue(_hp, value, "hp"); }
    // Added per upgrade level to speed and handling.
    float speedAdd() const override { return _speedAdd; }
    void set_speedAdd(float value) override { SetValue(_speedAdd, value, "speedAdd"); }
    float handlAdd() const override { return _handlAdd; }
    void set_handlAdd(float value) override { SetValue(_handlAdd, value, "handlAdd"); }
    // Showroom template name under "ShowBus/".
    const std::string& toshow() const override { return _toshow; }
    void set_toshow(const std::string& value) override { SetValue(_toshow, value, "toshow"); }
    const std::string& carname() const override { return _carname; }
    void set_carname(const std::string& value) override { SetValue(_carname, value, "carname"); }
    const GDEUnlockTypeRef& unlockType() const override { return _unlockType; }
    void set_unlockType(const GDEUnlockTypeRef& value) override {
        SetReference(_unlockType, value, "unlockType");
    }
    const GDEItemRef& nowpaint() const override { return _nowpaint; }
    void set_nowpaint(const GDEItemRef& value) override {
        SetReference(_nowpaint, value, "nowpaint");
    }
    const GDEItemRef& nowwheel() const override { return _nowwheel; }
    void set_nowwheel(const GDEItemRef& value) override {
        SetReference(_nowwheel, value, "nowwheel");
    }
    const ItemList& paint_list() const { return _paint_list; }
    void set_paint_list(const ItemList& value) { SetRecordList(_paint_list, value, "paint_list"); }
    const ItemList& wheel_list() const { return _wheel_list; }
    void set_wheel_list(const ItemList& value) { SetRecordList(_wheel_list, value, "wheel_list"); }
    const ItemList& borad_list() const { return _borad_list; }
    void set_borad_list(const ItemList& value) { SetRecordList(_borad_list, value, "borad_list"); }

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

private:
    bool _isunlcok = false;
    int32_t _money = 0;
    int32_t _nowLanLevel = 0;
    int32_t _nowLevel = 0;
    int32_t _upDateMoney = 0;
    float _speed = 0.0f;
    float _handl = 0.0f;
    float _gas = 0.0f;
    float _hp = 0.0f;
    float _speedAdd = 0.0f;
    float _handlAdd = 0.0f;
    std::string _toshow;
    std::string _carname;
    GDEUnlockTypeRef _unlockType;
    GDEItemRef _nowpaint;
    GDEItemRef _nowwheel;
    ItemList _paint_list;
    ItemList _wheel_list;
    ItemList _borad_list;
};
