#pragma once
// The hub of the promotion library: one component, kept across scene
// loads, that holds the server's switches, the promoted games, the media
// loaders with their download queue, and the ready lists the views pick
// games from. Every request and download is a routine of this component,
// so its Init (which stops them all) abandons everything in flight.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "promotion/core/PromotResourceInfoLoader.h"
#include "promotion/net/PromotEnumerations.h"
#include "promotion/net/PromotResponseBodies.h"

namespace PromotSystem {

class PromotSystemManagers : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PromotSystemManagers";
    using LoaderPtr = PromotResourceInfoLoader::Ptr;
    using ResourceTypes = std::vector<PromotResourceType>;
    // Bodies above this size are checked and written on a worker.
    static constexpr size_t kWorkerBodyBytes = 256u << 10;

    static constexpr const char* unknownCountryOrLang = "Unknown";

    // The live instance: the one known, else the first in the loaded
    // scenes, else (first need only) a copy of the stored template
    // "PromotSystemManagers" or a new object with the component, kept
    // across scene loads.
    static PromotSystemManagers* Instance();
    static float NowTime();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- settings and state ------------------------------------------------
    const std::string& bundle();
    void set_bundle(std::string value) { _bundle = std::move(value); }
    PromotPlatformType platform();
    void set_platform(PromotPlatformType value) { _platform = value; }
    bool enablePromot() const { return promotFlag && promotFlag->enable_promote_other; }

    bool debugFlag = false;
    bool simulateInstallInEditor = false;
    float simulateInstallPercent = 0.25f;
    int failReconnectDelay = 10;
    float autoFreshResourceTypeTimeInterval = 10;
    float autoFreshResourceTypeTimeLeft = 10;
    ResourceTypes requireAutoFreshResourceTypes;
    std::shared_ptr<PromotResponseBodyPromotFlag> promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
    std::vector<PromotGamePtr> promotGames;
    std::vector<std::shared_ptr<PromotResourceReadyInfo>> unSpeicalItemResourceReadyInfoList;
    ResourceTypes promotBannerResourceTypes{PromotResourceType::Icon};
    std::vector<PromotGamePtr> promotBannerResourceReadyGames;
    ResourceTypes promotInterstitialResourceTypes;
    std::vector<PromotGamePtr> promotInterstitialGames, promotInterstitialResourceReadyGames;
    ResourceTypes promotFullScreenInterstitialResourceTypes;
    std::vector<PromotGamePtr> promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames;
    ResourceTypes promotVideoResourceTypes;
    std::vector<PromotGamePtr> promotVideoGames, promotVideoResourceReadyGames;
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;
    int maxResourceLoading = 5;
    std::vector<LoaderPtr> inRequestingInfoLoaderList;
    std::vector<LoaderPtr> waitingInfoLoaderList;
    std::vector<PromotResourceInfoLoaderArray> items;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    int maxExpiresResourceUrlCount = 0;
    std::vector<LoaderPtr> expiresUrlInfoLoaderList;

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
    bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
    // At least one promoted game is known.
    bool hasLoadPromotGameList() const { return !promotGames.empty(); }

    // --- media loading -----------------------------------------------------
    LoaderPtr GetResourceLoader(bool forceLoad, const PromotResourcePtr& resourceInfo);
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
    template <class T>
    static bool ContainTargetResourceTypes(const T& info, const ResourceTypes& array) {
        for (PromotResourceType t : array) {
            if (!info.GetResource(t, true)) return false;
        }
        return true;
    }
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
    static PromotGamePtr GetPromotInfo(bool requireReady, const PromotGamePtr& cullItem, int limitPreLoadCount,
                                       const std::vector<PromotGamePtr>& allGames,
                                       std::vector<PromotGamePtr>& readyGames, const ResourceTypes& resource_type);
    static PromotGamePtr GetRandomGamsInfo(const std::vector<PromotGamePtr>& games, const PromotGamePtr& cullItem);

    static void ResetStatics();

private:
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
    void DropLoaders(bool keepSuccess);

    std::string _bundle;
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    std::string _country = unknownCountryOrLang;
    std::string _lang = unknownCountryOrLang;

    static inline engine::Ref<PromotSystemManagers> _instance;
    static inline bool firstInit = true;
    static inline std::vector<PromotGamePtr> temp_Cache_randomGamesList;
};

}  // namespace PromotSystem
