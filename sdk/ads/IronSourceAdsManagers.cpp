#include "sdk/ads/IronSourceAdsManagers.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace {

ads::AdClient* Client() { return ads::AdClient::Current(); }

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void IronSourceAdsManagers::ResetStatics() {
    _instance = {};
    firstInit = true;
}

IronSourceAdsManagers* IronSourceAdsManagers::Instance() {
    if (!_instance && firstInit) {
        firstInit = false;
        engine::GameObject* go = nullptr;
        if (auto prefab = engine::Resources::Load<engine::GameObject>(GetTargetName()))
            go = engine::Object::Instantiate(prefab.Get());
        if (!go) go = engine::GameObject::Create(GetTargetName());
        if (!go->GetComponent<IronSourceAdsManagers>()) go->AddComponent<IronSourceAdsManagers>();
        RenameInstance();
    }
    return _instance.Get();
}

void IronSourceAdsManagers::RenameInstance() {
    if (IronSourceAdsManagers* live = _instance.Get()) live->gameObject()->SetName(GetTargetName());
}

void IronSourceAdsManagers::Awake() {
    InitIronSource();
    FetchIntrstitialAd();
}

void IronSourceAdsManagers::InitIronSource() {
    if (inited || (_instance && _instance.Get() != this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    inited = true;
    _instance = engine::Ref<IronSourceAdsManagers>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    ads::AdClient* client = Client();
    if (!client) return;
    client->SetClientSideCallbacks(true);
    client->GetAdvertiserId();
    Append("engine version: simulated ad network");
    Append("starting the ad client");
    client->Init(appKey, {"rewardedvideo", "interstitial", "banner"});
    Subscribe(*client);
    if (showDebugLog) client->SetAdaptersDebug(true);
}

void IronSourceAdsManagers::Subscribe(ads::AdClient& c) {
    const engine::Ref<IronSourceAdsManagers> self(this);
    // Handlers reach the wrapper through a handle: a client event after the
    // wrapper went does nothing.
    auto on = [&](auto& event, auto handler) {
        auto id = event.AddListener([self, handler](auto... args) {
            if (IronSourceAdsManagers* w = self.Get()) handler(*w, args...);
        });
        unsubscribe_.push_back([&event, id] { event.RemoveListener(id); });
    };
    auto error = [](const ads::AdError& e, const char* sep) {
        return std::string(sep) + std::to_string(e.code) + ", description : " + e.description;
    };
    on(c.bannerAdLoaded, [](IronSourceAdsManagers& w) { w.Append("BannerAdLoadedEvent:"); });
    on(c.bannerAdLoadFailed, [error](IronSourceAdsManagers& w, ads::AdError e) {
        w.Append("BannerAdLoadFailedEvent" + error(e, ", code: "));
    });
    on(c.bannerAdClicked, [](IronSourceAdsManagers& w) { w.Append("BannerAdClickedEvent"); });
    on(c.bannerAdScreenPresented, [](IronSourceAdsManagers& w) { w.Append("BannerAdScreenPresentedEvent"); });
    on(c.bannerAdScreenDismissed, [](IronSourceAdsManagers& w) { w.Append("BannerAdScreenDismissedEvent"); });
    on(c.bannerAdLeftApplication, [](IronSourceAdsManagers& w) { w.Append("BannerAdLeftApplicationEvent"); });
    on(c.interstitialAdReady, [](IronSourceAdsManagers& w) { w.Append("InterstitialAdReadyEvent"); });
    on(c.interstitialAdShowSucceeded,
       [](IronSourceAdsManagers& w) { w.Append("InterstitialAdShowSucceededEvent"); });
    on(c.interstitialAdShowFailed, [error](IronSourceAdsManagers& w, ads::AdError e) {
        w.Append("InterstitialAdShowFailEvent" + error(e, ", code :  "));
        w.FetchIntrstitialAd();
    });
    on(c.interstitialAdClicked, [](IronSourceAdsManagers& w) { w.Append("InterstitialAdClickedEvent"); });
    on(c.interstitialAdLoadFailed, [error](IronSourceAdsManagers& w, ads::AdError e) {
        w.Append("InterstitialAdLoadFailedEvent" + error(e, ", code: "));
        if (w.autoRefetchWhileFetchFail) w.FetchIntrstitialAd();
    });
    on(c.interstitialAdOpened, [](IronSourceAdsManagers& w) { w.Append("InterstitialAdOpenedEvent"); });
    on(c.interstitialAdClosed, [](IronSourceAdsManagers& w) {
        w.Append("InterstitialAdClosedEvent");
        w.FetchIntrstitialAd();
    });
    on(c.rewardedVideoAdRewarded, [](IronSourceAdsManagers& w, ads::AdPlacement p) {
        w.Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(p.rewardAmount) +
                 " name = " + p.rewardName);
        w.CompleteRewardVideo();
    });
    on(c.rewardedVideoAdShowFailed, [error](IronSourceAdsManagers& w, ads::AdError e) {
        w.Append("RewardedVideoAdShowFailedEvent" + error(e, ", code :  "));
    });
    on(c.rewardedVideoAdClicked, [](IronSourceAdsManagers& w, ads::AdPlacement p) {
        w.Append("RewardedVideoAdClickedEvent, name = " + p.rewardName);
    });
    on(c.rewardedVideoAdOpened, [](IronSourceAdsManagers& w) { w.Append("RewardedVideoAdOpenedEvent"); });
    on(c.rewardedVideoAdClosed, [](IronSourceAdsManagers& w) { w.Append("RewardedVideoAdClosedEvent"); });
    on(c.rewardedVideoAvailabilityChanged, [](IronSourceAdsManagers& w, bool canShowAd) {
        w.Append("RewardedVideoAvailabilityChangedEvent, value = " + Bool(canShowAd));
    });
    on(c.rewardedVideoAdStarted, [](IronSourceAdsManagers& w) { w.Append("RewardedVideoAdStartedEvent"); });
    on(c.rewardedVideoAdEnded, [](IronSourceAdsManagers& w) { w.Append("RewardedVideoAdEndedEvent"); });
}

void IronSourceAdsManagers::OnDestroy() {
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

void IronSourceAdsManagers::OnApplicationPause(bool paused) {
    Append("OnApplicationPause : " + Bool(paused));
    if (ads::AdClient* client = Client()) client->OnApplicationPause(paused);
}

void IronSourceAdsManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    if (ads::AdClient* client = Client()) client->LoadInterstitial();
}

void IronSourceAdsManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    ads::AdClient* client = Client();
    if (!client) return;
    if (client->IsInterstitialReady())
        client->ShowInterstitial();
    else
        FetchIntrstitialAd();
}

bool IronSourceAdsManagers::IsInterstitialAdReady() {
    Instance();
    ads::AdClient* client = Client();
    return client && client->IsInterstitialReady();
}

bool IronSourceAdsManagers::IsRewardAdReady() {
    Instance();
    ads::AdClient* client = Client();
    return client && client->IsRewardedVideoAvailable();
}

void IronSourceAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    ads::AdClient* client = Client();
    const bool available = client && client->IsRewardedVideoAvailable();
    Append("ShowRewardVideo : " + Bool(available));
    if (available) client->ShowRewardedVideo();
}

void IronSourceAdsManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    auto callback = std::move(rewardVideoCompleteCallBack);
    rewardVideoCompleteCallBack = nullptr;
    callback();
}

void IronSourceAdsManagers::validateIntegration() {
    Append("validateIntegration");
    if (ads::AdClient* client = Client()) client->ValidateIntegration();
}

void IronSourceAdsManagers::Append(const std::string& str) {
    if (!showDebugLog) return;
    const std::string message =
        engine::text::Format("{0}.{1} --> Time:{2}", GetTargetName(), str, engine::Time::unscaledTime());
    engine::Debug::Log(message);
    if (additionLogInfo) additionLogInfo(message);
}
