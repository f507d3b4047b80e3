// The hub as the SDK layer meets it: its answers before any reply, a
// missing template, the promotion banner with its options and locks, the
// house interstitials and the banner's layout.

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "promotion/HubFixture.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotFullScreenInterstital.h"
#include "promotion/views/PromotInterstital.h"
#include "promotion/views/PromotMoreGamesList.h"

namespace {

using namespace PromotSystem;

class PromotShowTest : public promotion_testing::HubFixture {
protected:
    // Promotion on, with ready games in the promoted list.
    PromotSystemManagers* OnWithGames(int count) {
        PromotSystemManagers* hub = Hub();
        hub->promotFlag->enable_promote_other = true;
        for (int i = 0; i < count; ++i) {
            auto game = ReadyGame("g" + std::to_string(i));
            hub->promotGames.push_back(game);
            hub->promotInterstitialGames.push_back(game);
        }
        return hub;
    }
    PromotBanner* Banner() { return PromotItem::Live(Hub()->currentPromotBannerItem); }
};

TEST_F(PromotShowTest, BeforeAnyReplyCashAdsAreOnAndNothingIsPromoted) {
    PromotSystemManagers* hub = Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->GetName(), "PromotSystemManagers");
    EXPECT_TRUE(hub->enableCashAd_Banner());
    EXPECT_TRUE(hub->enableCashAd_Interstitial());
    EXPECT_TRUE(hub->enableCashAd_RewardVideo());
    EXPECT_FALSE(hub->enablePromot());
    EXPECT_FALSE(hub->enableOfferWall());
    EXPECT_FALSE(hub->enableMoreGameInsterstitial());
    EXPECT_FALSE(hub->IsPromotBannerReady());
    EXPECT_FALSE(hub->IsPromotInterstitialReady());
    EXPECT_FALSE(hub->IsPromotFullScreenInterstitialReady());
    EXPECT_EQ(hub->promotGamesCount(), 0);
    EXPECT_FALSE(hub->CheckAllowOfferWallButton());
    EXPECT_FALSE(PromotSystemManagers::IsInShowingBanner());
    EXPECT_FALSE(hub->InShowingInterstitalTypePromotItem());
    // Games held while the switch is off are not promoted.
    hub->promotGames.push_back(ReadyGame("g1"));
    EXPECT_EQ(hub->promotGamesCount(), 0);
    EXPECT_FALSE(hub->hasLoadPromotGameList());
}

TEST_F(PromotShowTest, AMissingTemplateLeavesNoHubAllRun) {
    std::filesystem::remove(root_ / "resources" / "PromotSystemManagers.json");
    EXPECT_EQ(PromotSystemManagers::Instance(), nullptr);
    WriteTemplate("PromotSystemManagers", R"({"id": 2, "type": "PromotSystemManagers", "fields": {}})");
    EXPECT_EQ(PromotSystemManagers::Instance(), nullptr) << "the template is tried once per run";
    EXPECT_EQ(log().Lines(engine::LogType::Error).size(), 1u);
    // Callers cope with none.
    PromotSystemManagers::LockBanner(owner_->gameObject());
    PromotSystemManagers::UnLockBanner(owner_->gameObject());
    EXPECT_FALSE(PromotSystemManagers::IsInShowingBanner());
    if (auto* list = PromotMoreGamesList::Instance()) {
        EXPECT_FALSE(list->readyToShow());
    }
}

TEST_F(PromotShowTest, AManagerMadeFromTheTemplateAnnouncesTheAppsOwnIdentifier) {
    PromotSystemManagers* hub = Hub();
    EXPECT_EQ(hub->bundle(), engine::Application::identifier());
    EXPECT_NE(engine::GameObject::Find("PromotOrientationManager"), nullptr);
}

TEST_F(PromotShowTest, AManagerPlacedInASceneKeepsItsBundleAndThePlatformIsDetectedOnce) {
    auto* placed = engine::GameObject::Create("placed")->AddComponent<PromotSystemManagers>();
    placed->set_bundle("com.example.other");
    ASSERT_EQ(PromotSystemManagers::Instance(), placed);
    EXPECT_EQ(placed->gameObject()->GetName(), "PromotSystemManagers");
    EXPECT_EQ(placed->bundle(), "com.example.other");
    EXPECT_EQ(placed->platform(), PromotPlatformType::Android);
    placed->set_platform(PromotPlatformType::IOS);
    EXPECT_EQ(placed->platform(), PromotPlatformType::IOS);
    auto* fresh = engine::GameObject::Create("fresh")->AddComponent<PromotSystemManagers>();
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(fresh->platform(), PromotPlatformType::IOS);
}

TEST_F(PromotShowTest, BannerShowsHidesAndFollowsItsLocks) {
    WriteSlotTemplate("PromotBanner", R"(, "bannerSizePortraitPreset": [{"type": 1, "lengthRation": 0.6, "heightPreset": 100}])");
    PromotSystemManagers* hub = OnWithGames(2);
    hub->ShowBannerAd(PromotBannerShowOptions(PromotBannerPosition::Botton, PromotBannerType::Banner));
    ASSERT_NE(Banner(), nullptr);
    EXPECT_TRUE(Banner()->gameObject()->activeSelf());
    EXPECT_TRUE(PromotSystemManagers::IsInShowingBanner());
    EXPECT_EQ(PromotSystemManagers::GetOptionsInfo(PromotSystemManagers::preBannerShowOptions), "Botton,Banner");
    ASSERT_NE(Banner()->detailItem->gameInfo, nullptr);
    EXPECT_TRUE(Banner()->itemRoot->activeSelf());

    engine::GameObject* dialog = engine::GameObject::Create("dialog");
    engine::GameObject* pause = engine::GameObject::Create("pause");
    PromotSystemManagers::LockBanner(dialog);
    PromotSystemManagers::LockBanner(dialog);
    PromotSystemManagers::LockBanner(pause);
    EXPECT_EQ(hub->lockBannerItems.size(), 2u);
    EXPECT_FALSE(Banner()->gameObject()->activeSelf());
    EXPECT_FALSE(PromotSystemManagers::IsInShowingBanner());
    PromotSystemManagers::UnLockBanner(dialog);
    EXPECT_FALSE(Banner()->gameObject()->activeSelf()) << "one lock is left";
    // A lock whose object died holds nothing.
    engine::Object::DestroyImmediate(pause);
    EXPECT_FALSE(hub->CheckIsLockBanner());
    hub->ShowBannerAd();
    EXPECT_TRUE(Banner()->gameObject()->activeSelf());
    EXPECT_TRUE(PromotSystemManagers::IsInShowingBanner());

    hub->HideBannerAd();
    EXPECT_FALSE(Banner()->gameObject()->activeSelf());
    EXPECT_FALSE(PromotSystemManagers::IsInShowingBanner());
    engine::GameObject* other = engine::GameObject::Create("other");
    PromotSystemManagers::LockBanner(other);
    PromotSystemManagers::UnLockBanner(other);
    EXPECT_FALSE(Banner()->gameObject()->activeSelf()) << "no show was wanted";

    hub->DestroyBannerAd();
    Step();
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(PromotShowTest, TheLastUnlockShowsTheBannerAgainWithTheLastOptions) {
    WriteSlotTemplate("PromotBanner", R"(, "bannerSizePortraitPreset": [{"type": 1, "lengthRation": 0.6, "heightPreset": 100}])");
    PromotSystemManagers* hub = OnWithGames(1);
    engine::GameObject* lock = engine::GameObject::Create("lock");
    PromotSystemManagers::LockBanner(lock);
    hub->ShowBannerAd(PromotBannerShowOptions(PromotBannerPosition::Top, PromotBannerType::Banner));
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->gameObject()->activeSelf()) << "loaded, then hidden by the lock";
    PromotSystemManagers::UnLockBanner(lock);
    EXPECT_TRUE(Banner()->gameObject()->activeSelf());
}

TEST_F(PromotShowTest, WithPromotionOffTheBannerIsLoadedAndHidden) {
    WriteSlotTemplate("PromotBanner");
    PromotSystemManagers* hub = Hub();
    hub->ShowBannerAd();
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->gameObject()->activeSelf());
    EXPECT_TRUE(PromotSystemManagers::isBannerWantShowNow);
}

TEST_F(PromotShowTest, AMissingViewTemplateLogsOnceAndShowsNothing) {
    PromotSystemManagers* hub = OnWithGames(1);
    hub->ShowInterstitialAds();
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Can't find target item:(PromotInterstital). ( didn't have target prefab)"));
    EXPECT_FALSE(hub->InShowingInterstitalTypePromotItem());
    WriteTemplate("PromotFullScreenInterstital", R"({"id": 3, "type": "Image", "fields": {}})");
    hub->promotFullScreenInterstitialGames = hub->promotGames;
    hub->ShowFullScreenInterstitialAds();
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Can't find target item:(PromotFullScreenInterstital). ( didn't containt target "
                               "compoment in prefab)"));
    EXPECT_TRUE(engine::Object::FindObjectsOfType<PromotFullScreenInterstital>().empty());
}

TEST_F(PromotShowTest, HouseInterstitialShowsOnlyWhenReady) {
    WriteSlotTemplate("PromotInterstital");
    PromotSystemManagers* hub = Hub();
    hub->ShowInterstitialAds();
    EXPECT_EQ(PromotItem::Live(hub->currentPromotInterstital), nullptr) << "promotion off: nothing made";
    hub = OnWithGames(2);
    hub->ShowInterstitialAds();
    PromotInterstital* view = PromotItem::Live(hub->currentPromotInterstital);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(hub->InShowingInterstitalTypePromotItem());
    ASSERT_NE(view->detailItem->gameInfo, nullptr);
    EXPECT_EQ(view->detailItem->resource_ids, std::vector<std::string>{view->detailItem->gameInfo->game_id + "-icon"});
    view->gameObject()->SetActive(false);
    EXPECT_FALSE(hub->InShowingInterstitalTypePromotItem());
}

TEST_F(PromotShowTest, BannerLayoutFollowsItsPresetAndEdge) {
    WriteSlotTemplate("PromotBanner",
                      R"(, "bannerSizePortraitPreset": [{"type": 1, "lengthRation": 0.6, "heightPreset": 100},
                                                         {"type": 1, "lengthRation": 0.9, "heightPreset": 300}],
                          "bannerSizeLandscapePreset": [{"type": 1, "lengthRation": 0.5, "heightPreset": 80}])");
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    OnWithGames(1);
    struct Case {
        engine::ScreenOrientation screen;
        PromotBannerPosition position;
        PromotBannerType type;
        engine::Vector2 size, anchor, place;
    } cases[] = {
        {engine::ScreenOrientation::Portrait, PromotBannerPosition::Top, PromotBannerType::Banner, {432, 100}, {0.5f, 1}, {0, -50}},
        {engine::ScreenOrientation::Portrait, PromotBannerPosition::Botton, PromotBannerType::Banner, {432, 100}, {0.5f, 0}, {0, 50}},
        {engine::ScreenOrientation::LandscapeRight, PromotBannerPosition::Top, PromotBannerType::Banner, {360, 80}, {0.5f, 1}, {0, -40}},
        // No preset of this type: size and place stay.
        {engine::ScreenOrientation::LandscapeRight, PromotBannerPosition::Botton, PromotBannerType::SmartBanner, {360, 80}, {0.5f, 1}, {0, -40}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetOrientation(c.screen);
        Hub()->ShowBannerAd(PromotBannerShowOptions(c.position, c.type));
        ASSERT_NE(Banner(), nullptr);
        engine::RectTransform* rect = Banner()->detailItem->rectTransform();
        SCOPED_TRACE(EnumName(c.position) + " " + engine::ToString(c.screen));
        EXPECT_EQ(rect->rect().width, c.size.x);
        EXPECT_EQ(rect->rect().height, c.size.y);
        EXPECT_EQ(rect->anchorMin(), c.anchor);
        EXPECT_EQ(rect->anchorMax(), c.anchor);
        EXPECT_EQ(rect->anchoredPosition(), c.place);
    }
}

}  // namespace
