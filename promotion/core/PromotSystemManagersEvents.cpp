// The hub's statistics: the start and install events, card clicks and
// impressions sent in batches at most once a minute per kind (a failed
// batch goes back into its queue), favourite tags of clicked games and
// broadcast displays.

#include "engine/text/Format.h"
#include "promotion/cache/PromotPlayerPrefs.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/ServerConnector.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotOfferWallList.h"

namespace PromotSystem {

// Reports what happens in the hub to the server through requests handed to Run, whose callbacks
// mostly just log the outcome. Clicks and displays take a longer path: each item is queued, and a
// shared routine moves the whole queue into an in-flight list when the time and the previous batch
// allow. Success empties that list, while failure returns its events to the queue. The install
// event, favourite tags and broadcast displays are sent directly and use the running game's id
// from promotFlag, so the switches must have been received first.
void PromotSystemManagers::SendGameStartEventToServer() {
    PromotDebug::PrintMessage("SendGameStartEventToServer:");
    Run(ServerConnector::SendGameStartEvent(
        bundle(), static_cast<int>(platform()),
        [](auto r) { PromotDebug::PrintMessage("SendGameStartEventSuccess:" + r->ToString()); },
        [](const std::string& t) { PromotDebug::LogError("SendGameStartEventFail:" + t); }));
}

// Needs the country and language, so Init with a zone and language has to come first. The stored
// mark keeps an install from being reported again once the server has accepted it.
void PromotSystemManagers::SendGameInstalledEventToServer() {
    PromotDebug::PrintMessage(engine::text::Format("SendGameInstalledEventToServer. hasSetCountryAndLang({0}). ",
                                                   hasSetCountryAndLang));
    if (!hasSetCountryAndLang) {
        PromotDebug::LogError(
            "Require  Call  SetCountryAndLang Method to set require infos. before call "
            "SendGameInstalledEventToServer");
        return;
    }
    const bool sent = PromotPlayerPrefs::hasSendInstalledEvent();
    PromotDebug::PrintMessage(engine::text::Format("SendGameInstallEventToServer.hasSendInstalledEvent:({0})", sent));
    if (sent) return;
    Run(ServerConnector::SendGameInstalledEvent(
        promotFlag->game_id, country(), lang(),
        [](auto r) {
            // Set only in the success callback: a failed send leaves the mark unset, and a later
            // call tries again.
            PromotPlayerPrefs::set_hasSendInstalledEvent(true);
            PromotDebug::PrintMessage("SendGameInstalledEventSuccess:" + r->ToString());
        },
        [](const std::string& t) { PromotDebug::LogError("SendGameInstalledEventFail:" + t); }));
}

// An item without resource ids is logged and dropped, so it never reaches a batch. A missing
// gameInfo only leaves the logged name empty.
void PromotSystemManagers::AddPromotEvents(EventIds& currentEventIds, PromotDetailFillItem* item) {
    if (!item) return;
    const std::string name = item->gameInfo ? item->gameInfo->name : std::string();
    if (item->resource_ids.empty()) {
        PromotDebug::LogError(name + " -> Null Promot Event Resource Ids of " + name + ", ");
        return;
    }
    currentEventIds.emplace_back(*item);
}

// The click is queued before the send check, so it can go out with this very batch. The favourite
// tags are skipped when the item has no gameInfo.
void PromotSystemManagers::AddClickEvent(PromotDetailFillItem* item) {
    if (!item) return;
    AddPromotEvents(currentClickEventIds, item);
    CheckSendClickEventToServer();
    CheckAddInnerInstallOtherAndClickEvent(item);
    if (item->gameInfo) SendFavoriteTagEventToServer(*item->gameInfo);
    PromotOfferWallList::AddOfferWallItem(item);
}

// With checkSendCondition false the display is only queued and waits for a later check to send it.
void PromotSystemManagers::AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition) {
    AddPromotEvents(currentDisplayedEventIds, item);
    if (checkSendCondition) CheckSendDisplayedEventToServer();
}

void PromotSystemManagers::CheckSendClickEventToServer() {
    CheckSendPromotEventsToServer(nextSendClickEventTime, currentClickEventIds, inSendingClickEventIds, true);
}

void PromotSystemManagers::CheckSendDisplayedEventToServer() {
    CheckSendPromotEventsToServer(nextSendDisplayEventTime, currentDisplayedEventIds, inSendingDisplayedEventIds,
                                  false);
}

void PromotSystemManagers::CheckSendPromotEventsToServer(float& nextSendTime, EventIds& currentEventIds,
                                                         EventIds& inSendingEventIds, bool click) {
    // A non-empty in-flight list doubles as the busy mark, which allows one batch per kind at a
    // time.
    if (currentEventIds.empty() || !inSendingEventIds.empty()) return;
    if (nextSendTime > NowTime()) return;
    // Set before the outcome is known, so a failed batch waits out the interval as well. With an
    // offset of 60, a send at 100 blocks the next until 160.
    nextSendTime = NowTime() + minSendEventOffsetTime;
    inSendingEventIds = std::move(currentEventIds);
    // A moved-from container has no guaranteed content, so it is emptied explicitly before new
    // events are added.
    currentEventIds.clear();
    const char* okName = click ? "SendClickEventSuccess" : "SendDisplayedEventSuccess";
    const char* failName = click ? "SendClickEventFail" : "SendDisplayedEventFail";
    // The callbacks may run after this call has returned, so they hold pointers to the manager's
    // own lists, which must outlive the request.
    EventIds* queue = &currentEventIds;
    EventIds* inSending = &inSendingEventIds;
    auto ok = [inSending, okName](auto r) {
        inSending->clear();
        PromotDebug::Log(std::string(okName) + ":" + r->ToString());
    };
    auto fail = [queue, inSending, failName](const std::string& t) {
        // Returned events go behind those queued meanwhile: if A and B fail while C was added, the
        // queue becomes C, A, B.
        queue->insert(queue->end(), std::make_move_iterator(inSending->begin()),
                      std::make_move_iterator(inSending->end()));
        inSending->clear();
        PromotDebug::LogError(std::string(failName) + ":" + t);
    };
    if (click)
        Run(ServerConnector::SendClickEvenst(ok, fail, inSendingEventIds));
    else
        Run(ServerConnector::SendDisplayedEvenst(ok, fail, inSendingEventIds));
}

// Picks up events left waiting when no new one triggers a check. It acts one full offset after
// sending became possible: with an offset of 60 and a next send time of 160, it sends once the
// time is past 220.
void PromotSystemManagers::CheckAutoSendDelayEvents() {
    checkAutoSendTime = NowTime() - minSendEventOffsetTime;
    if (checkAutoSendTime > nextSendClickEventTime) CheckSendClickEventToServer();
    if (checkAutoSendTime > nextSendDisplayEventTime) CheckSendDisplayedEventToServer();
}

// The tags come from the clicked game, but they are reported under the id of the running game.
void PromotSystemManagers::SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& gameInfo) {
    if (gameInfo.tags.empty()) {
        PromotDebug::Log(engine::text::Format("SendFavoriteTagEventToServer:, GameID:({0}) didn't contain any tags ",
                                              gameInfo.game_id));
        return;
    }
    PromotDebug::PrintMessage(
        engine::text::Format("SendFavoriteTagEventToServer:, runging GameID:({0})", promotFlag->game_id));
    Run(ServerConnector::SendGameFavoriteTagEventEvent(
        promotFlag->game_id, gameInfo.GetTagIds(),
        [](auto r) { PromotDebug::PrintMessage("SendFavoriteTagEventSuccess:" + r->ToString()); },
        [](const std::string& t) { PromotDebug::LogError("SendFavoriteTagEventFail:" + t); }));
}

void PromotSystemManagers::SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
    Run(ServerConnector::SendBroadcastDisplayEvent(
        promotFlag->game_id, broadcastInfo.id,
        [](auto r) { PromotDebug::Log("SendBroadcastDisplayEventSuccess:" + r->ToString()); },
        [](const std::string& t) { PromotDebug::LogError("SendBroadcastDisplayEventEventFail:" + t); }));
}

}  // namespace PromotSystem
