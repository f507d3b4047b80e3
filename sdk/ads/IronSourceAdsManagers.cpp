/*
 * Wraps the ad client in a single component that is kept across scene loads. Instance() finds or
 * creates it, Awake starts the client and subscribes to its events, and those events then drive
 * refetching and the reward callback. For the banner, three things are tracked apart: whether the
 * game wants it, whether it is loaded, and which objects lock it. It counts as showing only when
 * it is wanted, loaded and unlocked. The options of the last load are kept as well, and decide
 * whether a new request can reuse the banner or must reload it.
 */
#include "sdk/ads/IronSourceAdsManagers.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "sdk/hub/SdkSettings.h"

namespace {

// Looked up anew at each use and not stored, so callers have to test for null each time.
ads::AdClient* Client() { return ads::AdClient::Current(); }

std::string Bool(bool value) { return value ? "True" : "False"; }

// The caller supplies the text before the code. With ", code: ", code 7 and description "no fill"
// the result is ", code: 7, description : no fill".
std::string ErrorText(const ads::AdError& e, const char* separator) {
    return separator + std::to_string(e.code) + ", description : " + e.description;
}

}  // namespace

// Tries the stored handle, then a search of the scene, then one creation from the stored template.
// Once firstInit is false, later calls still search but no longer create, so callers must expect
// null.
IronSourceAdsManagers* IronSourceAdsManagers::Instance() {
    if (!_instance) {
        if (auto* found = engine::Object::FindObjectOfType<IronSourceAdsManagers>()) {
            _instance = engine::Ref<IronSourceAdsManagers>(found);
            firstInit = false;
            RenameInstance();
        }
    }
    if (!_instance && firstInit) {
        // Cleared before loading, so a missing template is tried and reported once, not on each
        // call.
        firstInit = false;
        engine::GameObject* go = nullptr;
        if (auto prefab = engine::Resources::Load<engine::GameObject>(GetTargetName()))
            go = engine::Object::Instantiate(prefab.Get());
        if (!go) {
            engine::Debug::LogError("IronSourceAdsManagers: no stored template \"" + GetTargetName() +
                                    "\"; the ad network stays off this run");
            return nullptr;
        }
        // Nothing here assigns _instance; InitIronSource does that from Awake. The return below
        // therefore gives the new wrapper only if its Awake has already run.
        if (!go->GetComponent<IronSourceAdsManagers>()) go->AddComponent<IronSourceAdsManagers>();
        RenameInstance();
    }
    return _instance.Get();
}

void IronSourceAdsManagers::RenameInstance() {
    if (IronSourceAdsManagers* live = _instance.Get()) live->gameObject()->SetName(GetTargetName());
}

// The client has to be started and subscribed to before the first loads, or their results would go
// unheard. The banner is only preloaded: unless it is already wanted, FetchBannerAd hides it
// again.
void IronSourceAdsManagers::Awake() {
    InitIronSource();
    FetchIntrstitialAd();
    FetchBannerAd();
}

void IronSourceAdsManagers::InitIronSource() {
    // Instance() may have stored this very component before its Awake ran, so the comparison with
    // this lets it carry on. Any other component gives way to the live one and takes its whole
    // game object with it.
    if (inited || (_instance && _instance.Get() != this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    inited = true;
    _instance = engine::Ref<IronSourceAdsManagers>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    if (engine::GameObject* prefab = ironSourceEventsPrefab.Get()) {
        engine::GameObject* receiver = engine::Object::Instantiate(prefab);
        // As a child of the wrapper, the event receiver shares its lifetime across scene loads.
        receiver->transform()->SetParent(transform(), false);
        receiver->transform()->SetLocalPosition({});
        receiver->transform()->SetLocalRotation({});
    }
    ads::AdClient* client = Client();
    // Without a client the wrapper still remains the instance; it just has no subscriptions and
    // its calls do nothing on the network side.
    if (!client) return;
    client->SetClientSideCallbacks(true);
    client->GetAdvertiserId();
    Append("engine version: simulated ad network");
    Append("starting the ad client with the app key of the SDK settings");
    // The key is revealed only for the Init call; the log line above mentions it without printing
    // it.
    appKey = SdkSettings::Current().adAppKey;
    client->Init(appKey.Reveal(), {"rewardedvideo", "interstitial", "banner"});
    Subscribe(*client);
    if (showDebugLog) client->SetAdaptersDebug(true);
}

void IronSourceAdsManagers::Subscribe(ads::AdClient& c) {
    const engine::Ref<IronSourceAdsManagers> self(this);
    // Handlers reach the wrapper through a handle: a client event after the
    // wrapper went does nothing.
    auto on = [&](auto& event, auto handler) {
        // The handle and the handler are captured by copy because this lambda outlives the
        // Subscribe call.
        auto id = event.AddListener([self, handler](auto... args) {
            if (IronSourceAdsManagers* w = self.Get()) handler(*w, args...);
        });
        // Pairs each listener with its removal, which OnDestroy runs. The event is held by
        // reference, so the client must still exist at that point. A listener added without this
        // helper would not be removed.
        unsubscribe_.push_back([&event, id] { event.RemoveListener(id); });
    };
    using W = IronSourceAdsManagers;
    // Keeps the pointer and not a copy of the text, so it is only fit for string literals, which
    // live as long as the program.
    auto say = [](const char* text) { return [text](W& w) { w.Append(text); }; };
    on(c.bannerAdLoaded, [](W& w) { w.BannerAdLoadedEvent(); });
    on(c.bannerAdLoadFailed, [](W& w, ads::AdError e) { w.BannerAdLoadFailedEvent(e); });
    on(c.bannerAdClicked, say("BannerAdClickedEvent"));
    on(c.bannerAdScreenPresented, say("BannerAdScreenPresentedEvent"));
    on(c.bannerAdScreenDismissed, say("BannerAdScreenDismissedEvent"));
    on(c.bannerAdLeftApplication, say("BannerAdLeftApplicationEvent"));
    on(c.interstitialAdReady, say("InterstitialAdReadyEvent"));
    on(c.interstitialAdShowSucceeded, say("InterstitialAdShowSucceededEvent"));
    on(c.interstitialAdShowFailed, [](W& w, ads::AdError e) { w.InterstitialAdShowFailEvent(e); });
    on(c.interstitialAdClicked, say("InterstitialAdClickedEvent"));
    on(c.interstitialAdLoadFailed, [](W& w, ads::AdError e) { w.InterstitialAdLoadFailedEvent(e); });
    on(c.interstitialAdOpened, say("InterstitialAdOpenedEvent"));
    // Loads the next interstitial as soon as one is closed, whatever autoRefetchWhileFetchFail
    // says.
    on(c.interstitialAdClosed, [](W& w) {
        w.Append("InterstitialAdClosedEvent");
        w.FetchIntrstitialAd();
    });
    on(c.rewardedVideoAdRewarded, [](W& w, ads::AdPlacement p) { w.RewardedVideoAdRewardedEvent(p); });
    on(c.rewardedVideoAdShowFailed, [](W& w, ads::AdError e) {
        w.Append("RewardedVideoAdShowFailedEvent" + ErrorText(e, ", code :  "));
    });
    on(c.rewardedVideoAdClicked,
       [](W& w, ads::AdPlacement p) { w.Append("RewardedVideoAdClickedEvent, name = " + p.rewardName); });
    on(c.rewardedVideoAdOpened, say("RewardedVideoAdOpenedEvent"));
    on(c.rewardedVideoAdClosed, say("RewardedVideoAdClosedEvent"));
    on(c.rewardedVideoAvailabilityChanged, [](W& w, bool canShowAd) {
        w.Append("RewardedVideoAvailabilityChangedEvent, value = " + Bool(canShowAd));
    });
    on(c.rewardedVideoAdStarted, say("RewardedVideoAdStartedEvent"));
    on(c.rewardedVideoAdEnded, say("RewardedVideoAdEndedEvent"));
}

void IronSourceAdsManagers::BannerAdLoadedEvent() {
    Append("BannerAdLoadedEvent:" + GetOptionsInfo(preBannerShowOptions));
    bannerLoaded = true;
    // A lock may have been taken while the load was running. Only the client is told to hide; the
    // wanted flag stays, so the last unlock can bring the banner back.
    if (CheckIsLockBanner())
        if (ads::AdClient* client = Client()) client->HideBanner();
}

void IronSourceAdsManagers::BannerAdLoadFailedEvent(const ads::AdError& error) {
    Append("BannerAdLoadFailedEvent" + ErrorText(error, ", code: "));
    // Must be cleared before the refetch, because FetchBannerAd returns at once while the flag is
    // set.
    bannerLoaded = false;
    if (autoRefetchWhileFetchFail) FetchBannerAd();
}

void IronSourceAdsManagers::InterstitialAdShowFailEvent(const ads::AdError& error) {
    Append("InterstitialAdShowFailEvent" + ErrorText(error, ", code :  "));
    // A failed show fetches again regardless of autoRefetchWhileFetchFail; a failed load does so
    // only when that setting is on.
    FetchIntrstitialAd();
}

void IronSourceAdsManagers::InterstitialAdLoadFailedEvent(const ads::AdError& error) {
    Append("InterstitialAdLoadFailedEvent" + ErrorText(error, ", code: "));
    if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
}

void IronSourceAdsManagers::RewardedVideoAdRewardedEvent(const ads::AdPlacement& p) {
    Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(p.rewardAmount) + " name = " + p.rewardName);
    CompleteRewardVideo();
}

// Detaches from the client's events. The handlers' own check of the handle covers an event that
// still arrives after the wrapper is gone.
void IronSourceAdsManagers::OnDestroy() {
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

void IronSourceAdsManagers::OnApplicationPause(bool paused) {
    Append("OnApplicationPause : " + Bool(paused));
    if (ads::AdClient* client = Client()) client->OnApplicationPause(paused);
}

// --- fetching ---------------------------------------------------------------

void IronSourceAdsManagers::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void IronSourceAdsManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    if (ads::AdClient* client = Client()) client->LoadInterstitial();
}

void IronSourceAdsManagers::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    if (bannerLoaded) return;
    // A load with the last options that leaves the wanted state as it was.
    const bool wanted = isBannerWantShowNow;
    // ShowBannerAd sets the wanted flag to true, which is why its earlier value was saved. As the
    // banner is not loaded at this point, the call always takes the reload branch.
    ShowBannerAd(preBannerShowOptions);
    if (!wanted) HideBannerAd();
}

// --- banner -----------------------------------------------------------------

std::string IronSourceAdsManagers::GetOptionsInfo(const BannerShowOptions& options) {
    return engine::text::Format("{0},{1}", PositionName(options.Position), PromotSystem::EnumName(options.Size));
}

// Reuses the banner only if it is loaded with equal options. For example, with TOP and SmartBanner
// loaded, a request for TOP and SmartBanner just displays it, while BOTTOM and SmartBanner
// destroys it and loads a new one. The wanted flag and the last options are updated even when
// there is no client.
void IronSourceAdsManagers::ShowBannerAd(const BannerShowOptions& requested) {
    isBannerWantShowNow = true;
    // The caller's record may be the last-options record itself.
    const BannerShowOptions options = requested;
    Append("Show Banner Ad:" + GetOptionsInfo(options));
    ads::AdClient* client = Client();
    if (bannerLoaded && options == preBannerShowOptions) {
        if (client) client->DisplayBanner();
    } else {
        // Logged before the copy below, while preBannerShowOptions still holds the old options.
        Append("DestroyBannerAd To Reload:Banner Loaded " + Bool(bannerLoaded) + " --> PreOption :" +
               GetOptionsInfo(preBannerShowOptions) + " --> now Option " + GetOptionsInfo(options));
        // The loaded flag stays: a reloading banner still counts as loaded
        // until a failure or a destroy says otherwise.
        if (client) client->DestroyBanner();
        // Recorded before the load starts, because BannerAdLoadedEvent and IsBannerAdReady read
        // this record as the options of the current banner.
        CopyShowOptions(preBannerShowOptions, options);
        if (client) client->LoadBanner(options.GetBannerSize(), options.Position);
    }
    // A lock outranks a request: the banner is hidden but stays wanted until the lock is gone.
    if (CheckIsLockBanner() && client) client->HideBanner();
}

// With hide set, the banner ends up unwanted even if it was wanted before; FetchBannerAd, in
// contrast, keeps the earlier wish.
void IronSourceAdsManagers::LoadBanner(const BannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

// The loaded flag is left alone, so showing the same options again needs no new load.
void IronSourceAdsManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    Append("HideBannerAd:");
    if (ads::AdClient* client = Client()) client->HideBanner();
}

// The last options survive, so a later FetchBannerAd loads the same position and size again.
void IronSourceAdsManagers::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    isBannerWantShowNow = false;
    bannerLoaded = false;
    if (ads::AdClient* client = Client()) client->DestroyBanner();
}

// Goes through Instance(), so a lock can create the wrapper, whereas UnLockBanner only uses one
// that already exists.
void IronSourceAdsManagers::LockBanner(engine::GameObject* item) {
    IronSourceAdsManagers* w = Instance();
    if (!w || !item) return;
    auto& list = w->lockBannerItems;
    // Locks are not counted per object: locking twice adds one entry, and a single unlock releases
    // it.
    if (std::any_of(list.begin(), list.end(), [item](const auto& r) { return r.Get() == item; })) return;
    if (ads::AdClient* client = Client()) client->HideBanner();
    list.emplace_back(item);
}

void IronSourceAdsManagers::UnLockBanner(engine::GameObject* item) {
    IronSourceAdsManagers* w = _instance.Get();
    if (!w || !item) return;
    auto& list = w->lockBannerItems;
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& r) { return r.Get() == item; });
    if (it == list.end()) return;
    // With two objects holding locks, releasing the first leaves one entry and the banner stays
    // hidden; releasing the second empties the list and shows the banner if it is still wanted.
    list.erase(it);
    // Entries of destroyed lockers still count here, until a check drops them.
    if (isBannerWantShowNow && list.empty()) w->ShowBannerAd();
}

// Drops the entries of destroyed objects first, so an object that went away without unlocking
// cannot keep the banner hidden.
bool IronSourceAdsManagers::CheckIsLockBanner() {
    std::erase_if(lockBannerItems, [](const auto& r) { return !r; });
    return !lockBannerItems.empty();
}

// Does not prune, unlike CheckIsLockBanner: a destroyed object's entry still counts, so one live
// and one dead entry give false.
bool IronSourceAdsManagers::CheckIsOnlyLockBySpecialItem(engine::GameObject* item) const {
    return item && lockBannerItems.size() == 1 && lockBannerItems.front().Get() == item;
}

// Reads the stored instance directly, so asking about locks never creates a wrapper; without one
// the answer is false.
bool IronSourceAdsManagers::HasLockByItems() {
    IronSourceAdsManagers* w = _instance.Get();
    return w && w->CheckIsLockBanner();
}

bool IronSourceAdsManagers::IsWaitingBySpecialItem(engine::GameObject* item) {
    IronSourceAdsManagers* w = _instance.Get();
    return isBannerWantShowNow && w && w->CheckIsOnlyLockBySpecialItem(item);
}

// Says only that a banner with these options is loaded; it may still be unwanted or locked.
bool IronSourceAdsManagers::IsBannerAdReady(const BannerShowOptions& targetShowOptions) {
    return bannerLoaded && targetShowOptions == preBannerShowOptions;
}

// Never true together with IsInShowingBanner, since the two need opposite loaded flags. Both are
// false while the banner is unwanted or locked.
bool IronSourceAdsManagers::IsWaitingLoadingBanner() {
    return isBannerWantShowNow && !bannerLoaded && !HasLockByItems();
}

bool IronSourceAdsManagers::IsInShowingBanner() {
    return isBannerWantShowNow && bannerLoaded && !HasLockByItems();
}

// --- interstitial and rewarded video ---------------------------------------

void IronSourceAdsManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    ads::AdClient* client = Client();
    if (!client) return;
    // If nothing is ready, this call only starts a load. The ready event merely logs, so the
    // caller has to ask again to show the ad.
    if (client->IsInterstitialReady())
        client->ShowInterstitial();
    else
        FetchIntrstitialAd();
}

bool IronSourceAdsManagers::IsInterstitialAdReady() {
    // Called for its side effect too: the first query can create the wrapper, whose Awake starts
    // the loads.
    if (!Instance()) return false;
    ads::AdClient* client = Client();
    return client && client->IsInterstitialReady();
}

void IronSourceAdsManagers::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

bool IronSourceAdsManagers::IsRewardAdReady() {
    if (!Instance()) return false;
    ads::AdClient* client = Client();
    return client && client->IsRewardedVideoAvailable();
}

void IronSourceAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
    // Replaces the callback of any earlier request. It is run by the client's reward event through
    // CompleteRewardVideo, not from here.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    ads::AdClient* client = Client();
    const bool available = client && client->IsRewardedVideoAvailable();
    Append("ShowRewardVideo : " + Bool(available));
    if (available) client->ShowRewardedVideo();
}

void IronSourceAdsManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    // The callback is moved out and the member cleared before the call, so a second reward event
    // finds nothing to run. It also lets the callback request another video: the callback stored
    // by that request is not wiped afterwards. The explicit nullptr is needed because a moved-from
    // std::function has no guaranteed state.
    auto callback = std::move(rewardVideoCompleteCallBack);
    rewardVideoCompleteCallBack = nullptr;
    callback();
}

void IronSourceAdsManagers::validateIntegration() {
    Append("validateIntegration");
    if (ads::AdClient* client = Client()) client->ValidateIntegration();
}

void IronSourceAdsManagers::Append(const std::string& str) {
    // With showDebugLog off, neither the engine log nor additionLogInfo receives anything.
    if (!showDebugLog) return;
    const std::string message =
        engine::text::Format("{0}.{1} --> Time:{2}", GetTargetName(), str, engine::Time::unscaledTime());
    engine::Debug::Log(message);
    if (additionLogInfo) additionLogInfo(message);
}
