// Banner components, their locks and the hub's per-frame decision, over the
// scripted network with no promotion banner to stand in.

#include "sdk/hub/SDKBannerAdComponent.h"

#include "ads/SimulatedAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "promotion/core/PromotSystemManagers.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/hub/SDKManager.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

using Option = SDKBannerAdComponent::PromotBannerOption;
using PromotSystem::PromotBannerPosition;
using PromotSystem::PromotBannerShowOptions;
using PromotSystem::PromotBannerType;

class BannerTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        hub = SDKManager::Instance();
        net = ads::SimulatedAdNetwork::Get();
        Step(0.25f, 6);  // the start-up loads have answered
    }
    SDKBannerAdComponent* Screen(const char* name, Option option = Option::None) {
        auto* c = engine::GameObject::Create(name)->AddComponent<SDKBannerAdComponent>();
        c->promotBannerOption = option;
        return c;
    }
    size_t Locks() { return IronSourceAdsManagers::Instance()->lockItems().size(); }
    SDKManager* hub = nullptr;
    ads::SimulatedAdNetwork* net = nullptr;
};

TEST_F(BannerTest, AScreenShowsTheBannerWhileItIsActive) {
    SDKBannerAdComponent* screen = Screen("Cover");
    screen->ShowOption = BannerShowOptions(ads::BannerPosition::BOTTOM, PromotBannerType::SmartBanner);
    Step(0.25f, 6);
    EXPECT_TRUE(net->bannerVisible());
    EXPECT_EQ(net->bannerPosition(), ads::BannerPosition::BOTTOM);
    EXPECT_TRUE(screen->isBannerAdReadyFlag());
    screen->gameObject()->SetActive(false);
    EXPECT_FALSE(net->bannerVisible());
    EXPECT_FALSE(IronSourceAdsManagers::IsWantShowShowBanner());

    // With the switch off nothing is asked for, and the decision hides any
    // promotion banner.
    hub->CloseAdMobeBannerAllTheTime();
    log().Clear();
    Screen("Garage");
    Step();
    EXPECT_TRUE(log().Contains("LoadBannerAd : False --> Hide : False --> Time :"));
    EXPECT_FALSE(net->bannerVisible());
    EXPECT_FALSE(PromotSystem::PromotSystemManagers::isBannerWantShowNow);
}

TEST_F(BannerTest, ADialogLocksTheBannerUntilItCloses) {
    Screen("Cover");
    Step(0.25f, 2);
    ASSERT_TRUE(net->bannerVisible());
    engine::GameObject* dialog = engine::GameObject::Create("Dialog");
    dialog->SetActive(false);
    auto* toggler = dialog->AddComponent<BannerToggler>();
    toggler->autoLockBanner = toggler->autoUnLockBanner = true;
    dialog->SetActive(true);
    EXPECT_FALSE(net->bannerVisible());
    EXPECT_EQ(Locks(), 1u);
    dialog->SetActive(false);
    EXPECT_TRUE(net->bannerVisible()) << "still wanted: back at once";
    EXPECT_EQ(Locks(), 0u);
}

TEST_F(BannerTest, AServerWithoutCashBannersTurnsAScreenIntoTheSpecialItem) {
    SDKBannerAdComponent* screen = Screen("Cover");
    Step();
    PromotSystem::PromotSystemManagers::Instance()->promotFlag->enable_cash_ad_banner = "off";
    Step();
    EXPECT_EQ(screen->promotBannerOption, Option::ForcePromotBanner) << "within one frame";
    EXPECT_EQ(hub->specialItem(), screen->gameObject());
    EXPECT_EQ(Locks(), 1u);
    EXPECT_FALSE(net->bannerVisible()) << "the special item keeps the cash banner hidden";
    screen->gameObject()->SetActive(false);
    EXPECT_EQ(hub->specialItem(), nullptr);
    EXPECT_EQ(Locks(), 0u);
}

TEST_F(BannerTest, WithNoPromotionBannerReadyTheCashBannerShowsForAForcingScreen) {
    Screen("Garage", Option::ForcePromotBanner);
    Step();  // the screen's load locks the banner with its object
    Step(0.25f, 6);
    EXPECT_EQ(Locks(), 0u) << "the decision released the lock: nothing else can stand in";
    EXPECT_TRUE(net->bannerVisible());
}

TEST_F(BannerTest, AnEarlierForcingScreenReleasesItsOwnLockWhenItCloses) {
    // The promotion side claims a ready banner so the locks stay taken.
    PromotSystem::PromotSystemManagers::Instance()->promotFlag->enable_cash_ad_banner = "off";
    SDKBannerAdComponent* first = Screen("First", Option::ForcePromotBanner);
    Step();
    SDKBannerAdComponent* second = Screen("Second", Option::ForcePromotBanner);
    Step();
    EXPECT_EQ(hub->specialItem(), second->gameObject());
    EXPECT_EQ(Locks(), 2u);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Locks(), 1u) << "the earlier screen's lock goes with it";
    EXPECT_EQ(hub->specialItem(), second->gameObject());
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Locks(), 0u);
    EXPECT_EQ(hub->specialItem(), nullptr);
}

TEST_F(BannerTest, ClosingWithDestroyPreloadsAHiddenBanner) {
    SDKBannerAdComponent* screen = Screen("Shop");
    screen->destroyToClose = true;
    Step(0.25f, 6);
    screen->gameObject()->SetActive(false);
    EXPECT_FALSE(IronSourceAdsManagers::IsWantShowShowBanner());
    EXPECT_FALSE(IronSourceAdsManagers::IsBannerAdReady()) << "destroyed";
    Step(0.25f, 6);
    EXPECT_TRUE(IronSourceAdsManagers::IsBannerAdReady()) << "the next screen finds one ready";
    EXPECT_FALSE(net->bannerVisible());
}

TEST_F(BannerTest, PromotionOptionsFollowTheCashBanner) {
    struct Case {
        ads::BannerPosition position;
        PromotBannerType size;
        PromotBannerShowOptions before;
        bool unchanged;
        PromotBannerPosition after;
    };
    const Case cases[] = {
        {ads::BannerPosition::TOP, PromotBannerType::Banner, {PromotBannerPosition::Top, PromotBannerType::Banner}, true,
         PromotBannerPosition::Top},
        {ads::BannerPosition::BOTTOM, PromotBannerType::Banner, {PromotBannerPosition::Top, PromotBannerType::Banner},
         false, PromotBannerPosition::Botton},
        {ads::BannerPosition::TOP, PromotBannerType::SmartBanner,
         {PromotBannerPosition::Top, PromotBannerType::Banner}, false, PromotBannerPosition::Top},
    };
    for (const Case& c : cases) {
        PromotBannerShowOptions options = c.before;
        EXPECT_EQ(SDKManager::CheckBannerOptions(c.position, c.size, options), c.unchanged);
        EXPECT_EQ(options.Position, c.after);
        EXPECT_EQ(options.Size, c.size);
    }
}

}  // namespace
}  // namespace sdk_test
