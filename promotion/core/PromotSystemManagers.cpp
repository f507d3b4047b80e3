/*
 * Finds or creates the one live manager, resets it, and runs its work for each frame. Instance
 * settles which component is in charge, and Init clears the state and sends the first requests.
 * Update watches for scene changes, on which installed games are culled, and for reports that have
 * come due. If culling empties the promoted list, Init runs again as a refresh. DropLoaders serves
 * both Init and OnDestroy, so loaders still held elsewhere learn that they were dropped.
 */
#include "promotion/core/PromotSystemManagers.h"

#include "engine/assets/Resources.h"
#include "engine/core/ObjectQueries.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/ServerConnector.h"
#include "promotion/orientation/PromotOrientationManager.h"
#include "promotion/platform/PromotPlatform.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotFullScreenInterstital.h"
#include "promotion/views/PromotInterstital.h"
#include "promotion/views/PromotMoregames.h"

namespace PromotSystem {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

PromotSystemManagers* PromotSystemManagers::Instance() {
    if (PromotSystemManagers* known = _instance.Get()) return known;
    // Makes a manager the known one, whether it was found in a scene or copied from the template.
    auto take = [](PromotSystemManagers* manager) {
        _instance = engine::Ref<PromotSystemManagers>(manager);
        manager->gameObject()->SetName(kTypeName);
        PromotOrientationManager::Instance();
        return manager;
    };
    if (auto* found = engine::FindObjectOfType<PromotSystemManagers>(true)) {
        // Finding a manager also uses up the one template copy, so if this manager is destroyed
        // later, none is made in its place.
        firstInit = false;
        return take(found);
    }
    if (!firstInit) return nullptr;
    // Cleared before the load, so a failed load counts as the one attempt too.
    firstInit = false;
    auto prefab = engine::Resources::Load<engine::GameObject>(kTypeName);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(prefab.Get());
    PromotSystemManagers* manager = go ? go->GetComponent<PromotSystemManagers>() : nullptr;
    if (!manager) {
        PromotDebug::LogError(std::string("the stored template \"") + kTypeName + "\" holds no " + kTypeName);
        // The copy is of no use without the component and would otherwise stay in the scene.
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    // A manager made from the template always announces the running
    // application's own identifier.
    manager->_bundle.clear();
    return take(manager);
}

float PromotSystemManagers::NowTime() { return engine::Time::unscaledTime(); }

std::string PromotSystemManagers::GetCurrentSceneName() {
    return std::string(engine::SceneManager::GetActiveScene().name());
}

// Puts the static state back to its starting values; with firstInit set again, Instance may copy
// the template once more.
void PromotSystemManagers::ResetStatics() {
    _instance = {};
    firstInit = true;
    isBannerWantShowNow = false;
    preBannerShowOptions = PromotBannerShowOptions();
    temp_Cache_randomGamesList.clear();
    tempBroadcastReadyList.clear();
}

void PromotSystemManagers::Awake() {
    PromotDebug::SetDebug(debugFlag);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void PromotSystemManagers::OnDestroy() {
    // A second manager being destroyed must not unset the one in use.
    if (_instance.Get() == this) _instance = {};
    DropLoaders(false);
}

void PromotSystemManagers::SetDebug(bool flag) { PromotDebug::SetDebug(flag); }

bool PromotSystemManagers::inActioning() const { return ServerConnector::inActioning(); }

void PromotSystemManagers::SetCullInstallFlag(bool cullFlag) {
    PromotDebug::PrintMessage(std::string("Change cullInstalledGames from :") + BoolText(_cullInstalledGames) +
                              " -> To " + BoolText(cullFlag));
    _cullInstalledGames = cullFlag;
}

const std::string& PromotSystemManagers::bundle() {
    if (_bundle.empty()) _bundle = engine::Application::identifier();
    return _bundle;
}

PromotPlatformType PromotSystemManagers::platform() {
    // Detected on first use and then kept. Everything but an iPhone player counts as Android, the
    // editor included.
    if (_platform == PromotPlatformType::Unknown)
        _platform = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer
                        ? PromotPlatformType::IOS
                        : PromotPlatformType::Android;
    return _platform;
}

bool PromotSystemManagers::IsInstalled(const PromotResponseGameInfo& gameInfo) { return IsInstalled(gameInfo.url); }

bool PromotSystemManagers::IsInstalled(const std::string& gameUrl) {
    // A share of 0 is passed while simulation is off, whatever simulateInstallPercent holds.
    return PromotPlatform::IsInstalled(platform(), gameUrl, simulateInstallInEditor ? simulateInstallPercent : 0.0f);
}

void PromotSystemManagers::RemoveInstallGameFromList(std::vector<PromotGamePtr>& list, const std::string& gameid) {
    // Removes each entry with this id, duplicates included; null entries stay.
    std::erase_if(list, [&](const PromotGamePtr& g) { return g && g->game_id == gameid; });
}

// Empties the queues and marks the removed loaders as dropped. With keepSuccess, loaders in
// Success stay in their groups and can be used again after a refresh.
void PromotSystemManagers::DropLoaders(bool keepSuccess) {
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    for (auto& group : items) {
        std::erase_if(group.loaders, [&](const LoaderPtr& l) {
            bool drop = !keepSuccess || l->state != PromotResourceInfoLoaderState::Success;
            // Views and workers may still share the loader, so it lives on after the erase; this
            // mark is how a late result is recognised.
            if (drop) l->dropped = true;
            return drop;
        });
    }
    if (!keepSuccess) items.clear();
}

// Resets the manager and starts requesting again. A full start also replaces the switches and the
// broadcasts and drops all loaders; a refresh keeps the switches, the present broadcasts and the
// successful loaders.
void PromotSystemManagers::Init(bool forceClearAll) {
    // Runs first, so no routine of the earlier start is left to write into the state cleared
    // below.
    StopAllCoroutines();
    // The routines that would have finished these reports are stopped, and a set
    // nowSendInstallOtherData would keep Update from sending again.
    nowSendInstallOtherData = nullptr;
    nowSendFirstClickData = nullptr;
    nowSendEachClickData = nullptr;
    if (forceClearAll) ClampCacheResourceCount();
    PromotPlatform::ClearCacheInstalledInfos();
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    requireAutoFreshResourceTypes.clear();
    PromotItem::Destroy(currentPromotBannerItem);
    PromotItem::Destroy(currentPromotInterstital);
    PromotItem::Destroy(currentPromotFullScreenInterstital);
    PromotItem::Destroy(currentPromotMoregames);
    if (forceClearAll) {
        promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
        hasRetryRequestPromotFlag = false;
    }
    hasRetryRequestPromotList = false;
    promotGamesInfo = std::make_shared<PromotResponseBodyOnPromotGames>();
    promotGames.clear();
    promotBannerResourceReadyGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoResourceReadyGames.clear();
    promotInterstitialGames.clear();
    promotFullScreenInterstitialGames.clear();
    promotVideoGames.clear();
    promotGames_Installed.clear();
    promotGames_Addition.clear();
    // Only the games go; the groups and their resource types stay, to be filled again.
    for (auto& group : unSpeicalItemResourceReadyInfoList) group->resourceReadyGames.clear();
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();
    if (forceClearAll) _promotBroadcasts = std::make_shared<PromotResponseBodyGameBroadcasts>();
    DropLoaders(!forceClearAll);
    lockBannerItems.clear();
    isBannerWantShowNow = false;
    preBannerShowOptions = PromotBannerShowOptions(PromotBannerPosition::Top, PromotBannerType::Banner);
    nextSendClickEventTime = 0;
    nextSendDisplayEventTime = 0;
    currentClickEventIds.clear();
    inSendingClickEventIds.clear();
    currentDisplayedEventIds.clear();
    inSendingDisplayedEventIds.clear();
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();
    // The requests come last, because StopAllCoroutines and the clearing above would undo them. A
    // full start asks for the switches alone, while a refresh still has them and goes on to the
    // lists.
    if (forceClearAll) {
        RequestPromotFlagFromServer();
    } else {
        RequestPromotListFromServer();
        RequestPromotBroadcastsFromServer();
    }
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
    // Recorded before any return below, or Update would see a scene change on every frame.
    nowLoadScene = GetCurrentSceneName();
    // Broadcasts are handled even when culling of installed games is switched off.
    CullInstallBroadcastGame();
    if (!_cullInstalledGames) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") +
                                  BoolText(enablePromot()) + " -> promotGames count -> " +
                                  std::to_string(promotGames.size()));
        return;
    }
    // The ids are copied out first, because the removal below erases from promotGames and may free
    // the games.
    std::vector<std::string> ids;
    for (const auto& game : promotGames) {
        if (game && IsInstalled(*game)) ids.push_back(game->game_id);
    }
    // Simulated installs count for one pass only; later calls to IsInstalled pass a share of 0.
    simulateInstallInEditor = false;
    PromotDebug::PrintMessage(engine::text::Format(
        "CheckAndRemoveInstallGames : promotGames.count:({0}), target Remove Count:({1})", promotGames.size(),
        ids.size()));
    // One game can stand in several lists, so each id is taken out of all eight.
    for (const auto& id : ids) {
        RemoveInstallGameFromList(promotGames, id);
        RemoveInstallGameFromList(promotBannerResourceReadyGames, id);
        RemoveInstallGameFromList(promotInterstitialGames, id);
        RemoveInstallGameFromList(promotInterstitialResourceReadyGames, id);
        RemoveInstallGameFromList(promotFullScreenInterstitialGames, id);
        RemoveInstallGameFromList(promotFullScreenInterstitialResourceReadyGames, id);
        RemoveInstallGameFromList(promotVideoGames, id);
        RemoveInstallGameFromList(promotVideoResourceReadyGames, id);
    }
    // Refreshes only when this pass removed the last game: with three games and three ids the list
    // is empty and Init runs, with two ids one game is left and it does not.
    if (!ids.empty() && promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

void PromotSystemManagers::Update() {
    // A manager placed in a scene can run before anyone calls Instance, and makes itself known
    // here.
    if (!_instance.Get()) _instance = engine::Ref<PromotSystemManagers>(this);
    if (nowLoadScene.empty()) {
        nowLoadScene = GetCurrentSceneName();
    } else if (GetCurrentSceneName() != nowLoadScene) {
        CheckAndRemoveInstallGames();
        // A report in flight is not sent a second time.
        if (!nowSendInstallOtherData) CheckSendInnerInstallOtherEvent();
    }
    CheckAutoFreshResourceReadyGameList();
    CheckAutoSendDelayEvents();
    // Zero or a negative time means nothing is scheduled, and a report in flight holds the next
    // one back.
    if (nextSendInnerInstallOtherEventTime > 0 && nextSendInnerInstallOtherEventTime <= NowTime() &&
        !nowSendInstallOtherData)
        CheckSendInnerInstallOtherEvent();
    CheckSendFirstClickAndEachClickEvent();
}

void PromotSystemManagers::OnApplicationFocus(bool hasFocus) {
    // The player may come back from a store page, so the install check runs at once instead of
    // waiting for its time.
    if (hasFocus && !nowSendInstallOtherData) CheckSendInnerInstallOtherEvent();
}

void PromotSystemManagers::Run(engine::Routine routine) {
    // An inactive object cannot run routines, so the routine is dropped without being started and
    // no handler hears of it.
    if (gameObject() && gameObject()->activeInHierarchy()) StartCoroutine(std::move(routine));
}

}  // namespace PromotSystem
