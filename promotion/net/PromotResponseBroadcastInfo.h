#pragma once
// One broadcast: an announcement with text and optional picture or video,
// a link, its place in the order, and maybe the game it promotes. The
// media records are made from the picture and video links on first need.

#include <memory>
#include <string>
#include <vector>

#include "json/FieldMap.h"
#include "promotion/net/PromotResponseGameInfo.h"

namespace PromotSystem {

struct PromotResponseBroadcastInfo {
    static constexpr const char* kTypeName = "PromotResponseBroadcastInfo";
    std::string id;
    std::string content;
    std::string image;
    std::string video;
    std::string link;
    int sort = 0;
    std::string type;
    PromotGamePtr game;

    bool type_bool() const;
    const PromotResourcePtr& imageResourceInfo() { return CheckResourceInfo(_imageResourceInfo, image, false); }
    const PromotResourcePtr& videoResourceInfo() { return CheckResourceInfo(_videoResourceInfo, video, true); }
    PromotBroadcastType CheckBroadcastType();

    static const PromotResourcePtr& CheckResourceInfo(PromotResourcePtr& field, const std::string& url, bool isVideo);
    // Name: the text after the last "/" up to the first "?"; id: the name
    // without its extension.
    static PromotResourcePtr GetResourceInfoFormUrl(const std::string& url, bool isVideo);
    static bool CheckContainInDisplayTypes(const std::vector<PromotBroadcastType>& displayTypes,
                                           PromotBroadcastType broadcastType);

    static const jsonmap::FieldMap<PromotResponseBroadcastInfo>& JsonFields();

private:
    PromotResourcePtr _imageResourceInfo;
    PromotResourcePtr _videoResourceInfo;
    PromotBroadcastType _cacheBroadcastType = PromotBroadcastType::None;
};

using PromotBroadcastPtr = std::shared_ptr<PromotResponseBroadcastInfo>;

}  // namespace PromotSystem
