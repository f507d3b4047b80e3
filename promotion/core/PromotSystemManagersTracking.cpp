// The hub's click and install tracking: every clicked game (or broadcast)
// is kept in stored records; its first click is reported once, every
// click is reported, and once a clicked game is found installed the
// install is reported once.

#include <algorithm>

#include "engine/text/Format.h"
#include "promotion/cache/PromotPlayerPrefs.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/ServerConnector.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

using Record = InnerInstallOtherRecordData;

namespace {
// Compares pointers, not contents: two records with equal values count as different entries.
bool Holds(const std::vector<Record::Ptr>& queue, const Record::Ptr& record) {
    return std::find(queue.begin(), queue.end(), record) != queue.end();
}
}  // namespace

// An item without game info is ignored. The empty broadcast id marks a click that came from no
// broadcast.
void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(PromotDetailFillItem* item) {
    if (item && item->gameInfo) CheckAddInnerInstallOtherAndClickEvent(*item->gameInfo, "");
}

void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfoAndResource& game,
                                                                  const std::string& broadcast_Id) {
    Record::Ptr old = PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent(game.game_id);
    // An install record is started for a game never clicked before, or renewed when its install
    // was already reported and the game is no longer installed. A record still waiting for its
    // install is left as it is, so repeated clicks don't disturb it.
    const bool allowAdd = !old || (old->hasSendInnerInstallOther && !IsInstalled(game.url));
    PromotDebug::Log(engine::text::Format(
        "CheckAddInnerInstallOtherAndClickEvent: GameID:({0}), oldData:({1}), allowAddCheckInstallFlag:({2})",
        game.game_id, old != nullptr, allowAdd));
    std::string account, promotGameId;
    // A game in the special list is reported with this game's id and no account. Other games carry
    // the account id, and this game's id is added only when the click came through a broadcast.
    if (promotGamesInfo && promotGamesInfo->CheckIfInSpecialGameList(game.game_id)) {
        promotGameId = promotFlag->game_id;
    } else {
        account = promotFlag->account_id;
        if (!broadcast_Id.empty()) promotGameId = promotFlag->game_id;
    }
    if (allowAdd) {
        if (old) {
            // The stored record is refilled in place and the list saved, so the game keeps a
            // single entry.
            old->ResetValues(&game, account, promotGameId, broadcast_Id);
            PromotPlayerPrefs::SaveInnerInstallOtheRecordData();
        } else {
            PromotPlayerPrefs::AddInnerInstallOtherClickEvent(&game, account, promotGameId, broadcast_Id);
        }
    }
    Record::Ptr fc = PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent(game.game_id);
    if (!fc) fc = PromotPlayerPrefs::AddInnerFirstClickEvent(&game, account, promotGameId, broadcast_Id);
    // The first click is queued only while it is unreported and not already waiting. Two quick
    // clicks on a new game thus give one first-click entry but two each-click entries.
    if (fc && !fc->hasSendInnerFirstClick && !Holds(waitForSendFirstClickDatas, fc))
        waitForSendFirstClickDatas.push_back(fc);
    // Every click gets a record of its own, so refilling a stored record later can't change a
    // click that is still waiting to be sent.
    auto each = std::make_shared<Record>();
    each->ResetValues(&game, account, promotGameId, broadcast_Id);
    waitForSendEachClickDatas.push_back(each);
}

void PromotSystemManagers::SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
    // A broadcast that points to a game with an id is tracked as a click on that game, with the
    // broadcast id attached. Otherwise only the broadcast itself is recorded.
    if (broadcastInfo.type_bool() && broadcastInfo.game && !broadcastInfo.game->game_id.empty()) {
        CheckAddInnerInstallOtherAndClickEvent(*broadcastInfo.game, broadcastInfo.id);
        SendFavoriteTagEventToServer(*broadcastInfo.game);
    } else {
        CheckAddBroadcastClickEvent(broadcastInfo.id);
    }
}

void PromotSystemManagers::CheckAddBroadcastClickEvent(const std::string& broadcast_Id) {
    const std::string gid = promotFlag->game_id;
    Record::Ptr bc = PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent(broadcast_Id);
    // A broadcast whose first click is still unreported has its record refilled and saved. Once
    // reported, the record is left alone and only the each-click queue grows.
    const bool renewable = !bc || !bc->hasSendInnerFirstClick;
    PromotDebug::Log(engine::text::Format(
        "CheckAddBroadcastClickkEvent: GameID:({0}), oldData:({1}), allowAddCheckFlag:({2})", gid, bc != nullptr,
        renewable));
    if (renewable) {
        if (bc) {
            bc->ResetValues(nullptr, "", gid, broadcast_Id);
            PromotPlayerPrefs::SaveBroadcastFirstClickRecordData();
        } else {
            bc = PromotPlayerPrefs::AddBroadcastFirstClickEvent(gid, broadcast_Id);
        }
    }
    if (!bc) return;
    // Both queues may hold this same shared record, unlike game clicks, which queue a separate one
    // for the each-click event.
    if (!bc->hasSendInnerFirstClick && !Holds(waitForSendFirstClickDatas, bc)) waitForSendFirstClickDatas.push_back(bc);
    waitForSendEachClickDatas.push_back(bc);
}

void PromotSystemManagers::CheckSendFirstClickAndEachClickEvent() {
    // At most one click request is in flight, and one call starts at most one. First clicks go
    // before each-clicks: with one of each waiting, this call sends the first click and a later
    // call the other.
    if (nowSendFirstClickData || nowSendEachClickData) return;
    if (!waitForSendFirstClickDatas.empty()) {
        Record::Ptr next = waitForSendFirstClickDatas.front();
        waitForSendFirstClickDatas.erase(waitForSendFirstClickDatas.begin());
        SendGameInnerFirstClickEvent(std::move(next));
    } else if (!waitForSendEachClickDatas.empty()) {
        Record::Ptr next = waitForSendEachClickDatas.front();
        waitForSendEachClickDatas.erase(waitForSendEachClickDatas.begin());
        SendGameInnerEachClickEvent(std::move(next));
    }
}

// The record is already off the queue here, and the callbacks capture it so that it lives until
// the reply. nowSendFirstClickData blocks further sends until one of them clears it.
void PromotSystemManagers::SendGameInnerFirstClickEvent(Record::Ptr data) {
    nowSendFirstClickData = data;
    Run(ServerConnector::SendGameInnerFirstClickEvent(
        data->GetSendGameId(), data->promot_account_id, data->promot_game_id, data->promot_broadcast_id,
        [this, data](auto r) {
            // The flag is set only on success and then saved, so after a failure a later click can
            // queue the first click again.
            data->hasSendInnerFirstClick = true;
            PromotDebug::Log("SendGameInnerFirstClickEventSuccess:" + r->ToString() +
                             " -> Data:" + JsonCustom::ToJson(*data));
            // An empty gameId means the record belongs to the broadcast list, so that list is the
            // one to save.
            if (data->gameId.empty())
                PromotPlayerPrefs::SaveBroadcastFirstClickRecordData();
            else
                PromotPlayerPrefs::SaveInnerFirstClickRecordData();
            nowSendFirstClickData = nullptr;
        },
        [this, data](const std::string& t) {
            PromotDebug::LogError("SendGameInnerFirstClickEventFail:" + t);
            nowSendFirstClickData = nullptr;
            // After a failure the same record goes out as an each-click event. Its send sets
            // nowSendEachClickData at once, so CheckSendFirstClickAndEachClickEvent stays blocked
            // until that reply arrives too.
            SendGameInnerEachClickEvent(data);
        }));
}

// Nothing is marked or stored for this event. Success and failure both just free the slot, and a
// failed each-click is not queued again.
void PromotSystemManagers::SendGameInnerEachClickEvent(Record::Ptr data) {
    nowSendEachClickData = data;
    Run(ServerConnector::SendGameInnerEachClickEvent(
        data->GetSendGameId(), data->promot_account_id, data->promot_game_id, data->promot_broadcast_id,
        [this](auto r) {
            PromotDebug::Log("SendGameInnerEachClickEventSuccess:" + r->ToString());
            nowSendEachClickData = nullptr;
        },
        [this](const std::string& t) {
            PromotDebug::LogError("SendGameInnerEachClickEventFail:" + t);
            nowSendEachClickData = nullptr;
        }));
}

void PromotSystemManagers::CheckSendInnerInstallOtherEvent() {
    // The next time stays at -1 when no install is waiting to be reported. It is set to a real
    // time only once a target is found.
    nextSendInnerInstallOtherEventTime = -1;
    Record::Ptr target;
    for (const auto& r : PromotPlayerPrefs::GetInnerInstallOtherRecordData()) {
        // Takes the first stored record that is unreported and whose game is now installed. One
        // call reports one install, so with three waiting it takes three successful rounds.
        if (r && !r->hasSendInnerInstallOther && IsInstalled(r->gameUrl)) {
            target = r;
            break;
        }
    }
    if (!target) return;
    nowSendInstallOtherData = target;
    nextSendInnerInstallOtherEventTime = NowTime() + minSendEventOffsetTime;
    Run(ServerConnector::SendGameInnerInstallOtherEvent(
        target->GetSendGameId(), target->promot_account_id, target->promot_game_id, target->promot_broadcast_id,
        [this](auto r) {
            PromotDebug::PrintMessage("SendInnerInstallOtherEventSuccess:" + r->ToString());
            if (nowSendInstallOtherData) {
                // The mark is set and saved only after the server confirms. After a failure the
                // record stays unreported, and the next call can pick it again.
                nowSendInstallOtherData->hasSendInnerInstallOther = true;
                PromotPlayerPrefs::SaveInnerInstallOtheRecordData();
            } else {
                PromotDebug::PrintMessage(
                    "SendInnerInstallOtherEventSuccess. nowSendInstallOtherData shouldn't been null value");
            }
            nowSendInstallOtherData = nullptr;
        },
        [this](const std::string& t) {
            PromotDebug::LogError("SendInnerInstallOtherEventFail:" + t);
            nowSendInstallOtherData = nullptr;
        }));
}

}  // namespace PromotSystem
