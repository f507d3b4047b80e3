#pragma once
// An unlock-type record (schema "UnlockType"): one of the ways a vehicle or
// a map can be unlocked. Its key ("Coin", "WatchAd", "CoinAndWatchAd",
// "Gift") is what the unlock panel tests; the type name is display data.

#include <string>
#include <vector>

#include "game/data/GDEPropertyInterfaces.h"
#include "gamedata/DataRecord.h"

class GDEUnlockTypeData : public gamedata::DataRecord, public IGDEPropertyTypeName {
public:
    GDEUnlockTypeData() = default;

    const std::string& TypeName() const override { return _TypeName; }
    void set_TypeName(const std::string& value) override { Set<GDEUnlockTypeData>(_TypeName, value); }

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

    // Each field once: the name its asset value and saved value go by.
    static const std::vector<gamedata::RecordField<GDEUnlockTypeData>> kFields;

private:
    std::string _TypeName;
};
