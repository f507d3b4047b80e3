#pragma once
// A map record (schema "SceneData", keys "scene1".."scene4"): whether the
// map is unlocked and at what price, its view template, scenery variant,
// light and textures, and the texts the map page shows. The game writes
// only `isunlcok`.

#include <cstdint>
#include <string>

#include "game/data/GDEPropertyInterfaces.h"
#include "game/data/GDEUnlockTypeData.h"
#include "gamedata/DataRecord.h"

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
    void set_isunlcok(bool value) override { SetValue(_isunlcok, value, "isunlcok"); }
    // Unlock price in coins.
    int32_t money() const override { return _money; }
    void set_money(int32_t value) override { SetValue(_money, value, "money"); }
    // Number of the map view template "View/" + viewId.
    int32_t viewId() const override { return _viewId; }
    void set_viewId(int32_t value) override { SetValue(_viewId, value, "viewId"); }
    // Scenery variant index, 0..3.
    int32_t itemSkin() const override { return _itemSkin; }
    void set_itemSkin(int32_t value) override { SetValue(_itemSkin, value, "itemSkin"); }
    // Intensity of the map's directional light.
    float light() const override { return _light; }
    void set_light(float value) override { SetValue(_light, value, "light"); }
    const std::string& sceneName() const override { return _sceneName; }
    void set_sceneName(const std::string& value) override {
        SetValue(_sceneName, value, "sceneName");
    }
    // Preview sprite name under "Icon/".
    const std::string& viewImage() const override { return _viewImage; }
    void set_viewImage(const std::string& value) override {
        SetValue(_viewImage, value, "viewImage");
    }
    const std::string& roadTexture() const override { return _roadTexture; }
    void set_roadTexture(const std::string& value) override {
        SetValue(_roadTexture, value, "roadTexture");
    }
    const std::string& cliffTexture() const override { return _cliffTexture; }
    void set_cliffTexture(const std::string& value) override {
        SetValue(_cliffTexture, value, "cliffTexture");
    }
    const std::string& groundTexture() const override { return _groundTexture; }
    void set_groundTexture(const std::string& value) override {
        SetValue(_groundTexture, value, "groundTexture");
    }
    const std::string& twoTexture() const override { return _twoTexture; }
    void set_twoTexture(const std::string& value) override {
        SetValue(_twoTexture, value, "twoTexture");
    }
    const std::string& bottomTexture() const override { return _bottomTexture; }
    void set_bottomTexture(const std::string& value) override {
        SetValue(_bottomTexture, value, "bottomTexture");
    }
    // Description shown on the map page.
    const std::string& info() const override { return _info; }
    void set_info(const std::string& value) override { SetValue(_info, value, "info"); }
    // Display name (the map page shows it upper-cased).
    const std::string& sceneShowName() const override { return _sceneShowName; }
    void set_sceneShowName(const std::string& value) override {
        SetValue(_sceneShowName, value, "sceneShowName");
    }
    const GDEUnlockTypeRef& unlockType() const override { return _unlockType; }
    void set_unlockType(const GDEUnlockTypeRef& value) override {
        SetReference(_unlockType, value, "unlockType");
    }

    void LoadFromDict(const std::string& dataKey, const gamedata::FieldDictionary& dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;

private:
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
