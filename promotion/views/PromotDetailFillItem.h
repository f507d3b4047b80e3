#pragma once
// The game card: shows one promoted game and keeps the ids of the media it
// shows, which go with every click and impression it reports to the hub.
// Its media views bind the hub's shared loaders and follow them each
// frame; an impression waits for the card's next frame and is reported
// once.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "promotion/core/PromotResourceInfoLoader.h"
#include "promotion/net/PromotEnumerations.h"
#include "promotion/net/PromotResponseGameInfo.h"

namespace PromotSystem {

class PromotDetailFillItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PromotDetailFillItem";

    struct DetailResourceInfo {
        PromotResourceType resourceType = PromotResourceType::Icon;
        PromotResourceInfoLoader::Ptr infoLoader;
        bool CheckInfo();
    };
    struct ImageInfo : DetailResourceInfo {
        static constexpr const char* kTypeName = "ImageInfo";
        engine::Ref<engine::Image> image;
        bool CheckInfo();
    };
    struct VideoInfo : DetailResourceInfo {
        static constexpr const char* kTypeName = "VideoInfo";
        std::string preVideo;
        std::string nowVideo;
        std::function<void(const std::string&)> stateChangeEvent;
        bool hasInited = false;
        bool CheckInfo();
    };

    bool isOfferWallRewardItem = false;
    std::function<void()> waitForSendDisplayAction;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    std::vector<std::string> resource_ids;
    PromotGamePtr gameInfo;

    engine::RectTransform* rectTransform();

    void FillInfo(const PromotGamePtr& info);
    void ReFillInfo() { FillInfo(gameInfo); }
    void ClearInfo();
    void SendDisplayedPromotEvent(bool checkSendCondition);
    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
    void SendClickPromotEvent();
    void OpenPromotItem();

    void Update() override;

private:
    void CheckDetailInfos();

    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace PromotSystem
