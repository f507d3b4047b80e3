/*
 * Keeps one map's values in private members and exposes them through getters and setters that
 * override the single-field interfaces, so a caller can work through just the interface it needs.
 * Values arrive through one of two loaders, from a field dictionary or from saved data found by
 * key. Later changes go through the setters, which hand the member and the new value to the
 * inherited Set instead of assigning directly. The kFields table links the members to their stored
 * names.
 */
#pragma once
// A map record (schema "SceneData", keys "scene1".."scene4"): whether the
// map is unlocked and at what price, its view template, scenery variant,
// light and textures, and the texts the map page shows. The game writes
// only `isunlcok`.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GDEPropertyInterfaces.h"
#include "game/data/GDEUnlockTypeData.h"
#include "gamedata/DataRecord.h"

// The interfaces have no common base, so a pointer to one cannot be static_cast to another.
// Crossing between them takes a dynamic_cast or a pointer to the record itself. A new field needs
// its interface listed here, a member, both accessors and an entry in kFields.
class GDESceneDataData : public gamedata::DataRecord,
                         public IGDEPropertyIsunlcok,
                         public IGDEPropertyMoney,
                         public IGDEPropertyViewId,
                         public IGDEPropertyItemSkin,
                         public IGDEPropertyLight,
                         public IGDEPropertySceneName,
                         public IGDEPropertyViewImage,
                         public IGDEPropertyRoadTexture,
                         public IGDEPropertyCliffTexture,
                         public IGDEPropertyGroundTexture,
                         public IGDEPropertyTwoTexture,
                         public IGDEPropertyBottomTexture,
                         public IGDEPropertyInfo,
                         public IGDEPropertySceneShowName,
                         public IGDEPropertyUnlockType {
public:
    GDESceneDataData() = default;

    bool isunlcok() const override { return _isunlcok; }
    // Set is told the concrete record class explicitly, since the member reference alone does not
    // reveal it. Code inside the class should also write through this setter, because a plain
    // assignment to the member would bypass Set.
    void set_isunlcok(bool value) override { Set<GDESceneDataData>(_isunlcok, value); }
    // Unlock price in coins.
    int32_t money() const override { return _money; }
    void set_money(int32_t value) override { Set<GDESceneDataData>(_money, value); }
    // Number of the map view template "View/" + viewId.
    int32_t viewId() const override { return _viewId; }
    // A viewId of 2, for example, selects the template "View/2".
    void set_viewId(int32_t value) override { Set<GDESceneDataData>(_viewId, value); }
    // Scenery variant index, 0..3.
    int32_t itemSkin() const override { return _itemSkin; }
    // Callers must keep to the range, as the value is passed on to Set as it is.
    void set_itemSkin(int32_t value) override { Set<GDESceneDataData>(_itemSkin, value); }
    // Intensity of the map's directional light.
    float light() const override { return _light; }
    void set_light(float value) override { Set<GDESceneDataData>(_light, value); }
    // Like the other text getters, this returns a reference to the member itself. It is valid only
    // while the record lives and shows later changes, so copy the string if the old text must be
    // kept.
    const std::string& sceneName() const override { return _sceneName; }
    void set_sceneName(const std::string& value) override {
        Set<GDESceneDataData>(_sceneName, value);
    }
    // Preview sprite name under "Icon/".
    const std::string& viewImage() const override { return _viewImage; }
    void set_viewImage(const std::string& value) override {
        Set<GDESceneDataData>(_viewImage, value);
    }
    const std::string& roadTexture() const override { return _roadTexture; }
    void set_roadTexture(const std::string& value) override {
        Set<GDESceneDataData>(_roadTexture, value);
    }
    const std::string& cliffTexture() const override { return _cliffTexture; }
    void set_cliffTexture(const std::string& value) override {
        Set<GDESceneDataData>(_cliffTexture, value);
    }
    const std::string& groundTexture() const override { return _groundTexture; }
    void set_groundTexture(const std::string& value) override {
        Set<GDESceneDataData>(_groundTexture, value);
    }
    const std::string& twoTexture() const override { return _twoTexture; }
    void set_twoTexture(const std::string& value) override {
        Set<GDESceneDataData>(_twoTexture, value);
    }
    const std::string& bottomTexture() const override { return _bottomTexture; }
    void set_bottomTexture(const std::string& value) override {
        Set<GDESceneDataData>(_bottomTexture, value);
    }
    // Description shown on the map page.
    const std::string& info() const override { return _info; }
    void set_info(const std::string& value) override { Set<GDESceneDataData>(_info, value); }
    // Display name (the map page shows it upper-cased).
    const std::string& sceneShowName() const override { return _sceneShowName; }
    void set_sceneShowName(const std::string& value) override {
        Set<GDESceneDataData>(_sceneShowName, value);
    }
    // The reference is to the record's own shared pointer. Copying that pointer keeps the unlock
    // type alive independently of this record. It is null on a new record until a load or the
    // setter fills it, so test it before use.
    const GDEUnlockTypeRef& unlockType() const override { return _unlockType; }
    void set_unlockType(const GDEUnlockTypeRef& value) override {
        Set<GDESceneDataData>(_unlockType, value);
    }

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

    // Each field once: the name its asset value and saved value go by.
    static const std::vector<gamedata::RecordField<GDESceneDataData>> kFields;

private:
    // With these defaults a record that has not been loaded reads as locked, with price 0, light 0
    // and empty texts.
    bool _isunlcok = false;
    int32_t _money = 0;
    int32_t _viewId = 0;
    int32_t _itemSkin = 0;
    float _light = 0.0f;
    std::string _sceneName;
    std::string _viewImage;
    std::string _roadTexture;
    std::string _cliffTexture;
    std::string _groundTexture;
    std::string _twoTexture;
    std::string _bottomTexture;
    std::string _info;
    std::string _sceneShowName;
    GDEUnlockTypeRef _unlockType;
};
