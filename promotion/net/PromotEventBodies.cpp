/*
 * Builds the field maps that tie the JSON keys of the statistics bodies to their members, and
 * fills one body from a card. Each JsonFields builds its map on the first call and returns the
 * same static object afterwards, so the reference stays valid for later callers. The keys come
 * from the member names through one macro, which is undefined again at the end.
 */
#include "promotion/net/PromotEventBodies.h"

#include "promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

// A card without gameInfo gives an empty game_id, while its resource_ids are still copied.
PromotEventBodyPromotIDs::PromotEventBodyPromotIDs(const PromotDetailFillItem& item)
    : game_id(item.gameInfo ? item.gameInfo->game_id : std::string()), resource_ids(item.resource_ids) {}


// Uses the member name both as key text and as member pointer, so renaming a member also renames
// its key. A new member needs its own entry in the map.
#define PROMOT_FIELD(T, name) Field(#name, &T::name)

const jsonmap::FieldMap<PromotEventBodyPromotIDs>& PromotEventBodyPromotIDs::JsonFields() {
    using T = PromotEventBodyPromotIDs;
    static const auto map = jsonmap::FieldMap<T>().PROMOT_FIELD(T, game_id).PROMOT_FIELD(T, resource_ids);
    return map;
}

const jsonmap::FieldMap<PromotEventBodyDeviceAndPromotIds>& PromotEventBodyDeviceAndPromotIds::JsonFields() {
    using T = PromotEventBodyDeviceAndPromotIds;
    // info holds PromotEventBodyPromotIDs records, which have their own map above; the keys inside
    // the list are changed there, not here.
    static const auto map = jsonmap::FieldMap<T>().PROMOT_FIELD(T, device_id).PROMOT_FIELD(T, info);
    return map;
}

const jsonmap::FieldMap<PromotEventBodyClientDevice>& PromotEventBodyClientDevice::JsonFields() {
    using T = PromotEventBodyClientDevice;
    static const auto map =
        jsonmap::FieldMap<T>().PROMOT_FIELD(T, bundle).PROMOT_FIELD(T, platform).PROMOT_FIELD(T, device_id);
    return map;
}

const jsonmap::FieldMap<PromotEventBodyGameInstallStart>& PromotEventBodyGameInstallStart::JsonFields() {
    using T = PromotEventBodyGameInstallStart;
    static const auto map =
        jsonmap::FieldMap<T>().PROMOT_FIELD(T, game_id).PROMOT_FIELD(T, country).PROMOT_FIELD(T, lang);
    return map;
}

const jsonmap::FieldMap<PromotEventBodyGameInnerInstallClick>& PromotEventBodyGameInnerInstallClick::JsonFields() {
    using T = PromotEventBodyGameInnerInstallClick;
    static const auto map = jsonmap::FieldMap<T>()
                                .PROMOT_FIELD(T, game_id)
                                .PROMOT_FIELD(T, promot_account_id)
                                .PROMOT_FIELD(T, promot_game_id)
                                .PROMOT_FIELD(T, promot_broadcast_id);
    return map;
}

const jsonmap::FieldMap<PromotEventBodyBroadcastDisplayIds>& PromotEventBodyBroadcastDisplayIds::JsonFields() {
    using T = PromotEventBodyBroadcastDisplayIds;
    static const auto map = jsonmap::FieldMap<T>().PROMOT_FIELD(T, game_id).PROMOT_FIELD(T, promot_broadcast_id);
    return map;
}

const jsonmap::FieldMap<PromotEventBodyGameFavorite>& PromotEventBodyGameFavorite::JsonFields() {
    using T = PromotEventBodyGameFavorite;
    static const auto map = jsonmap::FieldMap<T>().PROMOT_FIELD(T, game_id).PROMOT_FIELD(T, tags);
    return map;
}

#undef PROMOT_FIELD

}  // namespace PromotSystem
