/*
 * Gives static members of several game classes their storage and starting values, and restores
 * them through one function handed to engine::WorldStatics during static initialisation. A new
 * static needs both its definition and a matching reset, or its value carries over from one world
 * to the next.
 */
#include "game/GameStatics.h"

#include "engine/core/WorldStatics.h"
#include "game/data/GDEDataExtensions.h"
#include "game/camera/OrthoCameraSetter.h"
#include "game/decor/ColorDoor.h"
#include "game/flow/ChangeScene.h"
#include "game/flow/Loading.h"
#include "game/map/MiniMap.h"
#include "game/menus/SoundSetting.h"
#include "game/shell/Main.h"
#include "game/theme/ItemSkin.h"
#include "game/theme/SceneChanger.h"
#include "game/vehicle/VehicleController.h"

// Defined here, beside their reset, so the reset is linked into every
// program that uses one of them.
SoundSetting::SharedState SoundSetting::shared_;
engine::Ref<Main> Main::mainSington;
bool GDEDataExtensions::initDataFlag = true;
int VehicleController::index = 0;
bool Pai::show = true;
int32_t SceneChanger::index = 0;
engine::Ref<ItemSkin> ItemSkin::loadSkinItem;
engine::Ref<MiniMap> MiniMap::single;
engine::Vector3 VehicleController::wheelPosition;
engine::Quaternion VehicleController::wheelRotation;
engine::Vector2 OrthoCameraSetter::screenSize_;

void GameStatics::Reset() {
    SoundSetting::shared_ = {};
    Main::mainSington = {};
    GDEDataExtensions::initDataFlag = true;
    VehicleController::index = 0;
    Pai::show = true;
    MiniMap::single = {};
    VehicleController::wheelPosition = {};
    VehicleController::wheelRotation = {};
    SceneChanger::index = 0;
    ItemSkin::loadSkinItem = {};
    // These three classes clear their own statics; screenSize_, though defined above, has no
    // assignment in this function.
    ChangeScene::ResetStatics();
    Loading::ResetStatics();
    OrthoCameraSetter::ResetStatics();
}

namespace {
// The variable exists only so that its initialiser makes the registration call; nothing reads it.
[[maybe_unused]] const bool kRegistered = engine::WorldStatics::Register(&GameStatics::Reset);
}
