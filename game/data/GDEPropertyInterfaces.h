#pragma once
// One small interface per record field (lists and the two hp fields
// aside), so generic code can treat every record that has a field alike:
// the unlock panel and the unlock-all offers take any record with
// `isunlcok`, `money` and `unlockType`, vehicle or map. Each interface is
// named IGDEProperty + the field name with its first letter upper-cased.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"

class GDEItemData;
class GDEUnlockTypeData;

// Declares IGDEProperty<Name> with the getter `field()` and the setter
// `set_field(value)`; `Param` is how the value is passed and returned.
#define GDE_PROPERTY_INTERFACE(Name, Param, field) \
    class IGDEProperty##Name {                     \
    public:                                        \
        virtual ~IGDEProperty##Name() = default;   \
        virtual Param field() const = 0;           \
        virtual void set_##field(Param value) = 0; \
    };

using GDEItemRef = std::shared_ptr<GDEItemData>;
using GDEUnlockTypeRef = std::shared_ptr<GDEUnlockTypeData>;

GDE_PROPERTY_INTERFACE(Money, int32_t, money)
GDE_PROPERTY_INTERFACE(Nowlevel, int32_t, nowlevel)
GDE_PROPERTY_INTERFACE(Nowcar, const std::string&, nowcar)
GDE_PROPERTY_INTERFACE(NowScene, const std::string&, nowScene)
GDE_PROPERTY_INTERFACE(Isunlcok, bool, isunlcok)
GDE_PROPERTY_INTERFACE(NowLanLevel, int32_t, nowLanLevel)
GDE_PROPERTY_INTERFACE(NowLevel, int32_t, nowLevel)
GDE_PROPERTY_INTERFACE(UpDateMoney, int32_t, upDateMoney)
GDE_PROPERTY_INTERFACE(Speed, float, speed)
GDE_PROPERTY_INTERFACE(Handl, float, handl)
GDE_PROPERTY_INTERFACE(Gas, float, gas)
GDE_PROPERTY_INTERFACE(SpeedAdd, float, speedAdd)
GDE_PROPERTY_INTERFACE(HandlAdd, float, handlAdd)
GDE_PROPERTY_INTERFACE(Toshow, const std::string&, toshow)
GDE_PROPERTY_INTERFACE(Carname, const std::string&, carname)
GDE_PROPERTY_INTERFACE(UnlockType, const GDEUnlockTypeRef&, unlockType)
GDE_PROPERTY_INTERFACE(Nowpaint, const GDEItemRef&, nowpaint)
GDE_PROPERTY_INTERFACE(Nowwheel, const GDEItemRef&, nowwheel)
GDE_PROPERTY_INTERFACE(Resouce, const std::string&, resouce)
GDE_PROPERTY_INTERFACE(Icon, const std::string&, icon)
GDE_PROPERTY_INTERFACE(Paintcolor, const engine::Color&, paintcolor)
GDE_PROPERTY_INTERFACE(UnlockMoney, int32_t, unlockMoney)
GDE_PROPERTY_INTERFACE(NowStars, int32_t, nowStars)
GDE_PROPERTY_INTERFACE(Exmoney, int32_t, exmoney)
GDE_PROPERTY_INTERFACE(Time, float, Time)
GDE_PROPERTY_INTERFACE(G3st, float, g3st)
GDE_PROPERTY_INTERFACE(G2st, float, g2st)
GDE_PROPERTY_INTERFACE(G1st, float, g1st)
GDE_PROPERTY_INTERFACE(Best, float, best)
GDE_PROPERTY_INTERFACE(ShowName, const std::string&, showName)
GDE_PROPERTY_INTERFACE(Belongscene, const std::string&, belongscene)
GDE_PROPERTY_INTERFACE(ViewId, int32_t, viewId)
GDE_PROPERTY_INTERFACE(ItemSkin, int32_t, itemSkin)
GDE_PROPERTY_INTERFACE(Light, float, light)
GDE_PROPERTY_INTERFACE(SceneName, const std::string&, sceneName)
GDE_PROPERTY_INTERFACE(ViewImage, const std::string&, viewImage)
GDE_PROPERTY_INTERFACE(RoadTexture, const std::string&, roadTexture)
GDE_PROPERTY_INTERFACE(CliffTexture, const std::string&, cliffTexture)
GDE_PROPERTY_INTERFACE(GroundTexture, const std::string&, groundTexture)
GDE_PROPERTY_INTERFACE(TwoTexture, const std::string&, twoTexture)
GDE_PROPERTY_INTERFACE(BottomTexture, const std::string&, bottomTexture)
GDE_PROPERTY_INTERFACE(Info, const std::string&, info)
GDE_PROPERTY_INTERFACE(SceneShowName, const std::string&, sceneShowName)
GDE_PROPERTY_INTERFACE(TypeName, const std::string&, TypeName)

#undef GDE_PROPERTY_INTERFACE
