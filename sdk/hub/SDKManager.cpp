#include "sdk/hub/SDKManager.h"

#include <exception>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/device/Application.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotEnumerations.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/analytics/FirebaseSington.h"
#include "sdk/appinfo/AppVersionAction.h"
#include "sdk/appinfo/DeviceInfo.h"

using PromotSystem::InterstitialAdPosition;
using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;

namespace {

const char* TypeName(SDKManager::InterstitialAdsType type) {
    switch (type) {
        case SDKManager::InterstitialAdsType::InterstitialHouseAd: return "InterstitialHouseAd";
        case SDKManager::InterstitialAdsType::InterstitialAd: return "InterstitialAd";
        case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd:
            return "FullScreenInterstitialHouseAd";
    }
    return "";
}

float Now() { return engine::Time::unscaledTime(); }

}  // namespace

SDKManager* SDKManager::Instance() {
    if (!instance) {
        if (auto found = engine::Object::FindObjectsOfType<SDKManager>(); !found.empty()) {
            instance = engine::Ref<SDKManager>(found.front());
            firstInit = false;
        }
    }
    if (!instance && firstInit) {
        firstInit = false;
        engine::GameObject* go = nullptr;
        if (auto prefab = engine::Resources::Load<engine::GameObject>(kTemplateName))
            go = engine::Object::Instantiate(prefab.Get());
        if (!go) go = engine::GameObject::Create(kTemplateName);
        SDKManager* hub = go->GetComponent<SDKManager>();
        if (!hub) hub = go->AddComponent<SDKManager>();
        if (!instance) instance = engine::Ref<SDKManager>(hub);
        go->SetName(kTemplateName);
    }
    return instance.Get();
}

void SDKManager::Awake() {
    if (SDKManager* live = instance.Get(); live && live != this) {
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    instance = engine::Ref<SDKManager>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    // The zone is read before the language.
    const std::string zone = DeviceInfo::GetLocationZoneName();
    const std::string language = engine::ToString(DeviceInfo::GetLanguage());
    if (PromotSystemManagers* promot = PromotSystemManagers::Instance()) promot->Init(zone, language);
    isAdmobBannerOpen = engine::PlayerPrefs::GetInt("IsBannerOpen", isAdmobBannerOpen ? 1 : 0) != 0;
    isAdmobInterstitialOpen =
        engine::PlayerPrefs::GetInt("IsInterstitialOpen", isAdmobInterstitialOpen ? 1 : 0) != 0;
    FirebaseSington::Sington();
    IronSourceAdsManagers::Instance();
    PromotSystemManagers::Instance();
    engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

// --- forwards -------------------------------------------------------------

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (PublisherInfos* info = publisherInfos.Get()) info->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (PublisherInfos* info = publisherInfos.Get()) info->OpenFacebookWebsite();
}

std::string SDKManager::GetGameMarketUrl() {
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    if (promot && promot->promotFlag && !promot->promotFlag->game_url.empty()) return promot->promotFlag->game_url;
    AppInfos* info = appInfos.Get();
    return info ? info->GetGameMarketUrl() : std::string();
}

bool SDKManager::IsRatemeDisabled() {
    AppInfos* info = appInfos.Get();
    return info && info->IsRatemeDisabled();
}

void SDKManager::ResetRateme() {
    if (AppInfos* info = appInfos.Get()) info->ResetRateme();
}

// --- time helpers ---------------------------------------------------------

int64_t SDKManager::TotalSecondFormTimeStart() { return TotalSecondFormTimeStart(engine::DateTime::UtcNow()); }

int64_t SDKManager::TotalSecondFormTimeStart(const engine::DateTime& nowTime) {
    return TotalSecondFormTimeStart(nowTime, engine::DateTime::Utc(1970, 1, 1));
}

int64_t SDKManager::TotalSecondFormTimeStart(const engine::DateTime& nowTime, const engine::DateTime& startTime) {
    // Integer division cuts toward zero, as the total seconds are cut.
    return (nowTime.unixMilliseconds - startTime.unixMilliseconds) / 1000;
}

std::string SDKManager::DateTimeToFullString(const engine::DateTime& d) {
    return engine::text::Format(dateTimeFullStringFormat, d.year, d.month, d.day, d.hour, d.minute, d.second,
                                d.millisecond);
}

void HalvikComponentEx::SetPX(SDKComponent* t, float newX) {
    if (!t) return;
    engine::Transform* transform = t->transform();
    engine::Vector3 p = transform->position();
    transform->SetPosition({newX, p.y, p.z});
}

// --- switches -------------------------------------------------------------

void SDKManager::CloseAdMobeBannerAllTheTime() {
    engine::PlayerPrefs::SetInt("IsBannerOpen", 0);
    engine::Debug::Log("SDKManager - CloseAdMobeBannerAllTheTime() Fired");
    isAdmobBannerOpen = false;
}
void SDKManager::OpenAdMobeBannerAllTheTime() {
    engine::PlayerPrefs::SetInt("IsBannerOpen", 1);
    engine::Debug::Log("SDKManager - OpenAdMobeBannerAllTheTime() Fired");
    isAdmobBannerOpen = true;
}
void SDKManager::CloseAdMobeInterstitialAllTheTime() {
    engine::PlayerPrefs::SetInt("IsInterstitialOpen", 0);
    engine::Debug::Log("SDKManager - CloseAdMobeInterstitialAllTheTime() Fired");
    isAdmobInterstitialOpen = false;
}
void SDKManager::OpenAdMobeInterstitialAllTheTime() {
    engine::PlayerPrefs::SetInt("IsInterstitialOpen", 1);
    engine::Debug::Log("SDKManager - OpenAdMobeInterstitialAllTheTime() Fired");
    isAdmobInterstitialOpen = true;
}

void SDKManager::FreashSDKComponents() {
    for (SDKComponent* c : engine::Object::FindObjectsOfType<SDKComponent>()) c->FreashData();
}

bool SDKManager::CheckIfEnableCashAd_Banner() const {
    auto* p = PromotSystemManagers::Instance();
    return !p || p->enableCashAd_Banner();
}
bool SDKManager::CheckIfEnableCashAd_Interstitial() const {
    auto* p = PromotSystemManagers::Instance();
    return !p || p->enableCashAd_Interstitial();
}
bool SDKManager::CheckIfEnableCashAd_RewardVideo() const {
    auto* p = PromotSystemManagers::Instance();
    return !p || p->enableCashAd_RewardVideo();
}
bool SDKManager::CheckIfEnableMoregameInterstitial() const {
    auto* p = PromotSystemManagers::Instance();
    return p && p->enableMoreGameInsterstitial();
}
bool SDKManager::IsRewardAdReady() const {
    return CheckIfEnableCashAd_RewardVideo() && IronSourceAdsManagers::IsRewardAdReady();
}
bool SDKManager::IsInterstitialAdReady() const {
    return CheckIfEnableCashAd_Interstitial() && IronSourceAdsManagers::IsInterstitialAdReady();
}
bool SDKManager::IsInterstitialHouseAdReady() const {
    auto* p = PromotSystemManagers::Instance();
    return p && p->IsPromotInterstitialReady();
}
bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
    auto* p = PromotSystemManagers::Instance();
    return p && p->IsPromotFullScreenInterstitialReady();
}

// --- interstitials ---------------------------------------------------------

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition,
                                                     bool ignoreMoreGameList) {
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    if (!promot || !promot->CheckAllowInterstitialAd(adPosition)) return;
    ShowInterstitialAdWithoutAdPosition(ignoreMoreGameList, PromotSystem::EnumName(adPosition));
}

void SDKManager::ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList,
                                                     const std::string& menuAnalyticsName) {
    SDKManager* hub = Instance();
    if (!hub) return;
    const bool cashReady = hub->IsInterstitialAdReady();
    const bool listAllowed = hub->CheckIfEnableMoregameInterstitial();
    const bool house = hub->IsInterstitialHouseAdReady();
    const bool full = hub->IsFullScreenInterstitialHouseAdReady();
    engine::Debug::Log(
        "ShowInterstitialAdByCheckAllAdTypes:" +
        engine::text::Format("\n    IsInterstitialAdReady:({0}), CheckIfEnableCashAd_Interstitial:({1})",
                             cashReady, hub->CheckIfEnableCashAd_Interstitial()) +
        engine::text::Format("\n    ignoreMoreGameList:({0}), CheckIfEnableMoregameInterstitial:({1})",
                             ignoreMoreGameList, listAllowed) +
        engine::text::Format("\n    IsInterstitialHouseAdReady:({0})", house) +
        engine::text::Format("\n    IsFullScreenInterstitialHouseAdReady:({0})", full) +
        engine::text::Format("\n    ->Time:({0})", Now()));
    if (cashReady) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName + " interstitial popup times {0}");
        hub->ShowInterstitialAds(InterstitialAdsType::InterstitialAd, false);
        return;
    }
    if (!ignoreMoreGameList && listAllowed) {
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        if (list && list->readyToShow()) {
            AnalyticsEvent::LogEventCount(menuAnalyticsName + " house-ad page popup times {0}");
            list->ShowAndCheckRightNow(nullptr, nullptr, false);
            return;
        }
    }
    if (house || full) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName + " house interstitial popup times {0}");
        InterstitialAdsType t = InterstitialAdsType::InterstitialHouseAd;
        CheckRandomHouseAdType(t, hub->IsInterstitialHouseAdReady(), hub->IsFullScreenInterstitialHouseAdReady());
        hub->ShowInterstitialAds(t, false);
    }
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    engine::Debug::Log(engine::text::Format(
        "ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, "
        "autoDetectAdStateAndChangeType:{3}, --> Time : {4}",
        isAdmobInterstitialOpen, TypeName(adType), IsInterstitialAdReady(), autoDetectAdStateAndChangeType,
        Now()));
    if (!isAdmobInterstitialOpen) return;
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    const bool promotOn = promot && promot->enablePromot();
    InterstitialAdsType t = adType;
    if (autoDetectAdStateAndChangeType)
        t = DetectTargetAdType(adType);
    else if (adType == InterstitialAdsType::InterstitialAd)
        t = CheckIfEnableCashAd_Interstitial() ? adType : DetectTargetAdType(adType);
    else
        t = promotOn ? adType : DetectTargetAdType(adType);
    if (t == InterstitialAdsType::InterstitialAd) {
        if (CheckIfEnableCashAd_Interstitial()) {
            if (IronSourceAdsManagers* ads = IronSourceAdsManagers::Instance()) ads->ShowInterstitialAds();
        }
        return;
    }
    if (!promotOn) return;
    // Each shows its view only when its ready list holds a game.
    if (t == InterstitialAdsType::FullScreenInterstitialHouseAd)
        promot->ShowFullScreenInterstitialAds();
    else
        promot->ShowInterstitialAds();
}

SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) {
    const bool a = IsInterstitialAdReady(), h = IsInterstitialHouseAdReady(),
               f = IsFullScreenInterstitialHouseAdReady();
    InterstitialAdsType target = sourceAdType;
    using T = InterstitialAdsType;
    switch (sourceAdType) {
        case T::InterstitialAd:
            if (!a) target = h ? T::InterstitialHouseAd : (f ? T::FullScreenInterstitialHouseAd : target);
            break;
        case T::InterstitialHouseAd:
            if (!h) target = f ? T::FullScreenInterstitialHouseAd : (a ? T::InterstitialAd : target);
            break;
        case T::FullScreenInterstitialHouseAd:
            if (!f) target = h ? T::InterstitialHouseAd : (a ? T::InterstitialAd : target);
            break;
    }
    CheckRandomHouseAdType(target, h, f);
    engine::Debug::Log(engine::text::Format(
        "DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> Time : {5}", a, h, f,
        TypeName(sourceAdType), TypeName(target), Now()));
    return target;
}

void SDKManager::CheckRandomHouseAdType(InterstitialAdsType& targetType, bool h, bool f) {
    using T = InterstitialAdsType;
    if (targetType == T::InterstitialAd) return;
    const int r = engine::Random::Range(0, 100);
    const bool ownReady = targetType == T::InterstitialHouseAd ? h : f;
    const T other = targetType == T::InterstitialHouseAd ? T::FullScreenInterstitialHouseAd : T::InterstitialHouseAd;
    const bool otherReady = targetType == T::InterstitialHouseAd ? f : h;
    if (r <= 50) {
        if (otherReady) targetType = other;
    } else if (!ownReady && otherReady) {
        targetType = other;
    }
}

// --- rewarded video --------------------------------------------------------

void SDKManager::WatchRewardAd(SDKComponent* target) {
    for (auto it = owedRewards_.begin(); it != owedRewards_.end(); ++it) {
        if (target && it->Get() == target) {
            owedRewards_.erase(it);
            engine::Debug::Log(target->gameObject()->name() + " is paid the reward it is owed");
            PayReward(target);
            return;
        }
    }
    if (!IsRewardAdReady()) {
        engine::Debug::Log("ignore WatchRewardAd action while reward ad didn't ready yet.");
        return;
    }
    rewardResultMessTarget = engine::Ref<SDKComponent>(target);
    const engine::Ref<SDKManager> self(this);
    if (IronSourceAdsManagers* ads = IronSourceAdsManagers::Instance()) {
        ads->ShowRewardAd([self] {
            if (SDKManager* hub = self.Get()) hub->WatchRewardAdComplete();
        });
    }
}

void SDKManager::WatchRewardAdComplete() {
    if (SDKComponent* target = rewardResultMessTarget.Get()) {
        PayReward(target);
        return;
    }
    engine::Debug::LogError("Null Error rewardResultMessTarget" + engine::text::ToString(engine::Time::time()));
}

// The player has watched the video whatever the handler does, so a failing
// handler must neither reach the ad client's callback nor cost the reward:
// the target is owed it and its next request pays it.
bool SDKManager::PayReward(SDKComponent* target) {
    std::string error;
    try {
        target->OnRewardAdCompleted();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    std::erase_if(owedRewards_, [](const engine::Ref<SDKComponent>& r) { return !r; });
    owedRewards_.emplace_back(target);
    engine::Debug::LogError(target->gameObject()->name() +
                            " failed to take its reward, kept for its next request: " + error);
    return false;
}
