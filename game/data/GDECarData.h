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
    void set_isunlcok(bool value) override { Set<GDECarData>(_isunlcok, value); }
    // Unlock price in coins.
    int32_t money() const override { return _money; }
    void set_money(int32_t value) override { Set<GDECarData>(_money, value); }
    int32_t nowLanLevel() const override { return _nowLanLevel; }
    void set_nowLanLevel(int32_t value) override { Set<GDECarData>(_nowLanLevel, value); }
    // Upgrade level reached, 0 upwards; the garage stops offering at 5.
    int32_t nowLevel() const override { return _nowLevel; }
    void set_nowLevel(int32_t value) override { Set<GDECarData>(_nowLevel, value); }
    // Price of one upgrade step.
    int32_t upDateMoney() const override { return _upDateMoney; }
    void set_upDateMoney(int32_t value) override { Set<GDECarData>(_upDateMoney, value); }
    float speed() const override { return _speed; }
    void set_speed(float value) override { Set<GDECarData>(_speed, value); }
    // Turning force.
    float handl() const override { return _handl; }
    void set_handl(float value) override { Set<GDECarData>(_handl, value); }
    // Fuel capacity, in seconds of full throttle.
    float gas() const override { return _gas; }
    void set_gas(float value) override { Set<GDECarData>(_gas, value); }
    float hp() const { return _hp; }
    void set_hp(float value) { Set<GDECarData>(_hp, value); }
    // Added per upgrade level to speed and handling.
    float speedAdd() const override { return _speedAdd; }
    void set_speedAdd(float value) override { Set<GDECarData>(_speedAdd, value); }
    float handlAdd() const override { return _handlAdd; }
    void set_handlAdd(float value) override { Set<GDECarData>(_handlAdd, value); }
    // Showroom template name under "ShowBus/".
    const std::string& toshow() const override { return _toshow; }
    void set_toshow(const std::string& value) override { Set<GDECarData>(_toshow, value); }
    const std::string& carname() const override { return _carname; }
    void set_carname(const std::string& value) override { Set<GDECarData>(_carname, value); }
    const GDEUnlockTypeRef& unlockType() const override { return _unlockType; }
    void set_unlockType(const GDEUnlockTypeRef& value) override {
        Set<GDECarData>(_unlockType, value);
    }
    const GDEItemRef& nowpaint() const override { return _nowpaint; }
    void set_nowpaint(const GDEItemRef& value) override {
        Set<GDECarData>(_nowpaint, value);
    }
    const GDEItemRef& nowwheel() const override { return _nowwheel; }
    void set_nowwheel(const GDEItemRef& value) override {
        Set<GDECarData>(_nowwheel, value);
    }
    const ItemList& paint_list() const { return _paint_list; }
    void set_paint_list(const ItemList& value) { Set<GDECarData>(_paint_list, value); }
    const ItemList& wheel_list() const { return _wheel_list; }
    void set_wheel_list(const ItemList& value) { Set<GDECarData>(_wheel_list, value); }
    const ItemList& borad_list() const { return _borad_list; }
    void set_borad_list(const ItemList& value) { Set<GDECarData>(_borad_list, value); }

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

    // Each field once: the name its asset value and saved value go by.
    static const std::vector<gamedata::RecordField<GDECarData>> kFields;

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
