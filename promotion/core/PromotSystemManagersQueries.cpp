// The hub's answers to views asking for game lists: the promoted list once
// it is known, pages of the other games from an index, lookups by game id
// and the next broadcast to show.

#include <algorithm>
#include <exception>

#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/ServerConnector.h"

namespace PromotSystem {

GetGameInfoRequest::Ptr PromotSystemManagers::GetPromotGameInfos(const engine::Object* item,
                                                                 GetGameInfoRequest::Callback callback) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = engine::Ref<engine::Object>(item);
    request->callback = std::move(callback);
    cacheGetPromotGameInfosCallbacks.push_back(request);
    InvokePromotGameInfosCallback();
    return request;
}

void PromotSystemManagers::InvokePromotGameInfosCallback() {
    if (promotGames.empty()) return;
    // Callbacks may ask again; they queue behind this walk.
    auto waiting = std::move(cacheGetPromotGameInfosCallbacks);
    cacheGetPromotGameInfosCallbacks.clear();
    for (const auto& request : waiting) {
        if (!request->item) continue;
        if (request->callback) {
            request->state = PromotResourceInfoLoaderState::Success;
            auto callback = std::move(request->callback);
            request->callback = nullptr;
            const std::vector<PromotGamePtr> copy = promotGames;
            try {
                callback(&copy);
            } catch (const std::exception& e) {
                PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + e.what());
            } catch (...) {
                PromotDebug::LogError("Invoke PromotGameInfosCallback Error:unknown error");
            }
        }
        if (!request->isDone()) cacheGetPromotGameInfosCallbacks.push_back(request);
    }
}

GetGameInfoRequest::Ptr PromotSystemManagers::GetUnPromotGameInfos(const engine::Object* item,
                                                                   GetGameInfoRequest::Callback callback,
                                                                   int startIndex) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = engine::Ref<engine::Object>(item);
    request->callback = std::move(callback);
    request->targetIndex = startIndex;
    cacheGetUnPromotGameInfosCallbacks.push_back(request);
    InvokeUnPromotGameInfosCallback();
    // With the other games held but no page in flight (a first page that
    // failed, say), ask the current page so the list can still fill.
    const bool firstPageMissing = unPromotGamesPageElementCount <= 0 && promotGamesInfo &&
                                  promotGamesInfo->ExplainedValueFlag();
    if (!ServerConnector::inActioning() && !HasReachUnPromotListEnd() &&
        (firstPageMissing ||
         static_cast<int>(unPromotGames.size()) < unPromotGamesPageElementCount + startIndex))
        RequestUnPromotListFromServer();
    return request;
}

void PromotSystemManagers::InvokeUnPromotGameInfosCallback() {
    if (unPromotGames.empty() && !HasReachUnPromotListEnd()) return;
    auto waiting = std::move(cacheGetUnPromotGameInfosCallbacks);
    cacheGetUnPromotGameInfosCallbacks.clear();
    const int count = static_cast<int>(unPromotGames.size());
    const bool atEnd = HasReachUnPromotListEnd();
    for (const auto& request : waiting) {
        if (!request->item) continue;
        const int index = request->targetIndex;
        const int size = unPromotGamesPageElementCount;
        // At the end a request from beyond the held games gets an empty
        // list and the end mark.
        const bool answerable = index >= 0 && request->callback &&
                                ((size > 0 && (count >= index + size || atEnd)) || (atEnd && index >= count));
        if (answerable) {
            const int take = std::max(0, std::min(size > 0 ? size : 0, count - index));
            request->state = PromotResourceInfoLoaderState::Success;
            auto callback = std::move(request->callback);
            request->callback = nullptr;
            try {
                std::vector<PromotGamePtr> part;
                if (take > 0)
                    part.assign(unPromotGames.begin() + index, unPromotGames.begin() + index + take);
                callback(&part);
                if (atEnd && index + take >= count) callback(nullptr);
            } catch (const std::exception& e) {
                PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + e.what());
            } catch (...) {
                PromotDebug::LogError("Invoke UnPromotGameInfosCallBack Error:unknown error");
            }
        }
        if (!request->isDone()) cacheGetUnPromotGameInfosCallbacks.push_back(request);
    }
}

PromotGamePtr PromotSystemManagers::GetGameInfoFromAllGameList(const std::string& gameId) const {
    return GetGameInfoFromAllGameList(gameId, {&promotGames, &unPromotGames});
}

PromotGamePtr PromotSystemManagers::GetGameInfoFromAllGameList(
    const std::string& gameId, const std::vector<const std::vector<PromotGamePtr>*>& listArray) {
    for (const auto* list : listArray) {
        if (!list) continue;
        int at = FindGameInfoListIndex(*list, gameId);
        if (at >= 0) return (*list)[static_cast<size_t>(at)];
    }
    return nullptr;
}

int PromotSystemManagers::FindGameInfoListIndex(const std::vector<PromotGamePtr>& list, const std::string& gameId) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->game_id == gameId) return static_cast<int>(i);
    }
    return -1;
}

PromotBroadcastPtr PromotSystemManagers::GetPromotBroadcastInfo(const PromotBroadcastPtr& preShowItem,
                                                                const std::vector<PromotBroadcastType>* displayTypes) {
    if (!_promotBroadcasts) {
        PromotDebug::LogError("error: null promotBroadcasts");
        return nullptr;
    }
    tempBroadcastReadyList.clear();
    if (_promotBroadcasts->ExplainedValueFlag()) {
        const std::vector<PromotBroadcastType> every;
        const auto& types = displayTypes ? *displayTypes : every;
        for (const auto& b : _promotBroadcasts->result) {
            if (!b) continue;
            const PromotBroadcastType kind = b->CheckBroadcastType();
            if (!PromotResponseBroadcastInfo::CheckContainInDisplayTypes(types, kind)) continue;
            if (kind != PromotBroadcastType::MediaOnly || IsResourceReady(true, b->imageResourceInfo()) ||
                IsResourceReady(true, b->videoResourceInfo()))
                tempBroadcastReadyList.push_back(b);
        }
    }
    if (tempBroadcastReadyList.empty()) return nullptr;
    if (tempBroadcastReadyList.size() == 1) return tempBroadcastReadyList.front();
    auto it = std::find(tempBroadcastReadyList.begin(), tempBroadcastReadyList.end(), preShowItem);
    if (!preShowItem || it == tempBroadcastReadyList.end()) return tempBroadcastReadyList.front();
    ++it;
    return it == tempBroadcastReadyList.end() ? tempBroadcastReadyList.front() : *it;
}

}  // namespace PromotSystem
