#pragma once
// An item record (schema "Item"): one paint, wheel set or side board of a
// vehicle, keyed vehicle key + "_Paint1".."_Paint5", "_Borad1".."_Borad5"
// or "_Wheel1".."_Wheel5". The game writes only `isunlcok`.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/data/GDEPropertyInterfaces.h"
#include "gamedata/DataRecord.h"

class GDEItemData : public gamedata::DataRecord,
                    public IGDEPropertyIsunlcok,
                    public IGDEPropertyMoney,
                    public IGDEPropertyResouce,
                    public IGDEPropertyIcon,
                    public IGDEPropertyPaintcolor {
public:
    GDEItemData() = default;

    bool isunlcok() const override { return _isunlcok; }
    void set_isunlcok(bool value) override { Set<GDEItemData>(_isunlcok, value); }
    // Price in coins.
    int32_t money() const override { return _money; }
    void set_money(int32_t value) override { Set<GDEItemData>(_money, value); }
    // Texture name under "CarTex/".
    const std::string& resouce() const override { return _resouce; }
    void set_resouce(const std::string& value) override { Set<GDEItemData>(_resouce, value); }
    // Icon sprite name under "Icon/".
    const std::string& icon() const override { return _icon; }
    void set_icon(const std::string& value) override { Set<GDEItemData>(_icon, value); }
    // Body colour of a paint, also the tint of its icon.
    const engine::Color& paintcolor() const override { return _paintcolor; }
    void set_paintcolor(const engine::Color& value) override {
        Set<GDEItemData>(_paintcolor, value);
    }

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

    // Each field once: the name its asset value and saved value go by.
    static const std::vector<gamedata::RecordField<GDEItemData>> kFields;

private:
    bool _isunlcok = false;
    int32_t _money = 0;
    std::string _resouce;
    std::string _icon;
    engine::Color _paintcolor;
};
