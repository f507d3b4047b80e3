#pragma once
// One promoted game as the server describes it: names, store link, price,
// rating, install count, offer-wall reward, and (in the full record every
// view reads) its media and tags. Shared by the manager's lists and the
// views, so held through PromotGamePtr.

#include <memory>
#include <string>
#include <vector>

#include "json/FieldMap.h"
#include "promotion/net/PromotResponseResourceInfo.h"

namespace PromotSystem {

struct PromotResponseGameInfo {
    static constexpr const char* kTypeName = "PromotResponseGameInfo";
    std::string name;
    std::string game_id;
    std::string gtoken;
    std::string gtoken_desc;
    std::string price;
    std::string url;
    bool interstitial = false;
    std::string install;
    float rating_value = 0;
    std::string rating_count;

    virtual ~PromotResponseGameInfo() = default;
    static bool IsNullOrEmpty(const PromotResponseGameInfo* gameInfo);
    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }
    virtual std::string ToString() const;
};

struct PromotResponseGameTagInfo {
    static constexpr const char* kTypeName = "PromotResponseGameTagInfo";
    std::string tag_id;
    std::string name;
    static const jsonmap::FieldMap<PromotResponseGameTagInfo>& JsonFields();
};

struct PromotResponseGameInfoAndResource : PromotResponseGameInfo,
                                           PromotResponseResourceInfo::InterfaceResourceInfo {
    static constexpr const char* kTypeName = "PromotResponseGameInfoAndResource";
    std::vector<PromotResourcePtr> resources;
    std::vector<std::shared_ptr<PromotResponseGameTagInfo>> tags;

    std::string ToString() const override;
    PromotResourcePtr GetResource(PromotResourceType resource_type, bool logTargetTypeError) const override;
    // "&amp;" in the name becomes "&"; null media and tags are dropped.
    void CheckAndFixNullError();
    // Drops null games (an error line each, the walk goes on) and repairs
    // the others.
    static void CheckAndFixNullError(std::vector<std::shared_ptr<PromotResponseGameInfoAndResource>>& list);
    std::vector<std::string> GetTagIds() const;

    static const jsonmap::FieldMap<PromotResponseGameInfoAndResource>& JsonFields();
};

using PromotGamePtr = std::shared_ptr<PromotResponseGameInfoAndResource>;

}  // namespace PromotSystem
