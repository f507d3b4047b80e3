/*
 * Binds one game to a card's image and video views and reports its impressions and clicks through
 * the hub. FillInfo gives each view a loader from the hub; CheckDetailInfos, run at once and again
 * in each Update, copies the loaders' results to the views. Update then sends the display event
 * left by SendDisplayedPromotEvent, if there is one.
 */
#include "promotion/views/PromotDetailFillItem.h"

#include <exception>

#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/platform/PromotPlatform.h"

namespace PromotSystem {

using State = PromotResourceInfoLoaderState;

bool PromotDetailFillItem::DetailResourceInfo::CheckInfo() {
    if (!infoLoader) return false;
    // A failed loader is handed to the hub for another try, on each check that still finds it
    // failed.
    if (infoLoader->state == State::Failed) {
        if (PromotSystemManagers* hub = PromotSystemManagers::Instance()) hub->StartReLoadFailResourceDatas(infoLoader);
        return false;
    }
    return infoLoader->state == State::Success;
}

bool PromotDetailFillItem::ImageInfo::CheckInfo() {
    engine::Image* view = image.Get();
    if (!view || !infoLoader) return false;
    if (infoLoader->state == State::Failed) {
        DetailResourceInfo::CheckInfo();
        return false;
    }
    engine::Sprite* sprite = infoLoader->GetSprite();
    // Setting only a changed sprite avoids needless work each frame; true comes back just on the
    // check that puts a new, non-null sprite in place.
    if (view->sprite() == sprite) return false;
    view->SetSprite(sprite);
    return sprite != nullptr;
}

bool PromotDetailFillItem::VideoInfo::CheckInfo() {
    const bool ready = DetailResourceInfo::CheckInfo();
    nowVideo = ready ? infoLoader->GetFilePath() : std::string();
    // hasInited lets the first check through even when both paths are empty, so the handler also
    // learns that there is no video. preVideo is stored before the call, so a handler that throws
    // isn't called again for the same path.
    if (nowVideo != preVideo || !hasInited) {
        hasInited = true;
        preVideo = nowVideo;
        if (stateChangeEvent) {
            try {
                stateChangeEvent(nowVideo);
            } catch (const std::exception& e) {
                PromotDebug::LogError("Invoke VideoStateChageEvent :" + nowVideo + " -> exception :" + e.what());
            }
        }
    }
    return ready;
}

engine::RectTransform* PromotDetailFillItem::rectTransform() {
    if (!_rectTransform) {
        if (auto* rect = engine::RectTransform::Of(transform())) _rectTransform = engine::Ref<engine::RectTransform>(rect);
    }
    return _rectTransform.Get();
}

void PromotDetailFillItem::FillInfo(const PromotGamePtr& info) {
    gameInfo = info;
    if (!info || (info->game_id.empty() && info->name.empty())) {
        PromotDebug::LogError("Null Game Info");
        return;
    }
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    auto bind = [&](DetailResourceInfo& view) {
        PromotResourcePtr resource = info->GetResource(view.resourceType, false);
        // Without a hub or a resource of this type the view is unbound, so it stops following the
        // previous game's loader.
        view.infoLoader = hub && resource ? hub->GetResourceLoader(true, resource) : nullptr;
    };
    for (auto& view : imageInfos) bind(view);
    for (auto& view : videoInfos) bind(view);
    // A card with a video reports it and its icons, not the pictures the
    // video stands in for.
    resource_ids.clear();
    bool hasVideo = false;
    auto add = [&](const DetailResourceInfo& view) {
        if (!view.infoLoader || !view.infoLoader->resourceInfo) return;
        const PromotResponseResourceInfo& r = *view.infoLoader->resourceInfo;
        if (!hasVideo) {
            resource_ids.push_back(r.resource_id);
            hasVideo = r.resource_type == PromotResourceType::ShortVideo;
        } else if (r.resource_type == PromotResourceType::Icon || r.resource_type == PromotResourceType::ShortVideo) {
            resource_ids.push_back(r.resource_id);
        }
    };
    // Videos go first because add drops pictures only once it has met a short video: video v, icon
    // i and picture p give the ids v, i.
    for (const auto& view : videoInfos) add(view);
    for (const auto& view : imageInfos) add(view);
    CheckDetailInfos();
}

void PromotDetailFillItem::ClearInfo() {
    gameInfo = nullptr;
    for (auto& view : imageInfos) view.infoLoader = nullptr;
    for (auto& view : videoInfos) view.infoLoader = nullptr;
    // Checking without loaders passes an empty path to the video handlers that last had a file.
    CheckDetailInfos();
}

void PromotDetailFillItem::CheckDetailInfos() {
    for (auto& view : imageInfos) view.CheckInfo();
    for (auto& view : videoInfos) view.CheckInfo();
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    engine::Ref<PromotDetailFillItem> self(this);
    // A second call before the next Update replaces the first, leaving one event to send.
    waitForSendDisplayAction = [self, checkSendCondition] {
        PromotSystemManagers* hub = PromotSystemManagers::Instance();
        if (hub && self) hub->AddDisplayedEvent(self.Get(), checkSendCondition);
    };
}

void PromotDetailFillItem::SendClickPromotEvent() {
    if (PromotSystemManagers* hub = PromotSystemManagers::Instance()) hub->AddClickEvent(this);
}

void PromotDetailFillItem::OpenPromotItem() {
    if (gameInfo) PromotPlatform::OpenMarketPage(gameInfo->url);
}

void PromotDetailFillItem::Update() {
    CheckDetailInfos();
    if (waitForSendDisplayAction) {
        auto action = std::move(waitForSendDisplayAction);
        // Emptied before the call, so an action that queues another keeps it for the next frame.
        waitForSendDisplayAction = nullptr;
        action();
    }
}

}  // namespace PromotSystem
