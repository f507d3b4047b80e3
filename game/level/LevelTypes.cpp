/*
 * Enters the level's component classes in the engine's type registry, tying text names to member
 * pointers so that fields and methods can be reached by name. The compiler checks the pointers but
 * not the strings, so renaming a member leaves its old text key in place. Odd spellings are
 * therefore part of the keys, and a key may change only together with whatever uses it. Each class
 * is registered with MonoBehaviour as its base.
 */
#include "game/level/LevelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/level/Camera2d.h"
#include "game/level/CarParkGameRule.h"
#include "game/level/CarParkUICtrl.h"
#include "game/level/CtrlChoose.h"
#include "game/level/Tip.h"
#include "notify/Notification.h"
#include "notify/NotificationNames.h"

// The aliases are local to this function and only shorten the member pointers and notification
// names below.
void RegisterLevelTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    using R = CarParkGameRule;
    namespace n = notify::names;
    // Notification handlers are keyed by the shared constants of notify::names, the other methods
    // by literal text. "ShowOutSideOver" is also passed as text to CancelInvoke when pending fails
    // are cancelled, so both places must change together. The level record and the private run
    // state, such as finished_ and the pending fails, are left out and so have no name here. Most
    // methods take no argument beyond a notification, but GetVideoRew needs a count and
    // SuccessGetAdditionRewoard an object.
    r.Register<R, MonoBehaviour>("CarParkGameRule")
        .Field("followCamera", &R::followCamera)
        .Field("player", &R::player)
        .Field("userCar", &R::userCar)
        .Field("cameraList", &R::cameraList)
        .Field("uiCtrl", &R::uiCtrl)
        .Field("nowCameraIndex", &R::nowCameraIndex)
        .Field("time", &R::time)
        .Field("hp", &R::hp)
        .Field("loadExcelData", &R::loadExcelData)
        .Field("level", &R::level)
        .Field("isWin", &R::isWin)
        .Field("isFail", &R::isFail)
        .Field("isPause", &R::isPause)
        .Field("missionCount", &R::missionCount)
        .Field("finalPoint", &R::finalPoint)
        .Field("EditorLevel", &R::EditorLevel)
        .Field("nowStar", &R::nowStar)
        .Field("nowGoods", &R::nowGoods)
        .Field("totalGood", &R::totalGood)
        .Field("nowcupindex", &R::nowcupindex)
        .Field("carPositions", &R::carPositions)
        .Field("oldPositions", &R::oldPositions)
        .Field("jicount", &R::jicount)
        .Field("shadowcar", &R::shadowcar)
        .Field("rateUsOverButton", &R::rateUsOverButton)
        .Field("bonusReward", &R::bonusReward)
        .Field("bonue", &R::bonue)
        .Field("getnewstart", &R::getnewstart)
        .Method(n::ParkComplete, &R::ParkComplete)
        .Method(n::BusPeopleGoInOver, &R::BusPeopleGoInOver)
        .Method(n::MissionComplete, &R::MissionComplete)
        .Method(n::GameFail, &R::GameFail)
        .Method(n::OutSide, &R::OutSide)
        .Method(n::GoodChange, &R::GoodChange)
        .Method(n::GoodAdd, &R::GoodAdd)
        .Method(n::NiceLand, &R::NiceLand)
        .Method(n::CarGetHurt, &R::CarGetHurt)
        .Method(n::EatStar, &R::EatStar)
        .Method("PlayMusic", &R::PlayMusic)
        .Method("PlayLightSound", &R::PlayLightSound)
        .Method("StartGame", &R::StartGame)
        .Method("ShowOutSideOver", &R::ShowOutSideOver)
        .Method("ShowPause", &R::ShowPause)
        .Method("HidePause", &R::HidePause)
        .Method("OnMenu", &R::OnMenu)
        .Method("OnLevelSelect", &R::OnLevelSelect)
        .Method("OnReset", &R::OnReset)
        .Method("OnNextLevel", &R::OnNextLevel)
        .Method("CameraNextChange", &R::CameraNextChange)
        .Method("SuccessGetAdditionRewoard", &R::SuccessGetAdditionRewoard)
        .Method("GetVideoRew", &R::GetVideoRew)
        .Method("AddLevelId", &R::AddLevelId)
        .Method("ShowFail", &R::ShowFail)
        .Method("ShowWinUI", &R::ShowWinUI)
        .Method("ShowGoodLoseOver", &R::ShowGoodLoseOver);

    using U = CarParkUICtrl;
    // Besides the fields, only methods without arguments are named here. The setters that take a
    // value, such as SetGas, ShowInfo and SetWinInfo, are left out and need a direct C++ call.
    // Start and Update are not listed either, as they override the base class.
    r.Register<U, MonoBehaviour>("CarParkUICtrl")
        .Field("gameRule", &U::gameRule)
        .Field("gameTimeText", &U::gameTimeText)
        .Field("goodText", &U::goodText)
        .Field("needTimeText", &U::needTimeText)
        .Field("infoText", &U::infoText)
        .Field("hpBar", &U::hpBar)
        .Field("gasBar", &U::gasBar)
        .Field("pause", &U::pause)
        .Field("win", &U::win)
        .Field("fail", &U::fail)
        .Field("starBonue", &U::starBonue)
        .Field("timeBonus", &U::timeBonus)
        .Field("totalBonus", &U::totalBonus)
        .Field("starInfo", &U::starInfo)
        .Field("starInfo2", &U::starInfo2)
        .Field("timeInfo", &U::timeInfo)
        .Field("timeInfo2", &U::timeInfo2)
        .Field("blackmask", &U::blackmask)
        .Field("isShowFail", &U::isShowFail)
        .Field("ctrls", &U::ctrls)
        .Field("gameOverResons", &U::gameOverResons)
        .Method("FreashTime", &U::FreashTime)
        .Method("FreashCtrl", &U::FreashCtrl)
        .Method("OpenPause", &U::OpenPause)
        .Method("ClosePause", &U::ClosePause)
        .Method("OpenFail", &U::OpenFail)
        .Method("OpenWin", &U::OpenWin);

    // Choose takes an argument and is private, so the three wrappers are registered in its place,
    // storing 0, 1 and 2. The order of yess must follow these numbers, and so must the HUD's
    // ctrls, because the stored number indexes both lists.
    r.Register<CtrlChoose, MonoBehaviour>("CtrlChoose")
        .Field("yess", &CtrlChoose::yess)
        .Field("nowChoose", &CtrlChoose::nowChoose)
        .Method("Choose1", &CtrlChoose::Choose1)
        .Method("Choose2", &CtrlChoose::Choose2)
        .Method("Choose3", &CtrlChoose::Choose3);
    // Tip and TipTrigrt register one field each and no methods, so nothing on them can be called
    // by name through these entries.
    r.Register<Tip, MonoBehaviour>("Tip").Field("readOver", &Tip::readOver);
    r.Register<TipTrigrt, MonoBehaviour>("TipTrigrt").Field("tip", &TipTrigrt::tip);

    // ShakeCamera is keyed by its notification constant, like the rule's handlers, so the name is
    // spelled in one place for this entry and for code using the same constant.
    r.Register<Camera2d, MonoBehaviour>("Camera2d")
        .Field("target", &Camera2d::target)
        .Field("ccamera", &Camera2d::ccamera)
        .Field("cams", &Camera2d::cams)
        .Field("changeSpeed", &Camera2d::changeSpeed)
        .Field("angleSpeed", &Camera2d::angleSpeed)
        .Field("nowIndex", &Camera2d::nowIndex)
        .Field("autoChange", &Camera2d::autoChange)
        .Field("isInTriiger", &Camera2d::isInTriiger)
        .Method(n::ShakeCamera, &Camera2d::ShakeCamera);
    // The index is the only member exposed by name.
    r.Register<CameraTriggerInfo, MonoBehaviour>("CameraTriggerInfo")
        .Field("index", &CameraTriggerInfo::index);
}
