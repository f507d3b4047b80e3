#include "promotion/net/ServerConnector.h"

#include <algorithm>
#include <chrono>

#include "engine/crypto/Digest.h"
#include "engine/text/CodePoints.h"

namespace PromotSystem {

namespace {

std::string DeviceId() { return engine::SystemInfo::deviceUniqueIdentifier(); }

// UTF-16 code units of UTF-8 text; malformed bytes count as U+FFFD.
std::vector<uint16_t> Utf16Units(std::string_view s) {
    std::vector<uint16_t> units;
    units.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xFFFD;
        int extra = c < 0x80 ? 0 : c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
        ++i;
        if (extra == 0) {
            cp = c;
        } else if (extra > 0) {
            uint32_t v = c & (0x3F >> extra);
            int k = 0;
            for (; k < extra && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k)
                v = (v << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
            if (k == extra) cp = v;
        }
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp));
        }
    }
    return units;
}

}  // namespace

engine::Routine ServerConnector::RequestGamePromotFlag(std::string bundle, int platform,
                                                       SuccessCallback<PromotResponseBodyPromotFlag> ok,
                                                       FailCallback fail) {
    return ConnectAPI<PromotResponseBodyPromotFlag>(getGamePromotFlagAPI,
                                                    PromotRequestBodyGameKey(std::move(bundle), platform),
                                                    std::move(ok), std::move(fail), true);
}

engine::Routine ServerConnector::RequestPromotGameList(std::string bundle, int platform,
                                                       SuccessCallback<PromotResponseBodyOnPromotGames> ok,
                                                       FailCallback fail,
                                                       const std::vector<PromotResourceType>& types) {
    return ConnectAPI<PromotResponseBodyOnPromotGames>(
        getPromotGameListAPI, PromotRequestBodyResourceType(std::move(bundle), platform, types), std::move(ok),
        std::move(fail), false);
}

engine::Routine ServerConnector::RequestUnPromotGameList(std::string bundle, int platform, int page,
                                                         SuccessCallback<PromotResponseBodyUnPromotGames> ok,
                                                         FailCallback fail,
                                                         const std::vector<PromotResourceType>& types) {
    return ConnectAPI<PromotResponseBodyUnPromotGames>(
        getUnPromotGameListAPI, PromotRequestBodyResourceTypeAndPage(std::move(bundle), platform, page, types),
        std::move(ok), std::move(fail), true);
}

engine::Routine ServerConnector::RequestGamePromotResources(SuccessCallback<PromotResponseBodyPromotResources> ok,
                                                            FailCallback fail,
                                                            std::vector<PromotRequestBodyGameIDResourceType> ids) {
    return ConnectAPI<PromotResponseBodyPromotResources>(
        getGameResourceListAPI, PromotRequestBodyGameResourceList(std::move(ids)), std::move(ok), std::move(fail),
        false);
}

engine::Routine ServerConnector::RequestGameBroadcastList(std::string gameId, std::string lang,
                                                          SuccessCallback<PromotResponseBodyGameBroadcasts> ok,
                                                          FailCallback fail) {
    return ConnectAPI<PromotResponseBodyGameBroadcasts>(
        getGameBroadcastListApi, PromotRequestBodyGameBroadcast(std::move(gameId), std::move(lang)), std::move(ok),
        std::move(fail), false);
}

engine::Routine ServerConnector::SendDisplayedEvenst(BaseSuccess ok, FailCallback fail,
                                                     std::vector<PromotEventBodyPromotIDs> ids) {
    return SendPromotEvent(sendResourceDisplayedEventApi, std::move(ok), std::move(fail), false, std::move(ids));
}

engine::Routine ServerConnector::SendClickEvenst(BaseSuccess ok, FailCallback fail,
                                                 std::vector<PromotEventBodyPromotIDs> ids) {
    return SendPromotEvent(sendResourceClickEventApi, std::move(ok), std::move(fail), false, std::move(ids));
}

engine::Routine ServerConnector::SendGameStartEvent(std::string bundle, int platform, BaseSuccess ok,
                                                    FailCallback fail) {
    return SendPromotEvent(sendGameStartEventApi, std::move(bundle), platform, std::move(ok), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameInstalledEvent(std::string game_id, std::string country, std::string lang,
                                                        BaseSuccess ok, FailCallback fail) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(
        sendGameInstalledEventApi,
        PromotEventBodyGameInstallStart(std::move(game_id), std::move(country), std::move(lang)), std::move(ok),
        std::move(fail), false);
}

#define PROMOT_INNER_EVENT(Name, Api)                                                                             \
    engine::Routine ServerConnector::Name(std::string game_id, std::string account, std::string game,            \
                                          std::string broadcast, BaseSuccess ok, FailCallback fail) {           \
        return ConnectAPI<PromotResponseBodyBaseMessage>(                                                       \
            Api,                                                                                                \
            PromotEventBodyGameInnerInstallClick(std::move(game_id), std::move(account), std::move(game),       \
                                                 std::move(broadcast)),                                         \
            std::move(ok), std::move(fail), false);                                                             \
    }
PROMOT_INNER_EVENT(SendGameInnerInstallOtherEvent, sendGameInnerInstallOtherEventApi)
PROMOT_INNER_EVENT(SendGameInnerFirstClickEvent, sendGameInnerFirstClickEventApi)
PROMOT_INNER_EVENT(SendGameInnerEachClickEvent, sendGameInnerEachClickEventApi)
#undef PROMOT_INNER_EVENT

engine::Routine ServerConnector::SendBroadcastDisplayEvent(std::string game_Id, std::string broadcast_id,
                                                           BaseSuccess ok, FailCallback fail) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(
        sendBroadcastDisplayedEventApi,
        PromotEventBodyBroadcastDisplayIds(std::move(game_Id), std::move(broadcast_id)), std::move(ok),
        std::move(fail), false);
}

engine::Routine ServerConnector::SendGameFavoriteTagEventEvent(std::string game_id, std::vector<std::string> tags,
                                                               BaseSuccess ok, FailCallback fail) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(sendGameFavoriteTagEventApi,
                                                     PromotEventBodyGameFavorite(std::move(game_id), std::move(tags)),
                                                     std::move(ok), std::move(fail), false);
}

engine::Routine ServerConnector::SendPromotEvent(std::string api, BaseSuccess ok, FailCallback fail,
                                                 bool checkActioning, std::vector<PromotEventBodyPromotIDs> ids) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(std::move(api),
                                                     PromotEventBodyDeviceAndPromotIds(DeviceId(), std::move(ids)),
                                                     std::move(ok), std::move(fail), checkActioning);
}

engine::Routine ServerConnector::SendPromotEvent(std::string api, std::string bundle, int platform, BaseSuccess ok,
                                                 FailCallback fail, bool checkActioning) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(std::move(api),
                                                     PromotEventBodyClientDevice(std::move(bundle), platform, DeviceId()),
                                                     std::move(ok), std::move(fail), checkActioning);
}

void ServerConnector::AppendSignedQuery(std::string& url, std::string_view body, const std::string& timeStamp) {
    const PromotServerSettings* settings = PromotServerSettings::Current();
    const std::string appKey = settings ? settings->appKey : std::string();
    url += "?timestamp=" + timeStamp + "&sign=" + GetSign(body, timeStamp) + "&appkey=" + appKey;
}

std::string ServerConnector::GetSign(std::string_view bodyjsonData, std::string_view timeStamp) {
    const PromotServerSettings* settings = PromotServerSettings::Current();
    std::string joined(bodyjsonData);
    joined += timeStamp;
    if (settings) {
        joined += settings->appSecretId;
        joined += settings->appKey;
    }
    return GetSHA1(joined);
}

std::string ServerConnector::GetSHA1(std::string_view input) {
    std::string sorted;
    bool ascii = std::all_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        // A counting sort: the text is ASCII, so 128 buckets order it in
        // one pass.
        size_t counts[128] = {};
        for (char c : input) ++counts[static_cast<unsigned char>(c)];
        counts[static_cast<unsigned char>(' ')] = 0;
        sorted.reserve(input.size());
        for (size_t c = 0; c < 128; ++c) sorted.append(counts[c], static_cast<char>(c));
    } else {
        std::vector<uint16_t> units = Utf16Units(input);
        std::erase(units, uint16_t{' '});
        std::sort(units.begin(), units.end());
        for (size_t i = 0; i < units.size(); ++i) {
            uint16_t u = units[i];
            if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                engine::text::AppendUtf8(sorted, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
                ++i;
            } else if (u >= 0xD800 && u <= 0xDFFF) {
                engine::text::AppendUtf8(sorted, 0xFFFD);
            } else {
                engine::text::AppendUtf8(sorted, u);
            }
        }
    }
    auto digest = engine::Digest::Sha1Hex(sorted);
    if (!digest) {
        PromotDebug::LogError("SHA1 Error:the digest library failed");
        return {};
    }
    return *digest;
}

std::string ServerConnector::GetTimeStamp() {
    using namespace std::chrono;
    return TimeStampOf(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

std::string ServerConnector::TimeStampOf(long long microsecondsSinceEpoch) {
    // Cut, never round: 1.9 ms is 1.
    return std::to_string(microsecondsSinceEpoch / 1000);
}

std::string ServerConnector::QuoteForLog(const std::string& text) {
    if (text.size() <= JsonCustom::kMaxLoggedJson) return text;
    return text.substr(0, JsonCustom::kMaxLoggedJson) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace PromotSystem
