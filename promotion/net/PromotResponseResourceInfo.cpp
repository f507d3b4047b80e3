#include "promotion/net/PromotResponseResourceInfo.h"

#include "engine/text/Format.h"
#include "promotion/net/PromotDebug.h"

namespace PromotSystem {

std::string PromotResponseResourceInfo::GetCacheFileName() const {
    if (name.empty()) return {};
    std::string extension = name;
    if (!resource_id.empty()) {
        size_t dot = name.rfind('.');
        if (dot != std::string::npos) extension = name.substr(dot);
    }
    return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id + extension;
}

std::string PromotResponseResourceInfo::Info() const {
    return engine::text::Format("({0},{1},{2},{3},{4})", name, size, EnumName(resource_type), GetCacheFileName(),
                                url);
}

std::string PromotResponseResourceInfo::ToString() const {
    return engine::text::Format("({0},{1},{2})", resource_id, EnumName(resource_type), url);
}

PromotResourcePtr PromotResponseResourceInfo::GetResource(const std::vector<PromotResourcePtr>& resourcesList,
                                                          PromotResourceType resource_type,
                                                          bool logTargetTypeError) {
    if (resourcesList.empty()) {
        PromotDebug::PrintMessage(" Empty Resource List, Require " + EnumName(resource_type));
        return nullptr;
    }
    for (const auto& r : resourcesList) {
        if (r && r->resource_type == resource_type) return r;
    }
    if (logTargetTypeError) PromotDebug::PrintMessage(" Not Find Target Resource type " + EnumName(resource_type));
    return nullptr;
}

const jsonmap::FieldMap<PromotResponseResourceInfo>& PromotResponseResourceInfo::JsonFields() {
    using T = PromotResponseResourceInfo;
    static const auto map = jsonmap::FieldMap<T>()
                                .Field("resource_id", &T::resource_id)
                                .Field("resource_type", &T::resource_type)
                                .Field("name", &T::name)
                                .Field("size", &T::size)
                                .Field("md5", &T::md5)
                                .Field("url", &T::url);
    return map;
}

void LogNullListEntry(const std::string& typeName, size_t index) {
    PromotDebug::LogError("\n(" + typeName + ")\n -> List CheckAndFixNullError  Exception :\n(null entry at index " +
                          std::to_string(index) + " dropped)");
}

PromotResourcePtr PromotResponseResourceInfoList::GetResource(PromotResourceType resource_type,
                                                              bool logTargetTypeError) const {
    return PromotResponseResourceInfo::GetResource(resources, resource_type, logTargetTypeError);
}

void PromotResponseResourceInfoList::CheckAndFixNullError() {
    DropNullEntries(resources, [this](size_t i) {
        PromotDebug::LogError("\n(" + ToString() + ")\n -> CheckAndFixNullError  Exception :\n(null resource at index " +
                              std::to_string(i) + " dropped)");
    });
}

const jsonmap::FieldMap<PromotResponseResourceInfoList>& PromotResponseResourceInfoList::JsonFields() {
    using T = PromotResponseResourceInfoList;
    static const auto map = jsonmap::FieldMap<T>().Field("resources", &T::resources);
    return map;
}

std::string PromotResponseGameIDResource::ToString() const {
    return "game_id: " + game_id + " " + std::to_string(resources.size());
}

const jsonmap::FieldMap<PromotResponseGameIDResource>& PromotResponseGameIDResource::JsonFields() {
    using T = PromotResponseGameIDResource;
    static const auto map = jsonmap::FieldMap<T>()
                                .Field("game_id", &T::game_id)
                                .Field<std::vector<PromotResourcePtr>>("resources", &T::resources);
    return map;
}

}  // namespace PromotSystem
