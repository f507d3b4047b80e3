/*
 * Ties the library's state to one component whose Update drives the timed work. Games, loaders and
 * records are shared pointers, so one game can stand in several lists at once and has to be
 * removed from each. Ready lists hold the part of a game list whose media can be shown. State that
 * must outlive a single component, such as the known instance and the wanted banner options, is
 * static and is put back by ResetStatics.
 */
#pragma once
// The hub of the promotion library: one component, kept across scene
// loads, that holds the server's switches, the promoted and other games,
// the broadcasts, the media loaders with their download queue, the ready
// lists the views pick games from, the statistics queues and the click and
// install tracking. Every request and download is a routine of this
// component, so its Init (which stops them all) abandons everything in
// flight and no reply of an earlier start is ever applied.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "promotion/core/GetGameInfoRequest.h"
#include "promotion/core/InnerInstallOtherRecordData.h"
#include "promotion/core/PromotBannerShowOptions.h"
#include "promotion/core/PromotResourceInfoLoader.h"
#include "promotion/net/PromotEventBodies.h"
#include "promotion/net/PromotEnumerations.h"
#include "promotion/net/PromotResponseBodies.h"

namespace PromotSystem {

// Used here only through pointers and refs, so the view headers stay out of this one; code that
// touches a view's members includes them itself, as the source file does.
class PromotBanner;
class PromotDetailFillItem;
class PromotFullScreenInterstital;
class PromotInterstital;
class PromotMoregames;

// Most members are public because the views work on them directly and the type registry binds the
// settings by member pointer.
class PromotSystemManagers : public engine::MonoBehaviour {
public:
    // One name with three uses: the registered type, the stored template's path and the name given
    // to the live object. Changing it means changing the stored files too.
    static constexpr const char* kTypeName = "PromotSystemManagers";
    using LoaderPtr = PromotResourceInfoLoader::Ptr;
    using ResourceTypes = std::vector<PromotResourceType>;
    // Bodies above this size are checked and written on a worker.
    static constexpr size_t kWorkerBodyBytes = 256u << 10;

    // Starting value of both _country and _lang, so neither is empty before it is set.
    static constexpr const char* unknownCountryOrLang = "Unknown";

    // The live instance: the one known, else the first in the loaded
    // scenes, else (first need only) a copy of the stored template
    // "PromotSystemManagers", kept across scene loads. None all run when
    // the template cannot be used.
    static PromotSystemManagers* Instance();
    // Unscaled time, so it keeps running while the game is paused through its time scale. The send
    // times below are compared with it.
    static float NowTime();
    static std::string GetCurrentSceneName();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // --- settings and state ------------------------------------------------
    const std::string& bundle();
    // An empty value is not kept as such: the next read of bundle() fills in the application's
    // identifier.
    void set_bundle(std::string value) { _bundle = std::move(value); }
    PromotPlatformType platform();
    // Setting Unknown makes the next platform() call detect the platform again.
    void set_platform(PromotPlatformType value) { _platform = value; }
    // Also false when there is no flag object, so callers need no null test of their own.
    bool enablePromot() const { return promotFlag && promotFlag->enable_promote_other; }
    bool cullInstalledGames() const { return _cullInstalledGames; }
    void SetCullInstallFlag(bool cullFlag);
    bool cullEmptyOfferWallReward() const { return _cullEmptyOfferWallReward; }
    // Init(true) puts a new object here, so a copy of the pointer kept across a full start still
    // shows the old broadcasts.
    const std::shared_ptr<PromotResponseBodyGameBroadcasts>& promotBroadcasts() const { return _promotBroadcasts; }

    // Empty until the first Update or install check; after that, a difference from the active
    // scene's name is what marks a scene change.
    std::string nowLoadScene;
    // Awake hands this to PromotDebug. SetDebug changes PromotDebug directly and leaves the field
    // as it was.
    bool debugFlag = false;
    // Public only so that the registry can bind it; SetCullInstallFlag changes it and logs the
    // change.
    bool _cullInstalledGames = true;
    bool _cullEmptyOfferWallReward = true;
    // Turned off by the first install check that gets as far as testing promoted games.
    bool simulateInstallInEditor = false;
    // Has an effect only while simulateInstallInEditor is set.
    float simulateInstallPercent = 0.25f;
    int failReconnectDelay = 10;
    float autoFreshResourceTypeTimeInterval = 10;
    // Init sets this back to the full interval, so the first refresh after a start waits the whole
    // time.
    float autoFreshResourceTypeTimeLeft = 10;
    ResourceTypes requireAutoFreshResourceTypes;
    // Init destroys the four current views, on a refresh as well as on a full start.
    engine::Ref<PromotBanner> currentPromotBannerItem;
    engine::Ref<PromotInterstital> currentPromotInterstital;
    engine::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    engine::Ref<PromotMoregames> currentPromotMoregames;
    // Replaced on a full start only. A refresh leaves it, so promotion stays switched on while the
    // lists are fetched again.
    std::shared_ptr<PromotResponseBodyPromotFlag> promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
    // Cleared by a full start only, unlike hasRetryRequestPromotList, which a refresh clears too.
    bool hasRetryRequestPromotFlag = false;
    ResourceTypes promotListResourceTypes;
    ResourceTypes promotListReplaceRequireResourceTypes;
    bool hasRetryRequestPromotList = false;
    std::shared_ptr<PromotResponseBodyOnPromotGames> promotGamesInfo = std::make_shared<PromotResponseBodyOnPromotGames>();
    // The main promoted list. When an install check empties it, the manager refreshes itself.
    std::vector<PromotGamePtr> promotGames;
    // Ready games for sets of resource types that have no list of their own. Init empties the
    // games in each group but keeps the groups, so pointers to them stay good.
    std::vector<std::shared_ptr<PromotResourceReadyInfo>> unSpeicalItemResourceReadyInfoList;
    // The defaults in this class hold unless the stored scene or template sets the field.
    ResourceTypes promotBannerResourceTypes{PromotResourceType::Icon};
    std::vector<PromotGamePtr> promotBannerResourceReadyGames;
    ResourceTypes promotInterstitialResourceTypes;
    std::vector<PromotGamePtr> promotInterstitialGames, promotInterstitialResourceReadyGames;
    ResourceTypes promotFullScreenInterstitialResourceTypes;
    std::vector<PromotGamePtr> promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames;
    ResourceTypes promotVideoResourceTypes;
    std::vector<PromotGamePtr> promotVideoGames, promotVideoResourceReadyGames;
    std::vector<PromotGamePtr> promotGames_Installed;
    std::vector<PromotGamePtr> promotGames_Addition;
    // Next page to ask for, starting at 1; -1 marks the end of the list, as
    // HasReachUnPromotListEnd tests.
    int unPromotGamesCurrentPage = 1;
    int unPromotGamesPageElementCount = -1;
    std::vector<PromotGamePtr> unPromotGames;
    ResourceTypes unPromotResourceTypes{PromotResourceType::Icon};
    std::shared_ptr<PromotResponseBodyGameBroadcasts> _promotBroadcasts =
        std::make_shared<PromotResponseBodyGameBroadcasts>();
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;
    int maxResourceLoading = 5;
    // This list, the waiting list and the expired list share their loaders with items. DropLoaders
    // empties all three whichever kind of start is running.
    std::vector<LoaderPtr> inRequestingInfoLoaderList;
    std::vector<LoaderPtr> waitingInfoLoaderList;
    // Loaders grouped by resource type. Adding a group can move the others, so a reference to one
    // group's loaders must not be held across the addition.
    std::vector<PromotResourceInfoLoaderArray> items;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    int maxExpiresResourceUrlCount = 0;
    std::vector<LoaderPtr> expiresUrlInfoLoaderList;
    // Both kinds of Init empty this, so a banner lock does not outlast a restart and has to be
    // taken again.
    std::vector<engine::Ref<engine::Object>> lockBannerItems;
    float minSendEventOffsetTime = 60;
    float checkAutoSendTime = 0;
    // Init sets both send times to 0, which is already past on the clock of NowTime.
    float nextSendClickEventTime = 0;
    float nextSendDisplayEventTime = 0;
    using EventIds = std::vector<PromotEventBodyPromotIDs>;
    // Events are held in two lists, those collected now and those being sent. Init clears both, so
    // events not yet delivered are lost on a restart.
    EventIds currentClickEventIds, inSendingClickEventIds;
    EventIds currentDisplayedEventIds, inSendingDisplayedEventIds;
    // Update acts only on a positive value: -1 is skipped, while 120.5 sends on the first frame at
    // or after 120.5 seconds with no report in flight. Init does not change it.
    float nextSendInnerInstallOtherEventTime = -1;
    // Set while an install report is in flight; Update and OnApplicationFocus start no other until
    // it is null again.
    InnerInstallOtherRecordData::Ptr nowSendInstallOtherData;
    InnerInstallOtherRecordData::Ptr nowSendFirstClickData;
    // Init clears the record being sent but not this list, so waiting clicks survive a restart;
    // the same holds for waitForSendEachClickDatas.
    std::vector<InnerInstallOtherRecordData::Ptr> waitForSendFirstClickDatas;
    InnerInstallOtherRecordData::Ptr nowSendEachClickData;
    std::vector<InnerInstallOtherRecordData::Ptr> waitForSendEachClickDatas;
    // Requests still waiting for an answer. Init drops them without calling their callbacks, so a
    // view has to ask again after a restart.
    std::vector<GetGameInfoRequest::Ptr> cacheGetPromotGameInfosCallbacks;
    std::vector<GetGameInfoRequest::Ptr> cacheGetUnPromotGameInfosCallbacks;

    // true: full start; false: refresh (successful loaders stay).
    void Init(bool forceClearAll);
    void Init() { Init(true); }
    // Full start with the device's zone and language (empty: "Unknown").
    void Init(const std::string& locationZone, const std::string& deviceLanguage);

    // Spaces are removed on every read and write.
    std::string country() const { return _country; }
    void set_country(const std::string& value);
    std::string lang() const { return _lang; }
    void set_lang(const std::string& value);
    bool hasSetCountryAndLang = false;

    // --- the server's switches, as the SDK layer reads them ----------------
    // A promotion server address is set. Without one the library is off
    // for the run: promotion reads as off and the splash position refuses
    // interstitials, so nothing waits for a reply that cannot come.
    static bool serverConfigured();
    bool enableCashAd_Banner() const;
    bool enableCashAd_Interstitial() const;
    bool enableCashAd_RewardVideo() const;
    bool enableMoreGameInsterstitial() const;
    bool enableOfferWall() const;
    bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
    bool CheckAllowOfferWallButton();
    // Gives 0 while promotion is off, even with games loaded: three games and the switch off count
    // as 0, and hasLoadPromotGameList is then false.
    int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;
    static bool IsInShowingBanner();
    bool inActioning() const;

    // --- the start chain -----------------------------------------------------
    void RequestPromotFlagFromServer();
    void RequestPromotListFromServer();
    void RequestUnPromotListFromServer();
    void RequestAdditionResourceFromServer(const std::vector<PromotGamePtr>& addition);
    void RequestPromotBroadcastsFromServer();
    void RequestPromotBroadcastsFail(const std::string& failInfo);
    // Also records the current scene's name, so it must run on each scene change. It can end in
    // Init(false), which clears the lists and destroys the current views.
    void CheckAndRemoveInstallGames();
    // Works because pages count up from 1 and so never reach -1 by themselves.
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    bool IsInstalled(const PromotResponseGameInfo& gameInfo);
    bool IsInstalled(const std::string& gameUrl);
    static void SetDebug(bool flag);
    static void RemoveInstallGameFromList(std::vector<PromotGamePtr>& list, const std::string& gameid);

    // --- game lists and lookups ----------------------------------------------
    GetGameInfoRequest::Ptr GetPromotGameInfos(const engine::Object* item, GetGameInfoRequest::Callback callback);
    GetGameInfoRequest::Ptr GetUnPromotGameInfos(const engine::Object* item, GetGameInfoRequest::Callback callback,
                                                 int startIndex);
    PromotGamePtr GetGameInfoFromAllGameList(const std::string& gameId) const;
    // Takes pointers to the lists, so several can be searched in one call without copying them.
    static PromotGamePtr GetGameInfoFromAllGameList(const std::string& gameId,
                                                    const std::vector<const std::vector<PromotGamePtr>*>& listArray);
    static int FindGameInfoListIndex(const std::vector<PromotGamePtr>& list, const std::string& gameId);
    PromotBroadcastPtr GetPromotBroadcastInfo(const PromotBroadcastPtr& preShowItem,
                                              const std::vector<PromotBroadcastType>* displayTypes);

    // --- banner, interstitials, more games, store pages ----------------------
    static inline bool isBannerWantShowNow = false;
    static inline PromotBannerShowOptions preBannerShowOptions;
    // Passes the options straight on to ShowBannerAd; the form with hide is the one to use for
    // loading without showing.
    void LoadBanner(const PromotBannerShowOptions& options) { ShowBannerAd(options); }
    void LoadBanner(const PromotBannerShowOptions& options, bool hide);
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    // Takes the options by value, because ShowBannerAd() passes preBannerShowOptions itself and a
    // write to that field must not change the argument during the call.
    void ShowBannerAd(PromotBannerShowOptions options);
    void HideBannerAd();
    void DestroyBannerAd();
    // Static for the callers' sake, though the locks are kept in the manager's lockBannerItems.
    static void LockBanner(const engine::Object* item);
    static void UnLockBanner(const engine::Object* item);
    bool CheckIsLockBanner();
    static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b);
    static void CopyShowOptions(PromotBannerShowOptions& oldOption, const PromotBannerShowOptions& value);
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    bool OpenPromotMoreGames(bool isPublisher);
    bool OpenGameMarketPage();

    // --- statistics and tracking ---------------------------------------------
    void AddClickEvent(PromotDetailFillItem* item);
    void AddDisplayedEvent(PromotDetailFillItem* item) { AddDisplayedEvent(item, false); }
    void AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition);
    void SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo);
    void SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo);
    void CheckSendInnerInstallOtherEvent();

    // --- media loading -----------------------------------------------------
    LoaderPtr GetResourceLoader(bool forceLoad, const PromotResourcePtr& resourceInfo);
    // The list is passed by reference and belongs to one resource type, as
    // PromotResourceInfoLoaderArray::GetLoaders returns it.
    LoaderPtr GetResourceLoader(bool forceLoad, std::vector<LoaderPtr>& list, const PromotResourcePtr& resourceInfo);
    void StartReLoadFailResourceDatas(const LoaderPtr& infoLoader);
    void StartLoadNextResourceDatas() { StartLoadNextResourceDatas(false); }
    void StartLoadNextResourceDatas(bool reloadFail);
    void CheckAutoFreshResourceReadyGameList();
    void ClampCacheResourceCount();
    std::shared_ptr<PromotResourceReadyInfo> ChechAndGetPromotGameReadyInfo(ResourceTypes& resourceTypes);
    static std::shared_ptr<PromotResourceReadyInfo> ChechAndGetPromotGameReadyInfo(
        std::vector<std::shared_ptr<PromotResourceReadyInfo>>& list, ResourceTypes& resourceTypes);
    static bool CheckSameResourceTypesArray(const ResourceTypes& array1, const ResourceTypes& array2);
    // True when info has each listed type. With two types wanted and one missing the answer is
    // false; an empty array asks for nothing and gives true. T needs a GetResource that takes a
    // type and a bool.
    template <class T>
    static bool ContainTargetResourceTypes(const T& info, const ResourceTypes& array) {
        for (PromotResourceType t : array) {
            if (!info.GetResource(t, true)) return false;
        }
        return true;
    }
    // Keeps only the entries that have all the types, and removes null entries as well. With an
    // empty array, only the nulls go.
    template <class T>
    static void CullUnMatchResourceTypesGameList(std::vector<std::shared_ptr<T>>& list, const ResourceTypes& array) {
        std::erase_if(list, [&](const std::shared_ptr<T>& e) { return !e || !ContainTargetResourceTypes(*e, array); });
    }
    static bool ContainOneTargetResourceType(const ResourceTypes& targetTypes, const ResourceTypes& array);

    // Downloads running now (a loader waiting out a retry delay holds no place).
    size_t RunningDownloadCount() const;

    // --- ready tests and picks ---------------------------------------------
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    bool IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& target, ResourceTypes& resourceTypes);
    bool IsPromotResourceReady(int gameCount, const ResourceTypes& resourceTypes);
    PromotGamePtr GetPromotBannerInfo(const PromotGamePtr& cullItem) { return GetPromotBannerInfo(true, cullItem); }
    PromotGamePtr GetPromotBannerInfo(bool requireReady, const PromotGamePtr& cullItem);
    PromotGamePtr GetPromotInterstitialInfo(bool requireReady, const PromotGamePtr& cullItem);
    PromotGamePtr GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGamePtr& cullItem);
    PromotGamePtr GetPromotVideoInfo(bool requireReady, const PromotGamePtr& cullItem);
    PromotGamePtr GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target, bool requireReady,
                                        ResourceTypes& resourceTypes, const PromotGamePtr& cullItem);
    // Static, so all lists come in as arguments. readyGames is not const: a pick may change the
    // caller's ready list.
    static PromotGamePtr GetPromotInfo(bool requireReady, const PromotGamePtr& cullItem, int limitPreLoadCount,
                                       const std::vector<PromotGamePtr>& allGames,
                                       std::vector<PromotGamePtr>& readyGames, const ResourceTypes& resource_type);
    static PromotGamePtr GetRandomGamsInfo(const std::vector<PromotGamePtr>& games, const PromotGamePtr& cullItem);

    // Needed because static members outlive the component; without it a new run would start with
    // the old instance state and banner options.
    static void ResetStatics();

    // The start chain's handlers.
    void RequestPromotFlagSuccess(const std::shared_ptr<PromotResponseBodyPromotFlag>& response);
    void RequestPromotFlagFail(const std::string& failInfo);
    void RequestPromotListSuccess(const std::shared_ptr<PromotResponseBodyOnPromotGames>& response);
    void RequestPromotListFail(const std::string& failInfo);
    void RequestUnPromotListSuccess(const std::shared_ptr<PromotResponseBodyUnPromotGames>& response);
    void RequestUnPromotListFail(const std::string& failInfo);
    void RequestAdditionResourceSuccess(const std::shared_ptr<PromotResponseBodyPromotResources>& response);
    void RequestAdditionResourceFail(const std::string& failInfo);
    void RequestPromotBroadcastsSuccess(const std::shared_ptr<PromotResponseBodyGameBroadcasts>& response);

private:
    // Called by CheckAndRemoveInstallGames ahead of its own tests, so it also runs when culling is
    // off or the promoted list is empty.
    void CullInstallBroadcastGame();
    void InvokePromotGameInfosCallback();
    void InvokeUnPromotGameInfosCallback();
    // Runs a request routine of this component.
    void Run(engine::Routine routine);

    // Statistics.
    void SendGameStartEventToServer();
    void SendGameInstalledEventToServer();
    void CheckAutoSendDelayEvents();
    static void AddPromotEvents(EventIds& currentEventIds, PromotDetailFillItem* item);
    void CheckSendClickEventToServer();
    void CheckSendDisplayedEventToServer();
    // The send time and both queues come in by reference, so clicks and displays can share this
    // code, with click telling them apart.
    void CheckSendPromotEventsToServer(float& nextSendTime, EventIds& currentEventIds, EventIds& inSendingEventIds,
                                       bool click);
    void SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& gameInfo);

    // Tracking.
    void CheckAddInnerInstallOtherAndClickEvent(PromotDetailFillItem* item);
    void CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfoAndResource& gameInfo,
                                                const std::string& broadcast_Id);
    void CheckAddBroadcastClickEvent(const std::string& broadcast_Id);
    void CheckSendFirstClickAndEachClickEvent();
    // Takes its own shared pointer, so the record stays alive even if Init clears
    // nowSendFirstClickData meanwhile.
    void SendGameInnerFirstClickEvent(InnerInstallOtherRecordData::Ptr data);
    void SendGameInnerEachClickEvent(InnerInstallOtherRecordData::Ptr data);

    // The loader is passed by value on purpose: the routine's frame then owns a share and keeps
    // the loader alive through the delay and the download.
    engine::Routine LoadResourceDatas(LoaderPtr loader, float delay);
    void StartLoadResourceDatas(const LoaderPtr& loader, float delay = 0);
    void FinishLoad(const LoaderPtr& loader, const std::string& error, const std::string& body);
    void EndLoadResourceDatas(const LoaderPtr& loader);
    void AddExpireResourceUrl(const LoaderPtr& loader);
    void AddNewResourceLoad(PromotResourceType type);
    void FreshResourceReadyGameList(bool forceFresh);
    void CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& target, ResourceTypes& types);
    static void CheckResourceReady(std::vector<PromotGamePtr>& readyGames, const std::vector<PromotGamePtr>& allGames,
                                   int limitPreLoadCount, const ResourceTypes& types);
    static bool IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                                const ResourceTypes& types);
    static bool IsResourceReady(bool forceLoad, const PromotResourcePtr& resourceInfo);
    // With keepSuccess false the groups go too, which breaks references into items.
    void DropLoaders(bool keepSuccess);

    // Empty means not yet read from the application; bundle() fills it on first use.
    std::string _bundle;
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    std::string _country = unknownCountryOrLang;
    std::string _lang = unknownCountryOrLang;

    // Set by Instance or by the first Update, and cleared by OnDestroy only for the manager it
    // refers to.
    static inline engine::Ref<PromotSystemManagers> _instance;
    // True until a manager is found or the template is tried; it limits Instance to one copy
    // between calls of ResetStatics.
    static inline bool firstInit = true;
    // Scratch list shared by all callers, as is the one below. They keep shared pointers, so their
    // contents stay alive until cleared; ResetStatics clears both, Init neither.
    static inline std::vector<PromotGamePtr> temp_Cache_randomGamesList;
    static inline std::vector<PromotBroadcastPtr> tempBroadcastReadyList;
};

}  // namespace PromotSystem
