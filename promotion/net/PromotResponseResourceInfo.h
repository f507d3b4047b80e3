#pragma once
// One media item of a promoted game or broadcast (icon, house-ad picture,
// short video) as the server describes it, the name it is cached under, and
// the lists of such items that game records and resource replies carry.

#include <memory>
#include <string>
#include <vector>

#include "json/FieldMap.h"
#include "promotion/net/PromotEnumerations.h"

namespace PromotSystem {

struct PromotResponseResourceInfo;
using PromotResourcePtr = std::shared_ptr<PromotResponseResourceInfo>;

struct PromotResponseResourceInfo {
    static constexpr const char* kTypeName = "PromotResponseResourceInfo";
    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;
    std::string size;
    std::string md5;
    std::string url;

    // Anything with a resource list answers by type.
    class InterfaceResourceInfo {
    public:
        virtual ~InterfaceResourceInfo() = default;
        virtual PromotResourcePtr GetResource(PromotResourceType resource_type, bool logTargetTypeError) const = 0;
    };

    // type number + "_" + id + extension ("4_77.mp4"); "" for an empty name.
    std::string GetCacheFileName() const;
    std::string Info() const;
    std::string ToString() const;

    static PromotResourcePtr GetResource(const std::vector<PromotResourcePtr>& resourcesList,
                                         PromotResourceType resource_type, bool logTargetTypeError);
    static const jsonmap::FieldMap<PromotResponseResourceInfo>& JsonFields();
};

struct PromotResponseResourceInfoList : PromotResponseResourceInfo::InterfaceResourceInfo {
    static constexpr const char* kTypeName = "PromotResponseResourceInfoList";
    std::vector<PromotResourcePtr> resources;

    virtual std::string ToString() const { return kTypeName; }
    PromotResourcePtr GetResource(PromotResourceType resource_type, bool logTargetTypeError) const override;
    // Drops null entries with an error line; the rest stays.
    virtual void CheckAndFixNullError();

    // Drops null records from the list (an error line each) and repairs
    // every other one; the walk always goes to the end.
    template <class T>
    static void CheckAndFixNullError(std::vector<std::shared_ptr<T>>& list);

    static const jsonmap::FieldMap<PromotResponseResourceInfoList>& JsonFields();
};

struct PromotResponseGameIDResource : PromotResponseResourceInfoList {
    static constexpr const char* kTypeName = "PromotResponseGameIDResource";
    std::string game_id;

    std::string ToString() const override;
    static const jsonmap::FieldMap<PromotResponseGameIDResource>& JsonFields();
};

// Removes null entries, writing `line(index)` for each; keeps order.
template <class T, class Line>
void DropNullEntries(std::vector<std::shared_ptr<T>>& list, Line line) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            line(i);
            continue;
        }
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.resize(kept);
}

void LogNullListEntry(const std::string& typeName, size_t index);

template <class T>
void PromotResponseResourceInfoList::CheckAndFixNullError(std::vector<std::shared_ptr<T>>& list) {
    DropNullEntries(list, [](size_t i) { LogNullListEntry(T::kTypeName, i); });
    for (auto& entry : list) entry->CheckAndFixNullError();
}

}  // namespace PromotSystem
