/*
 * Describes the promotion views to the engine's type registry, so that their listed fields and
 * methods can be reached by name. One function does it all: it registers a view with its base
 * type, then chains that view's fields, struct lists and methods onto the same call. PromotItem
 * carries the fields shared by the banner and the two interstitials, which name it as their base
 * and list only what they add. The registry is the only thing written to; no view is created or
 * opened here.
 */
#include "promotion/views/ViewsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotFullScreenInterstital.h"
#include "promotion/views/PromotInterstital.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "promotion/views/PromotMoregames.h"
#include "promotion/views/PromotOfferWallList.h"

// Each member is given as a name string plus a member pointer. Renaming the C++ member does not
// rename the string, so the two have to be kept in step by hand.
void RegisterPromotionViewsTypes(engine::TypeRegistry& registry) {
    using namespace PromotSystem;
    registry.Register<PromotMoreGamesList, engine::MonoBehaviour>("PromotMoreGamesList")
        .Field("gameTitles", &PromotMoreGamesList::gameTitles)
        .Field("allowEscapeToClose", &PromotMoreGamesList::allowEscapeToClose)
        .Field("destroyToClose", &PromotMoreGamesList::destroyToClose)
        .Field("timeFreezer", &PromotMoreGamesList::timeFreezer)
        .Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay)
        .Field("rootItem", &PromotMoreGamesList::rootItem)
        .Field("forceWaitSplashAdDelay", &PromotMoreGamesList::forceWaitSplashAdDelay)
        .Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
        .Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady)
        .Method("CloseGameList", &PromotMoreGamesList::CloseGameList)
        .Method("DisplayGameList", &PromotMoreGamesList::DisplayGameList);

    using Card = PromotDetailFillItem;
    registry.Register<Card, engine::MonoBehaviour>(Card::kTypeName)
        .Field("isOfferWallRewardItem", &Card::isOfferWallRewardItem)
        .StructList("imageInfos", &Card::imageInfos,
                    [](engine::StructLayout<Card::ImageInfo>& l) {
                        // resourceType is declared in DetailResourceInfo, so a plain address-of
                        // gives a pointer to a member of that base. The cast turns it into a
                        // pointer to a member of ImageInfo, the type this layout describes.
                        l.Field("resourceType", static_cast<PromotResourceType Card::ImageInfo::*>(&Card::DetailResourceInfo::resourceType)).Field("image", &Card::ImageInfo::image);
                    })
        .StructList("videoInfos", &Card::videoInfos,
                    [](engine::StructLayout<Card::VideoInfo>& l) {
                        // Same cast as for the images; a video entry lists the resource type
                        // alone.
                        l.Field("resourceType", static_cast<PromotResourceType Card::VideoInfo::*>(&Card::DetailResourceInfo::resourceType));
                    })
        .Method("SendClickPromotEvent", &Card::SendClickPromotEvent)
        .Method("OpenPromotItem", &Card::OpenPromotItem);

    // These fields are listed once, here, and not again for the three types below that name
    // PromotItem as their base.
    registry.Register<PromotItem, engine::MonoBehaviour>(PromotItem::kTypeName)
        .Field("isOfferWallRewardItem", &PromotItem::isOfferWallRewardItem)
        .Field("itemRoot", &PromotItem::itemRoot)
        .Field("updateTimeInterval", &PromotItem::updateTimeInterval)
        .Field("detailItem", &PromotItem::detailItem)
        .Field("additionDetailItems", &PromotItem::additionDetailItems);
    using Preset = PromotBanner::PromotBannerSizePreset;
    // One layout serves both orientation lists of the banner, so a field added here appears in the
    // landscape and the portrait presets alike.
    auto preset = [](engine::StructLayout<Preset>& l) {
        l.Field("type", &Preset::type).Field("lengthRation", &Preset::lengthRation).Field("heightPreset", &Preset::heightPreset);
    };
    registry.Register<PromotBanner, PromotItem>(PromotBanner::kTypeName)
        .Field("nowType", &PromotBanner::nowType)
        .Field("nowPosition", &PromotBanner::nowPosition)
        .StructList("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset, preset)
        .StructList("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset, preset);
    // Registered without members of its own; a field added to this class later needs a Field call
    // here to be reachable by name.
    registry.Register<PromotInterstital, PromotItem>(PromotInterstital::kTypeName);
    registry.Register<PromotFullScreenInterstital, PromotItem>(PromotFullScreenInterstital::kTypeName);
    registry.Register<PromotMoregames, engine::MonoBehaviour>(PromotMoregames::kTypeName)
        .Field("destroyToClose", &PromotMoregames::destroyToClose)
        .Method("Close", &PromotMoregames::Close);
    // Only per-object settings are listed. The click and reward histories and the reward listeners
    // are class statics and stay out of the registry.
    registry.Register<PromotOfferWallList, engine::MonoBehaviour>(PromotOfferWallList::kTypeName)
        .Field("allowEscapeToClose", &PromotOfferWallList::allowEscapeToClose)
        .Field("destroyToClose", &PromotOfferWallList::destroyToClose)
        .Field("rootItem", &PromotOfferWallList::rootItem);
}
