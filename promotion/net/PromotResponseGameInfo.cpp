#include "promotion/net/PromotResponseGameInfo.h"

#include "engine/device/SystemInfo.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "promotion/net/PromotDebug.h"

namespace PromotSystem {

bool PromotResponseGameInfo::IsNullOrEmpty(const PromotResponseGameInfo* gameInfo) {
    return !gameInfo || gameInfo->game_id.empty();
}

std::string PromotResponseGameInfo::GetRatingValueShowString() const {
    std::string text = engine::text::ToString(rating_value, "f1");
    const std::string& sep = engine::SystemInfo::decimalSeparator();
    if (sep != ".") text = engine::text::Replace(text, ".", sep);
    return "(" + text + ")";
}

std::string PromotResponseGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? std::string() : "(" + rating_count + ")";
}

std::string PromotResponseGameInfo::GetInstallCountShowString() const {
    if (install.empty()) return {};
    size_t dash = install.find('-');
    if (dash == std::string::npos) return "(" + install + ")";
    return "(" + engine::text::Trim(install.substr(0, dash)) + ")";
}

std::string PromotResponseGameInfo::ToString() const {
    return engine::text::Format("id:({0}), name:({1}), url:({2}), interstitial:({3})", game_id, name, url,
                                interstitial);
}

const jsonmap::FieldMap<PromotResponseGameTagInfo>& PromotResponseGameTagInfo::JsonFields() {
    using T = PromotResponseGameTagInfo;
    static const auto map = jsonmap::FieldMap<T>().Field("tag_id", &T::tag_id).Field("name", &T::name);
    return map;
}

std::string PromotResponseGameInfoAndResource::ToString() const {
    return engine::text::Format("{0}, resourceCount:({1}), tagCount:({2})", PromotResponseGameInfo::ToString(),
                                resources.size(), tags.size());
}

PromotResourcePtr PromotResponseGameInfoAndResource::GetResource(PromotResourceType resource_type,
                                                                 bool logTargetTypeError) const {
    return PromotResponseResourceInfo::GetResource(resources, resource_type, logTargetTypeError);
}

void PromotResponseGameInfoAndResource::CheckAndFixNullError() {
    if (name.find("&amp;") != std::string::npos) name = engine::text::Replace(name, "&amp;", "&");
    DropNullEntries(resources, [this](size_t i) {
        PromotDebug::LogError(" CheckAndFixNullError " + name + " Exception null resource at index " +
                              std::to_string(i));
    });
    DropNullEntries(tags, [this](size_t i) {
        PromotDebug::LogError(" CheckAndFixNullError " + name + " Exception null tag at index " + std::to_string(i));
    });
}

void PromotResponseGameInfoAndResource::CheckAndFixNullError(std::vector<PromotGamePtr>& list) {
    DropNullEntries(list, [](size_t i) {
        PromotDebug::LogError("List CheckAndFixNullError  Exception null game at index " + std::to_string(i) +
                              " dropped");
    });
    for (auto& game : list) game->CheckAndFixNullError();
}

std::vector<std::string> PromotResponseGameInfoAndResource::GetTagIds() const {
    std::vector<std::string> ids;
    ids.reserve(tags.size());
    for (const auto& t : tags) ids.push_back(t->tag_id);
    return ids;
}

const jsonmap::FieldMap<PromotResponseGameInfoAndResource>& PromotResponseGameInfoAndResource::JsonFields() {
    using T = PromotResponseGameInfoAndResource;
    static const auto map = jsonmap::FieldMap<T>()
                                .Field<std::string>("name", &T::name)
                                .Field<std::string>("game_id", &T::game_id)
                                .Field<std::string>("gtoken", &T::gtoken)
                                .Field<std::string>("gtoken_desc", &T::gtoken_desc)
                                .Field<std::string>("price", &T::price)
                                .Field<std::string>("url", &T::url)
                                .Field<bool>("interstitial", &T::interstitial)
                                .Field<std::string>("install", &T::install)
                                .Field<float>("rating_value", &T::rating_value)
                                .Field<std::string>("rating_count", &T::rating_count)
                                .Field("resources", &T::resources)
                                .Field("tags", &T::tags);
    return map;
}

}  // namespace PromotSystem
