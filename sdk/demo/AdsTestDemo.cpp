/*
 * Connects the panel's toggles and buttons to the ad wrapper and the hub, both of which are looked
 * up and null-checked on use, so the panel does nothing where one is absent. Start copies the
 * current flags into the toggles, and the toggle handlers write changes back. Log lines travel the
 * other way, through a callback that Listen places in the wrapper and that ends in Append.
 */
#include "sdk/demo/AdsTestDemo.h"

#include "ads/AdClient.h"
#include "sdk/hub/SDKManager.h"

void AdsTestDemo::Start() {
    // A manager already assigned is kept; the shared instance fills an empty reference.
    if (!manager) manager = engine::Ref<IronSourceAdsManagers>(IronSourceAdsManagers::Instance());
    IronSourceAdsManagers* m = manager.Get();
    SDKManager* hub = SDKManager::Instance();
    // Set without notifying, so showing the present state does not run the toggle handlers.
    if (engine::Toggle* t = ironsourceDebugLog.Get(); t && m)
        t->SetIsOnWithoutNotify(m->showDebugLog);
    if (engine::Toggle* t = autoRefetch.Get(); t && m)
        t->SetIsOnWithoutNotify(m->autoRefetchWhileFetchFail);
    if (engine::Toggle* t = showHouseadWhileNoAds.Get(); t && hub)
        t->SetIsOnWithoutNotify(hub->showHouseAdWhileNoInterstitialAds);
    Listen(true);
}

// With no manager assigned yet there is nothing to listen to, and the Listen call in Start takes
// over once it has found one.
void AdsTestDemo::OnEnable() {
    if (manager) Listen(true);
}

void AdsTestDemo::OnDisable() {
    Listen(false);
}

// The wrapper holds one copy target; the panel takes it while enabled and
// gives it back only if it is still its own.
void AdsTestDemo::Listen(bool on) {
    IronSourceAdsManagers* m = manager.Get();
    // Repeated calls with the same state stop here, so both Start and OnEnable may ask to listen.
    // A panel that was not listening also leaves the wrapper's callback untouched when it is
    // disabled.
    if (!m || on == listening_) return;
    listening_ = on;
    if (on) {
        engine::Ref<AdsTestDemo> self(this);
        m->additionLogInfo = [self](const std::string& line) {
            if (AdsTestDemo* me = self.Get()) me->Append(line);
        };
    } else {
        m->additionLogInfo = nullptr;
    }
}

void AdsTestDemo::ToggleIronSourceDebug(bool flag) {
    IronSourceAdsManagers* m = manager.Get();
    // An unchanged flag returns early and the adapters are not told again.
    if (!m || m->showDebugLog == flag) return;
    m->showDebugLog = flag;
    if (ads::AdClient* client = ads::AdClient::Current()) client->SetAdaptersDebug(flag);
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    if (IronSourceAdsManagers* m = manager.Get()) m->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    if (SDKManager* hub = SDKManager::Instance()) hub->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ValidateIntegration() {
    if (IronSourceAdsManagers* m = manager.Get()) m->validateIntegration();
}

void AdsTestDemo::FetchAds() {
    if (IronSourceAdsManagers* m = manager.Get()) m->FetchAds();
}

void AdsTestDemo::ShowBannerAd() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowBannerAd(BannerShowOptions{});
}

void AdsTestDemo::DisplayBanenrWithoutLoad() {
    ShowBannerAd();
}

void AdsTestDemo::LoadBannerAd(bool) {
    if (SDKManager* hub = SDKManager::Instance()) hub->LoadBannerAd(BannerShowOptions{}, false);
}

void AdsTestDemo::HideBannerAd() {
    if (SDKManager* hub = SDKManager::Instance()) hub->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    if (SDKManager* hub = SDKManager::Instance()) hub->DestroyBannerAd();
}

void AdsTestDemo::ShowInterstitialAd() {
    if (SDKManager* hub = SDKManager::Instance())
        hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    if (SDKManager* hub = SDKManager::Instance())
        hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() {
    // The panel passes itself as the component, and its OnRewardAdCompleted override writes to the
    // console.
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void AdsTestDemo::Append(const std::string& text) {
    // The number is the message count before this line is added: an empty console gives "0--> ",
    // one holding three gives "3--> ".
    if (ScrollableText* c = console.Get())
        c->Append(std::to_string(c->messages.size()) + "--> " + text);
}
