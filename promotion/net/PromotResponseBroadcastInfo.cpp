#include "promotion/net/PromotResponseBroadcastInfo.h"

#include "promotion/net/JsonCustom.h"

namespace PromotSystem {

bool PromotResponseBroadcastInfo::type_bool() const { return JsonCustom::StringForceToBool(type, false); }

const PromotResourcePtr& PromotResponseBroadcastInfo::CheckResourceInfo(PromotResourcePtr& field,
                                                                        const std::string& url, bool isVideo) {
    if ((!field || field->url.empty()) && !url.empty()) field = GetResourceInfoFormUrl(url, isVideo);
    return field;
}

PromotResourcePtr PromotResponseBroadcastInfo::GetResourceInfoFormUrl(const std::string& url, bool isVideo) {
    auto info = std::make_shared<PromotResponseResourceInfo>();
    info->url = url;
    info->resource_type = isVideo ? PromotResourceType::BroadcastVideo : PromotResourceType::BroadcastImage;
    // The query, when there is one, comes after the last "/".
    std::string path = url.substr(0, url.find('?'));
    size_t slash = path.rfind('/');
    info->name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = info->name.rfind('.');
    info->resource_id = dot == std::string::npos ? info->name : info->name.substr(0, dot);
    return info;
}

PromotBroadcastType PromotResponseBroadcastInfo::CheckBroadcastType() {
    if (_cacheBroadcastType != PromotBroadcastType::None) return _cacheBroadcastType;
    bool hasText = !content.empty();
    bool hasMedia = !image.empty() || !video.empty();
    _cacheBroadcastType = hasText && hasMedia ? PromotBroadcastType::TextAndMedia
                          : hasText           ? PromotBroadcastType::TextOnly
                          : hasMedia          ? PromotBroadcastType::MediaOnly
                                              : PromotBroadcastType::None;
    return _cacheBroadcastType;
}

bool PromotResponseBroadcastInfo::CheckContainInDisplayTypes(const std::vector<PromotBroadcastType>& displayTypes,
                                                             PromotBroadcastType broadcastType) {
    if (displayTypes.empty() || displayTypes.front() == PromotBroadcastType::None) return true;
    for (PromotBroadcastType t : displayTypes) {
        if (t == PromotBroadcastType::None || t == broadcastType) return true;
    }
    return false;
}

const jsonmap::FieldMap<PromotResponseBroadcastInfo>& PromotResponseBroadcastInfo::JsonFields() {
    using T = PromotResponseBroadcastInfo;
    static const auto map = jsonmap::FieldMap<T>()
                                .Field("id", &T::id)
                                .Field("content", &T::content)
                                .Field("image", &T::image)
                                .Field("video", &T::video)
                                .Field("link", &T::link)
                                .Field("sort", &T::sort)
                                .Field("type", &T::type)
                                .Field("game", &T::game);
    return map;
}

}  // namespace PromotSystem
