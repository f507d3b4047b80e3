// The hub's banner operations and the per-frame decision whether the
// promotion banner stands in for the ad network's.

#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "promotion/core/PromotSystemManagers.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/hub/SDKBannerAdComponent.h"
#include "sdk/hub/SDKManager.h"

using PromotSystem::PromotBannerShowOptions;
using PromotSystem::PromotSystemManagers;

namespace {

std::string Seconds() { return engine::text::ToString(engine::Time::unscaledTime()); }
std::string Bool(bool value) { return value ? "True" : "False"; }

const char* OptionName(SDKBannerAdComponent::PromotBannerOption option) {
    return option == SDKBannerAdComponent::PromotBannerOption::None ? "None" : "ForcePromotBanner";
}

void HidePromotBanner(PromotSystemManagers* promot) {
    if (promot && PromotSystemManagers::IsInShowingBanner()) promot->HideBannerAd();
}

}  // namespace

void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
    engine::Debug::Log(engine::text::Format("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", isAdmobBannerOpen, hide,
                                            engine::Time::unscaledTime()));
    if (!isAdmobBannerOpen) return;
    if (IronSourceAdsManagers* ads = IronSourceAdsManagers::Instance()) ads->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions& options) {
    engine::Debug::Log("ShowBanner : " + Bool(isAdmobBannerOpen) + "--> Time :" + Seconds());
    if (!isAdmobBannerOpen) return;
    if (IronSourceAdsManagers* ads = IronSourceAdsManagers::Instance()) ads->ShowBannerAd(options);
}

void SDKManager::HideBannerAd() {
    engine::Debug::Log("HideBannerAd : --> Time :" + Seconds());
    if (IronSourceAdsManagers* ads = IronSourceAdsManagers::Instance()) ads->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    engine::Debug::Log("DestroyBannerAd : --> Time :" + Seconds());
    if (IronSourceAdsManagers* ads = IronSourceAdsManagers::Instance()) ads->DestroyBannerAd();
}

void SDKManager::LockBanner(engine::GameObject* item) {
    IronSourceAdsManagers::LockBanner(item);
    if (PromotSystemManagers* promot = PromotSystemManagers::Instance()) promot->HideBannerAd();
}

void SDKManager::UnLockBanner(engine::GameObject* item) { IronSourceAdsManagers::UnLockBanner(item); }

bool SDKManager::IsBannerAdReady() const {
    return CheckIfEnableCashAd_Banner() && IronSourceAdsManagers::IsBannerAdReady();
}

bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) const {
    return CheckIfEnableCashAd_Banner() && IronSourceAdsManagers::IsBannerAdReady(options);
}

static std::string SpecialName(const engine::Ref<engine::GameObject>& item) {
    engine::GameObject* go = item.Get();
    return go ? go->GetName() : " null";
}

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::Debug::Log("AddSpecialPromotBannerOption :" + std::string(OptionName(target->promotBannerOption)) +
                       " --> Pre Special :" + SpecialName(specialPromotBannerOptionBanenr) + " --> Time :" + Seconds());
    if (target->promotBannerOption == SDKBannerAdComponent::PromotBannerOption::None) return;
    specialPromotBannerOptionBanenr = engine::Ref<engine::GameObject>(target->gameObject());
    LockBanner(target->gameObject());
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::Debug::Log("RemoveSpecialPromotBannerOption " + std::string(OptionName(target->promotBannerOption)) +
                       " --> Pre Special" + SpecialName(specialPromotBannerOptionBanenr) + " --> Time " + Seconds());
    engine::GameObject* own = target->gameObject();
    if (specialPromotBannerOptionBanenr.Get() == own) {
        UnLockBanner(own);
        specialPromotBannerOptionBanenr = {};
    } else if (target->promotBannerOption != SDKBannerAdComponent::PromotBannerOption::None) {
        // A forcing component that lost the special place to a later one
        // still holds its own lock; left there, it would hide the banner
        // for good.
        UnLockBanner(own);
    }
}

bool SDKManager::CheckBannerOptions(ads::BannerPosition position, PromotSystem::PromotBannerType size,
                                    PromotBannerShowOptions& options) {
    bool result = true;
    const auto wanted = position != ads::BannerPosition::TOP ? PromotSystem::PromotBannerPosition::Botton
                                                             : PromotSystem::PromotBannerPosition::Top;
    if (options.Position != wanted) {
        options.Position = wanted;
        result = false;
    }
    if (options.Size != size) {
        options.Size = size;
        return false;
    }
    return result;
}

void SDKManager::CheckPromotBannerState(engine::GameObject* specialitem) {
    SDKManager* hub = instance.Get();
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    if (!hub || !hub->isAdmobBannerOpen || !IronSourceAdsManagers::IsWantShowShowBanner()) {
        HidePromotBanner(promot);
        return;
    }
    if (!promot) return;
    if (!IronSourceAdsManagers::IsWaitingLoadingBanner()) {
        if (!specialitem) {
            HidePromotBanner(promot);
            return;
        }
        if (!promot->IsPromotBannerReady() && hub->CheckIfEnableCashAd_Banner()) {
            UnLockBanner(specialitem);
            HidePromotBanner(promot);
            return;
        }
        if (!IronSourceAdsManagers::HasLockByItems()) {
            LockBanner(specialitem);
        } else if (!IronSourceAdsManagers::IsWaitingBySpecialItem(specialitem)) {
            HidePromotBanner(promot);
            return;
        }
    }
    const bool same = CheckBannerOptions(IronSourceAdsManagers::preBannerPosition(),
                                         IronSourceAdsManagers::preBannerSize(),
                                         PromotSystemManagers::preBannerShowOptions);
    if ((!same || !PromotSystemManagers::IsInShowingBanner()) && promot->IsPromotBannerReady()) promot->ShowBannerAd();
}
