/*
 * Holds the request records, which differ in what they select by. Three form an inheritance chain
 * that starts from bundle and platform and adds resource types, then a page; the others stand
 * alone and mostly work by game id. The records have no virtual functions: kTypeName and
 * JsonFields are static and hidden again by each derived record, so the compile-time type decides
 * which fields are listed.
 */
#pragma once
// The request records the promotion server client sends, written as JSON by
// JsonCustom with these member names. Every value travels as a string (or a
// list of strings or records): platform, page and resource types go as
// decimal texts.

#include <memory>
#include <string>
#include <vector>

#include "json/FieldMap.h"
#include "promotion/net/PromotEnumerations.h"

namespace PromotSystem {

// Identifies a game by bundle and platform together, and serves as base for the records that ask
// for more.
struct PromotRequestBodyGameKey {
    static constexpr const char* kTypeName = "PromotRequestBodyGameKey";
    std::string bundle;
    std::string platform;

    PromotRequestBodyGameKey() = default;
    PromotRequestBodyGameKey(std::string _bundle, int _platform);
    static const jsonmap::FieldMap<PromotRequestBodyGameKey>& JsonFields();
};

// Seen as a PromotRequestBodyGameKey, this record would offer only the base map, without
// resource_type.
struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    static constexpr const char* kTypeName = "PromotRequestBodyResourceType";
    std::vector<std::string> resource_type;

    PromotRequestBodyResourceType() = default;
    PromotRequestBodyResourceType(std::string _bundle, int _platform,
                                  const std::vector<PromotResourceType>& _resource_type);
    // Static and free of record state: it writes into the list it is given, so it can fill the
    // list of another record as well.
    static void SetResourceTypesJson(std::vector<std::string>& resource_type,
                                     const std::vector<PromotResourceType>& _resource_type);
    static const jsonmap::FieldMap<PromotRequestBodyResourceType>& JsonFields();
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    static constexpr const char* kTypeName = "PromotRequestBodyResourceTypeAndPage";
    // Text made from the int passed to the constructor; a default-constructed record leaves it
    // empty, not "0".
    std::string page;

    PromotRequestBodyResourceTypeAndPage() = default;
    PromotRequestBodyResourceTypeAndPage(std::string _bundle, int _platform, int _page,
                                         const std::vector<PromotResourceType>& _resource_type);
    static const jsonmap::FieldMap<PromotRequestBodyResourceTypeAndPage>& JsonFields();
};

// Asks for resource types of one game by its id, and is also the entry type of
// PromotRequestBodyGameResourceList.
struct PromotRequestBodyGameIDResourceType {
    static constexpr const char* kTypeName = "PromotRequestBodyGameIDResourceType";
    std::string game_id;
    std::vector<std::string> resource_type;

    PromotRequestBodyGameIDResourceType() = default;
    PromotRequestBodyGameIDResourceType(std::string _game_id, const std::vector<PromotResourceType>& types);
    // A bare {} as second argument would fit both overloads and not compile; name the vector type
    // when passing an empty list.
    PromotRequestBodyGameIDResourceType(std::string _game_id, std::vector<std::string> types);
    static const jsonmap::FieldMap<PromotRequestBodyGameIDResourceType>& JsonFields();
};

// Lets one request cover several games, each entry with its own type list, so two games may ask
// for different types.
struct PromotRequestBodyGameResourceList {
    static constexpr const char* kTypeName = "PromotRequestBodyGameResourceList";
    std::vector<PromotRequestBodyGameIDResourceType> game_ids;

    PromotRequestBodyGameResourceList() = default;
    // Explicit, so a vector of entries does not silently turn into a request.
    explicit PromotRequestBodyGameResourceList(std::vector<PromotRequestBodyGameIDResourceType> _game_ids);
    static const jsonmap::FieldMap<PromotRequestBodyGameResourceList>& JsonFields();
};

struct PromotRequestBodyGameBroadcast {
    static constexpr const char* kTypeName = "PromotRequestBodyGameBroadcast";
    std::string game_id;
    // Passed on as given; no default language is filled in here.
    std::string lang;

    PromotRequestBodyGameBroadcast() = default;
    PromotRequestBodyGameBroadcast(std::string _gameId, std::string _lang);
    static const jsonmap::FieldMap<PromotRequestBodyGameBroadcast>& JsonFields();
};

// A sample record; nothing sends it.
struct PromotRequestBodyExample {
    static constexpr const char* kTypeName = "PromotRequestBodyExample";
    std::string id1;
    std::string id2;

    PromotRequestBodyExample() = default;
    PromotRequestBodyExample(std::string _bundle, int _platform);
    static const jsonmap::FieldMap<PromotRequestBodyExample>& JsonFields();
};

}  // namespace PromotSystem
