/*
 * Describes the shop's component classes to the type registry by name: each class with its base,
 * the fields and the methods that can be reached through a string. The strings must keep the
 * spelling used elsewhere, as in the Invoke calls of the tile and the bonus window.
 */
#include "game/shop/ShopTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/garage/Garage.h"
#include "game/shop/DailyBonusCtrl.h"
#include "game/shop/DayItem.h"
#include "game/shop/Shop.h"
#include "game/shop/UnlockAllItems_Cars.h"
#include "sdk/analytics/AnalyticsEvent.h"

void RegisterShopTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // The amount, pictures and sound are listed as fields. SetToNoGet is listed too, although its
    // body is empty.
    registry.Register<DayItem, MonoBehaviour>("DayItem")
        .Field("day", &DayItem::day)
        .Field("image", &DayItem::image)
        .Field("money", &DayItem::money)
        .Field("hasImage", &DayItem::hasImage)
        .Field("coins", &DayItem::coins)
        .Field("hideMoney", &DayItem::hideMoney)
        .Field("showAnimator", &DayItem::showAnimator)
        .Field("sound", &DayItem::sound)
        .Field("getCoinsAudio", &DayItem::getCoinsAudio)
        .Field("todayColor", &DayItem::todayColor)
        .Method("ShowAnimate", &DayItem::ShowAnimate)
        .Method("PlayGetCoins", &DayItem::PlayGetCoins)
        .Method("PlaySound", &DayItem::PlaySound)
        .Method("SetToHasGet", &DayItem::SetToHasGet)
        .Method("SetToNoGet", &DayItem::SetToNoGet);
    // ShowWindow and ShowCloseButton are the names Start and FreashData pass to Invoke. Tile and
    // Pay are private helpers and stay out.
    registry.Register<DailyBonusCtrl, MonoBehaviour>("DailyBonusCtrl")
        .Field("list", &DailyBonusCtrl::list)
        .Field("days", &DailyBonusCtrl::days)
        .Field("closeButton", &DailyBonusCtrl::closeButton)
        .Method("ShowWindow", &DailyBonusCtrl::ShowWindow)
        .Method("FreashData", &DailyBonusCtrl::FreashData)
        .Method("ShowCloseButton", &DailyBonusCtrl::ShowCloseButton)
        .Method("Close", &DailyBonusCtrl::Close);
    // The template classes between this one and AnalyticsEvent are not named here, so their panel
    // and message fields are listed with the concrete class. The record list is left out;
    // SetGarage fills it at run time. UnlockAllSuccess is virtual, and its name also goes with the
    // callback the base gives the unlock panel.
    registry.Register<UnlockAllItems_Cars, AnalyticsEvent>("UnlockAllItems_Cars")
        .Field("unlockTypePanel", &UnlockAllItems_Cars::unlockTypePanel)
        .Field("unlockSuccessMessages", &UnlockAllItems_Cars::unlockSuccessMessages)
        .Field("targetGarage", &UnlockAllItems_Cars::targetGarage)
        .Method("UnlockAllSuccess", &UnlockAllItems_Cars::UnlockAllSuccess)
        .Method("PurchaseRewardEvent", &UnlockAllItems_Cars::PurchaseRewardEvent)
        .Method("FreshState", &UnlockAllItems_Cars::FreshState);
    // The page has no instance fields, so only its two actions are listed.
    registry.Register<Shop, MonoBehaviour>("Shop")
        .Method("Back", &Shop::Back)
        .Method("GetVideoRew", &Shop::GetVideoRew);
}
