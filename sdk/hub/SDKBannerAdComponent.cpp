#include "sdk/hub/SDKBannerAdComponent.h"

#include "sdk/hub/SDKManager.h"

bool SDKBannerAdComponent::CashBannerRefused() const {
    SDKManager* hub = SDKManager::Instance();
    return promotBannerOption == PromotBannerOption::None && hub && !hub->CheckIfEnableCashAd_Banner();
}

bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
    SDKManager* hub = SDKManager::Instance();
    return hub && hub->IsBannerAdReady(ShowOption);
}

void SDKBannerAdComponent::LoadBannerAd() {
    SDKManager* hub = SDKManager::Instance();
    if (!hub) return;
    if (CashBannerRefused()) promotBannerOption = PromotBannerOption::ForcePromotBanner;
    if (hasInitAdmob && isBannerAdReadyFlag()) {
        hub->ShowBannerAd(ShowOption);
    } else {
        hasInitAdmob = true;
        hub->LoadBannerAd(ShowOption, false);
    }
    hub->AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
    SDKManager* hub = SDKManager::Live();
    if (!hub) return;
    if (destroyToClose) {
        hub->DestroyBannerAd();
        hub->LoadBannerAd(ShowOption, true);
    } else {
        hub->HideBannerAd();
    }
    hub->RemoveSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::Update() {
    if (!CashBannerRefused()) return;
    CloseBanner();
    promotBannerOption = PromotBannerOption::ForcePromotBanner;
    LoadBannerAd();
}

void SDKBannerAdComponent::FreashData() {
    SDKManager* hub = SDKManager::Instance();
    if (hub && hub->isAdmobBannerOpen)
        LoadBannerAd();
    else
        CloseBanner();
}

void BannerToggler::LockBanner() { SDKManager::LockBanner(gameObject()); }
void BannerToggler::UnLockBanner() { SDKManager::UnLockBanner(gameObject()); }
void BannerToggler::LockBanner(engine::GameObject* item) { SDKManager::LockBanner(item); }
void BannerToggler::UnLockBanner(engine::GameObject* item) { SDKManager::UnLockBanner(item); }

void BannerToggler::OnEnable() {
    if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner();
}
