#pragma once
// A screen's wish for the ad network's banner: while its object is active
// the component asks the hub for the banner with its options, closes it
// when disabled, and, when it forces the promotion banner (or the server
// turns the cash banner off), registers its object as the hub's special
// item so the promotion banner stands in.

#include "sdk/ads/BannerShowOptions.h"
#include "sdk/hub/SDKComponent.h"

struct SdkStatics;

class SDKBannerAdComponent : public SDKComponent {
public:
    enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    BannerShowOptions ShowOption;

    void LoadBannerAd();
    void CloseBanner();
    bool isBannerAdReadyFlag() const;
    void FreashData() override;

    void Start() override { LoadBannerAd(); }
    void Update() override;
    void OnDisable() override { CloseBanner(); }

    static bool hasInitAdmob;

private:
    friend struct SdkStatics;
    // The server turned the cash banner off: this component forces the
    // promotion banner from now on.
    bool CashBannerRefused() const;
};

// Locks the banner while a screen that must not be covered is shown.
class BannerToggler : public engine::MonoBehaviour {
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void LockBanner();
    void UnLockBanner();
    void LockBanner(engine::GameObject* item);
    void UnLockBanner(engine::GameObject* item);

    void OnEnable() override;
    void OnDisable() override;
};
