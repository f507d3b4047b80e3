#pragma once
// The client of the promotion server. Each operation builds its request
// record, and returns a routine that signs and posts it over HTTPS, reads
// the reply leniently, checks its code, repairs it, and then calls exactly
// one of the caller's callbacks (or, for a throwing callback, writes an
// error line). Nothing is sent until the caller starts the routine on a
// component of its own; stopping it (or destroying the component) abandons
// the request and sends no callback. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/device/SystemInfo.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "engine/text/Format.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/PromotEventBodies.h"
#include "promotion/net/PromotRequestBodies.h"
#include "promotion/net/PromotResponseBodies.h"
#include "promotion/net/PromotServerSettings.h"

namespace PromotSystem {

class ServerConnector {
public:
    template <class T>
    using SuccessCallback = std::function<void(std::shared_ptr<T>)>;
    using FailCallback = std::function<void(const std::string&)>;

    static constexpr const char* getGamePromotFlagAPI = "/game/promote/enable";
    static constexpr const char* getPromotGameListAPI = "/game/promote/active/list";
    static constexpr const char* getUnPromotGameListAPI = "/game/promote/inactive/list";
    static constexpr const char* getGameResourceListAPI = "/game/resource/list";
    static constexpr const char* getGameBroadcastListApi = "/game/broadcast";
    static constexpr const char* getGetGameAdInfoApi = "/game/adinfo";
    static constexpr const char* sendResourceDisplayedEventApi = "/statistic/resource/show";
    static constexpr const char* sendResourceClickEventApi = "/statistic/resource/click";
    static constexpr const char* sendGameStartEventApi = "/statistic/game/start";
    static constexpr const char* sendGameInstalledEventApi = "/statistic/game/install";
    static constexpr const char* sendGameInnerInstallOtherEventApi = "/statistic/game/innerinstall";
    static constexpr const char* sendGameInnerFirstClickEventApi = "/statistic/game/innerfirstclick";
    static constexpr const char* sendGameInnerEachClickEventApi = "/statistic/game/inneratclick";
    static constexpr const char* sendBroadcastDisplayedEventApi = "/statistic/game/broadcast/show";
    static constexpr const char* sendGameFavoriteTagEventApi = "/statistic/game/favorite";

    static bool ignoreSSLCertificate() { return false; }
    static bool inActioning() { return _inActioning; }

    // --- operations ---------------------------------------------------------
    static engine::Routine RequestGamePromotFlag(std::string bundle, int platform,
                                                 SuccessCallback<PromotResponseBodyPromotFlag> successCallback,
                                                 FailCallback failCallback);
    static engine::Routine RequestPromotGameList(std::string bundle, int platform,
                                                 SuccessCallback<PromotResponseBodyOnPromotGames> successCallback,
                                                 FailCallback failCallback,
                                                 const std::vector<PromotResourceType>& _resource_type);
    static engine::Routine RequestUnPromotGameList(std::string bundle, int platform, int page,
                                                   SuccessCallback<PromotResponseBodyUnPromotGames> successCallback,
                                                   FailCallback failCallback,
                                                   const std::vector<PromotResourceType>& resource_type);
    static engine::Routine RequestGamePromotResources(
        SuccessCallback<PromotResponseBodyPromotResources> successCallback, FailCallback failCallback,
        std::vector<PromotRequestBodyGameIDResourceType> _game_ids);
    static engine::Routine RequestGameBroadcastList(std::string _gameId, std::string _lang,
                                                    SuccessCallback<PromotResponseBodyGameBroadcasts> successCallback,
                                                    FailCallback failCallback);
    using BaseSuccess = SuccessCallback<PromotResponseBodyBaseMessage>;
    static engine::Routine SendDisplayedEvenst(BaseSuccess successCallback, FailCallback failCallback,
                                               std::vector<PromotEventBodyPromotIDs> promotIds);
    static engine::Routine SendClickEvenst(BaseSuccess successCallback, FailCallback failCallback,
                                           std::vector<PromotEventBodyPromotIDs> promotIds);
    static engine::Routine SendGameStartEvent(std::string bundle, int platform, BaseSuccess successCallback,
                                              FailCallback failCallback);
    static engine::Routine SendGameInstalledEvent(std::string game_id, std::string country, std::string lang,
                                                  BaseSuccess successCallback, FailCallback failCallback);
    static engine::Routine SendGameInnerInstallOtherEvent(std::string game_id, std::string promot_account_id,
                                                          std::string promot_game_id, std::string promot_broadcast_id,
                                                          BaseSuccess successCallback, FailCallback failCallback);
    static engine::Routine SendGameInnerFirstClickEvent(std::string game_id, std::string promot_account_id,
                                                        std::string promot_game_id, std::string promot_broadcast_id,
                                                        BaseSuccess successCallback, FailCallback failCallback);
    static engine::Routine SendGameInnerEachClickEvent(std::string game_id, std::string promot_account_id,
                                                       std::string promot_game_id, std::string promot_broadcast_id,
                                                       BaseSuccess successCallback, FailCallback failCallback);
    static engine::Routine SendBroadcastDisplayEvent(std::string game_Id, std::string promot_broadcast_id,
                                                     BaseSuccess successCallback, FailCallback failCallback);
    static engine::Routine SendGameFavoriteTagEventEvent(std::string game_id, std::vector<std::string> tags,
                                                         BaseSuccess successCallback, FailCallback failCallback);

    static engine::Routine SendPromotEvent(std::string api, BaseSuccess successCallback, FailCallback failCallback,
                                           bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);
    static engine::Routine SendPromotEvent(std::string api, std::string bundle, int platform,
                                           BaseSuccess successCallback, FailCallback failCallback,
                                           bool checkActioning);

    // --- the generic core -----------------------------------------------------
    template <class T, class K>
    static engine::Routine ConnectAPI(std::string api, K jsonDataPost, SuccessCallback<T> successCallback,
                                      FailCallback failCallback, bool checkActioning) {
        return Connect<T, K>(std::move(api), std::move(jsonDataPost), std::move(successCallback),
                             std::move(failCallback), checkActioning);
    }

    template <class T, class K>
    static engine::Routine Connect(std::string api, K jsonDataPost, SuccessCallback<T> successCallback,
                                   FailCallback failCallback, bool checkActioning);

    // Writes the body, appends "?timestamp=..&sign=..&appkey=.." to url and
    // returns the body text.
    template <class K>
    static std::string SignConnectUrl(std::string& url, const K& jsonDataPost) {
        std::string body = JsonCustom::ToJson(jsonDataPost);
        AppendSignedQuery(url, body, GetTimeStamp());
        return body;
    }
    static void AppendSignedQuery(std::string& url, std::string_view body, const std::string& timeStamp);
    static std::string GetSign(std::string_view bodyjsonData, std::string_view timeStamp);
    // SHA-1 of the text's characters, spaces removed, sorted by code unit.
    static std::string GetSHA1(std::string_view input);
    // Whole milliseconds since 1970-01-01 UTC, in decimal digits.
    static std::string GetTimeStamp();
    static std::string TimeStampOf(long long microsecondsSinceEpoch);

    static void InvokeAction(const FailCallback& action, const std::string& text) {
        if (action) action(text);
    }
    template <class T>
    static void InvokeAction(const SuccessCallback<T>& action, std::shared_ptr<T> obj) {
        if (action) action(std::move(obj));
    }

private:
    friend void ResetPromotSystemStatics();
    // Clears the in-flight flag however the routine ends: completed,
    // stopped by its owner, or its owner destroyed.
    struct ActioningGuard {
        bool active;
        ~ActioningGuard() {
            if (active) _inActioning = false;
        }
    };
    static std::string QuoteForLog(const std::string& text);

    static inline bool _inActioning = false;
};

template <class T, class K>
engine::Routine ServerConnector::Connect(std::string api, K jsonDataPost, SuccessCallback<T> successCallback,
                                         FailCallback failCallback, bool checkActioning) {
    ActioningGuard guard{checkActioning};
    if (checkActioning) {
        if (_inActioning) {
            try {
                InvokeAction(failCallback, PromotDebug::WaitForLastOneRequest);
            } catch (const std::exception& e) {
                PromotDebug::LogError("Connect " + api + ", Exception:" + e.what());
            } catch (...) {
                PromotDebug::LogError("Connect " + api + ", Exception:unknown error");
            }
        }
        _inActioning = true;
    }
    const PromotServerSettings* settings = PromotServerSettings::Current();
    std::string problem = settings ? settings->Problem() : "promotion server address is not set";
    std::string url = (settings ? settings->address : std::string()) + api;
    std::string body;
    std::string error;
    std::string text;
    bool keptReply = false;
    if (problem.empty()) {
        body = SignConnectUrl(url, jsonDataPost);
        engine::WebRequestSettings ws;
        ws.schemes = engine::kSchemeHttps;
        ws.extraCaFile = settings->caFile;
        ws.connectTimeoutMs = settings->connectTimeoutMs;
        ws.totalTimeoutMs = settings->totalTimeoutMs;
        ws.maxBodyBytes = JsonCustom::kMaxJsonBytes;
        auto request = engine::WebRequest::Post(url, body, ws);
        request->Send();
        co_await request;
        error = request->error();
        text = request->text();
        keptReply = true;
    } else {
        body = JsonCustom::ToJson(jsonDataPost);
        error = problem;
    }
    try {
        if (!error.empty()) {
            if (checkActioning) _inActioning = false;
            InvokeAction(failCallback, "www.Error:" + error + " www.Text " + text);
        } else {
            bool successFlag = false;
            std::shared_ptr<T> record = JsonCustom::ToObject<T>(text, successFlag);
            if (checkActioning) _inActioning = false;
            if (record && successFlag && record->code == "0000") {
                try {
                    record->ExplainValues();
                    InvokeAction(successCallback, record);
                } catch (const std::exception& e) {
                    PromotDebug::LogError("End Connect:" + api + " success callback Error:" + typeid(e).name() +
                                          ": " + e.what());
                } catch (...) {
                    PromotDebug::LogError("End Connect:" + api + " success callback Error:unknown error");
                }
            } else {
                PromotDebug::LogError(engine::text::Format(
                    "Fail Request:\n json:({0}). \nignoreSSLCertificate:({1}). \n error:({2}). \n Text:({3})\n",
                    QuoteForLog(body), ignoreSSLCertificate(), error,
                    keptReply ? QuoteForLog(text) : std::string("download null")));
                InvokeAction(failCallback, " www.Text " + text);
            }
        }
    } catch (const std::exception& e) {
        PromotDebug::LogError("Connect " + api + ", Exception:" + e.what());
    } catch (...) {
        PromotDebug::LogError("Connect " + api + ", Exception:unknown error");
    }
}

}  // namespace PromotSystem
