/*
 * Fills the request records from typed arguments and supplies the field maps for writing them. The
 * constructors turn platform, page and resource types into text at once, so the maps deal only
 * with strings, lists of strings and nested records. Each JsonFields builds a static map on its
 * first call and returns that same map later. A derived record's map lists the inherited members
 * again, because it is built from an empty FieldMap rather than from the base's map.
 */
#include "promotion/net/PromotRequestBodies.h"

#include "promotion/net/JsonCustom.h"

namespace PromotSystem {

// The enumeration's integer is expected here: 2 for Android_TapTap is stored as "2".
PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string _bundle, int _platform)
    : bundle(std::move(_bundle)), platform(std::to_string(_platform)) {}

const jsonmap::FieldMap<PromotRequestBodyGameKey>& PromotRequestBodyGameKey::JsonFields() {
    // The keys are literals, so a member can be renamed without changing the request, as long as
    // the text stays.
    static const auto map = jsonmap::FieldMap<PromotRequestBodyGameKey>()
                                .Field("bundle", &PromotRequestBodyGameKey::bundle)
                                .Field("platform", &PromotRequestBodyGameKey::platform);
    return map;
}

PromotRequestBodyResourceType::PromotRequestBodyResourceType(
    std::string _bundle, int _platform, const std::vector<PromotResourceType>& _resource_type)
    : PromotRequestBodyGameKey(std::move(_bundle), _platform) {
    // The base constructor has already set bundle and platform; only the type list is left to
    // fill.
    SetResourceTypesJson(resource_type, _resource_type);
}

void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& resource_type,
                                                         const std::vector<PromotResourceType>& _resource_type) {
    // Assignment replaces whatever the list held, so a repeated call does not add up. In this
    // static function resource_type is the parameter, not the member. Icon and BroadcastVideo, for
    // example, go as "0" and "102".
    resource_type = JsonCustom::EnumIntToString(_resource_type);
}

const jsonmap::FieldMap<PromotRequestBodyResourceType>& PromotRequestBodyResourceType::JsonFields() {
    using T = PromotRequestBodyResourceType;
    // bundle and platform belong to the base, so &T::bundle is a pointer to a base member. Naming
    // the value type explicitly lets it convert to a pointer to a member of T, instead of leaving
    // the type to deduction.
    static const auto map = jsonmap::FieldMap<T>()
                                .Field<std::string>("bundle", &T::bundle)
                                .Field<std::string>("platform", &T::platform)
                                .Field("resource_type", &T::resource_type);
    return map;
}

// The base is built before page. The page number is not checked or shifted: 3 becomes "3" and 0
// becomes "0".
PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(
    std::string _bundle, int _platform, int _page, const std::vector<PromotResourceType>& _resource_type)
    : PromotRequestBodyResourceType(std::move(_bundle), _platform, _resource_type),
      page(std::to_string(_page)) {}

const jsonmap::FieldMap<PromotRequestBodyResourceTypeAndPage>& PromotRequestBodyResourceTypeAndPage::JsonFields() {
    using T = PromotRequestBodyResourceTypeAndPage;
    static const auto map = jsonmap::FieldMap<T>()
                                .Field<std::string>("bundle", &T::bundle)
                                .Field<std::string>("platform", &T::platform)
                                .Field<std::vector<std::string>>("resource_type", &T::resource_type)
                                .Field("page", &T::page);
    return map;
}

PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(
    std::string _game_id, const std::vector<PromotResourceType>& types)
    : game_id(std::move(_game_id)), resource_type(JsonCustom::EnumIntToString(types)) {}

// Takes types that are already text and stores them unchanged, without the conversion the other
// overload does.
PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(std::string _game_id,
                                                                         std::vector<std::string> types)
    : game_id(std::move(_game_id)), resource_type(std::move(types)) {}

const jsonmap::FieldMap<PromotRequestBodyGameIDResourceType>& PromotRequestBodyGameIDResourceType::JsonFields() {
    using T = PromotRequestBodyGameIDResourceType;
    static const auto map =
        jsonmap::FieldMap<T>().Field("game_id", &T::game_id).Field("resource_type", &T::resource_type);
    return map;
}

PromotRequestBodyGameResourceList::PromotRequestBodyGameResourceList(
    std::vector<PromotRequestBodyGameIDResourceType> _game_ids)
    : game_ids(std::move(_game_ids)) {}

const jsonmap::FieldMap<PromotRequestBodyGameResourceList>& PromotRequestBodyGameResourceList::JsonFields() {
    using T = PromotRequestBodyGameResourceList;
    // The entries are records with a map of their own, so game_id and resource_type are named in
    // that map.
    static const auto map = jsonmap::FieldMap<T>().Field("game_ids", &T::game_ids);
    return map;
}

PromotRequestBodyGameBroadcast::PromotRequestBodyGameBroadcast(std::string _gameId, std::string _lang)
    : game_id(std::move(_gameId)), lang(std::move(_lang)) {}

const jsonmap::FieldMap<PromotRequestBodyGameBroadcast>& PromotRequestBodyGameBroadcast::JsonFields() {
    using T = PromotRequestBodyGameBroadcast;
    static const auto map = jsonmap::FieldMap<T>().Field("game_id", &T::game_id).Field("lang", &T::lang);
    return map;
}

// The platform becomes decimal text as in PromotRequestBodyGameKey, but under the key id2.
PromotRequestBodyExample::PromotRequestBodyExample(std::string _bundle, int _platform)
    : id1(std::move(_bundle)), id2(std::to_string(_platform)) {}

const jsonmap::FieldMap<PromotRequestBodyExample>& PromotRequestBodyExample::JsonFields() {
    using T = PromotRequestBodyExample;
    static const auto map = jsonmap::FieldMap<T>().Field("id1", &T::id1).Field("id2", &T::id2);
    return map;
}

}  // namespace PromotSystem
