/*
 * Plain value records, each with a default constructor, a constructor that takes its contents, and
 * a static JsonFields that lists its members. Those constructors take strings and lists by value
 * and move them in, so a record owns its data and does not depend on the caller's variables.
 * PromotEventBodyPromotIDs serves as a building block: a list of them goes with one device id into
 * PromotEventBodyDeviceAndPromotIds.
 */
#pragma once
// The bodies of the statistics requests: which cards, games and broadcasts
// the player saw and clicked, which games were installed from inside the
// game, and the tags of clicked games. Written as JSON strings and lists.

#include <string>
#include <vector>

#include "json/FieldMap.h"

namespace PromotSystem {

// The constructor below takes the card by reference, so this declaration is enough and the header
// need not include the view's header.
class PromotDetailFillItem;

struct PromotEventBodyPromotIDs {
    // Static, so it takes no room in a record and is not among the entries of its field map.
    static constexpr const char* kTypeName = "PromotEventBodyPromotIDs";
    std::string game_id;
    std::vector<std::string> resource_ids;

    PromotEventBodyPromotIDs() = default;
    PromotEventBodyPromotIDs(std::string _game_id, std::vector<std::string> _resource_ids)
        : game_id(std::move(_game_id)), resource_ids(std::move(_resource_ids)) {}
    // The card's game and a copy of the media ids it shows now, so a card
    // refilled before the batch goes cannot report another game's media.
    explicit PromotEventBodyPromotIDs(const PromotDetailFillItem& item);
    static const jsonmap::FieldMap<PromotEventBodyPromotIDs>& JsonFields();
};

// States the device id once for a whole list: two cards give one record with two info entries, in
// the order they were passed.
struct PromotEventBodyDeviceAndPromotIds {
    static constexpr const char* kTypeName = "PromotEventBodyDeviceAndPromotIds";
    std::string device_id;
    std::vector<PromotEventBodyPromotIDs> info;

    PromotEventBodyDeviceAndPromotIds() = default;
    PromotEventBodyDeviceAndPromotIds(std::string _device_id, std::vector<PromotEventBodyPromotIDs> ids)
        : device_id(std::move(_device_id)), info(std::move(ids)) {}
    static const jsonmap::FieldMap<PromotEventBodyDeviceAndPromotIds>& JsonFields();
};

struct PromotEventBodyClientDevice {
    static constexpr const char* kTypeName = "PromotEventBodyClientDevice";
    std::string bundle;
    // Held as text although the constructor takes an int; code that sets the member directly must
    // supply the decimal text itself.
    std::string platform;
    std::string device_id;

    PromotEventBodyClientDevice() = default;
    // The number is converted here: platform 1 is stored as "1", and -1 as "-1".
    PromotEventBodyClientDevice(std::string _bundle, int _platform, std::string _device_id)
        : bundle(std::move(_bundle)), platform(std::to_string(_platform)), device_id(std::move(_device_id)) {}
    static const jsonmap::FieldMap<PromotEventBodyClientDevice>& JsonFields();
};

struct PromotEventBodyGameInstallStart {
    static constexpr const char* kTypeName = "PromotEventBodyGameInstallStart";
    std::string game_id;
    std::string country;
    std::string lang;

    PromotEventBodyGameInstallStart() = default;
    PromotEventBodyGameInstallStart(std::string _game_id, std::string _country, std::string _lang)
        : game_id(std::move(_game_id)), country(std::move(_country)), lang(std::move(_lang)) {}
    static const jsonmap::FieldMap<PromotEventBodyGameInstallStart>& JsonFields();
};

struct PromotEventBodyGameInnerInstallClick {
    static constexpr const char* kTypeName = "PromotEventBodyGameInnerInstallClick";
    std::string game_id;
    std::string promot_account_id;
    std::string promot_game_id;
    std::string promot_broadcast_id;

    PromotEventBodyGameInnerInstallClick() = default;
    // Four parameters of one type, so the compiler cannot notice a swap. The order is game_id,
    // promot_account_id, promot_game_id, promot_broadcast_id.
    PromotEventBodyGameInnerInstallClick(std::string a, std::string b, std::string c, std::string d)
        : game_id(std::move(a)), promot_account_id(std::move(b)), promot_game_id(std::move(c)),
          promot_broadcast_id(std::move(d)) {}
    static const jsonmap::FieldMap<PromotEventBodyGameInnerInstallClick>& JsonFields();
};

// Uses the same keys game_id and promot_broadcast_id as the install click record above, but
// carries no account or promoted game.
struct PromotEventBodyBroadcastDisplayIds {
    static constexpr const char* kTypeName = "PromotEventBodyBroadcastDisplayIds";
    std::string game_id;
    std::string promot_broadcast_id;

    PromotEventBodyBroadcastDisplayIds() = default;
    PromotEventBodyBroadcastDisplayIds(std::string _game_id, std::string _promot_broadcast_id)
        : game_id(std::move(_game_id)), promot_broadcast_id(std::move(_promot_broadcast_id)) {}
    static const jsonmap::FieldMap<PromotEventBodyBroadcastDisplayIds>& JsonFields();
};

struct PromotEventBodyGameFavorite {
    static constexpr const char* kTypeName = "PromotEventBodyGameFavorite";
    std::string game_id;
    // Kept in the order given; an empty list stays empty, and duplicates are not removed here.
    std::vector<std::string> tags;

    PromotEventBodyGameFavorite() = default;
    PromotEventBodyGameFavorite(std::string _game_id, std::vector<std::string> _tags)
        : game_id(std::move(_game_id)), tags(std::move(_tags)) {}
    static const jsonmap::FieldMap<PromotEventBodyGameFavorite>& JsonFields();
};

}  // namespace PromotSystem
