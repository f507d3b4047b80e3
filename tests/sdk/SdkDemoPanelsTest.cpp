// The SDK scene as placed: its drop-downs (scenes, ad positions, the banner
// test's three lists) chosen entry by entry, the ad test panel's switches
// and the new-game house-ad panel; and the banner test panel on its own.

#include <algorithm>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "ads/SimulatedAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "promotion/core/PromotSystemManagers.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/demo/AdsTestDemo.h"
#include "sdk/demo/SDKBannarTest.h"
#include "sdk/demo/SDKDemoScene.h"
#include "sdk/houseads/InterstitalHouseAdPanel.h"
#include "sdk/houseads/InterstitalHouseAdPanelButton.h"
#include "sdk/hub/SDKBannerAdComponent.h"
#include "sdk/hub/SDKManager.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/ScrollableText.h"
#include "ui/dialogs/MessageBox.h"

namespace sdk_test {
namespace {

using Option = SDKBannerAdComponent::PromotBannerOption;

// Loads the SDK scene and works its controls through the same handlers the player reaches, then
// checks that each choice arrives in the object behind it: the active scene, the banner loader,
// the ad managers or the simulated network. Entries reads a drop-down's list and Choose clicks one
// entry, so the drop-down tests cover the wiring from click to setting. Loads and ads need time to
// answer, so steps of a quarter second stand between an action and its check. The last test builds
// its objects by hand, without the scene.
std::vector<std::string> Entries(DropDownItem* drop) {
    std::vector<std::string> texts;
    // A destroyed entry keeps its place as a marker, so a comparison shows which position was
    // lost.
    for (const auto& e : drop->itemButtons) texts.push_back(e ? e->text() : "<gone>");
    return texts;
}

// Clicks the entry showing `value`, as the player does.
void Choose(DropDownItem* drop, const std::string& value) {
    // Returns straight after the click: with duplicate texts the first entry wins, and the loop
    // does not go on over a list the click's handlers may have changed. A missing entry fails the
    // test but does not end it.
    for (const auto& e : drop->itemButtons) {
        if (e && e->text() == value) {
            e->GetComponent<engine::Button>()->onClick.Invoke();
            return;
        }
    }
    ADD_FAILURE() << drop->gameObject()->name() << " has no entry " << value;
}

class SdkDemoPanelsTest : public SdkFixture {
protected:
    void SetUp() override {
        // The base registers the component types and installs the services, which must be there
        // before a scene that uses them is loaded.
        SdkFixture::SetUp();
        engine::SceneManager::LoadScene("SDKDemo");
        Step(0.25f, 6);  // the start-up loads have answered
    }
    static DropDownItem* Drop(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // Null stands both for a missing object and for one without a drop-down, so callers check
        // before use.
        return go ? go->GetComponent<DropDownItem>() : nullptr;
    }
    static std::string Active() { return std::string(engine::SceneManager::GetActiveScene().name()); }
};

TEST_F(SdkDemoPanelsTest, TheSceneDropDownLoadsTheChosenSceneInTheBackground) {
    DropDownItem* scenes = Drop("SceneDropDown");
    ASSERT_NE(scenes, nullptr);
    // The comparison covers order as well as names: the list has to follow the build, with Splash
    // first.
    const std::vector<std::string> build = {"Splash", "Suoqu",  "Cover",  "Help", "Loading", "SceneSelect",
                                            "LevelSelect", "Garage", "Shop", "ingame", "SDKDemo"};
    EXPECT_EQ(Entries(scenes), build);
    EXPECT_EQ(scenes->Value(), "SDKDemo") << "the current scene is selected";
    // The list is opened first, so the folded state checked below must come from the choice.
    scenes->ToggleFold(false);
    Choose(scenes, "Help");
    EXPECT_TRUE(scenes->foldFlag) << "a choice folds the list";
    // Two steps give 0.5 s, still within the hold; the four after them reach 1.5 s, past it.
    Step(0.25f, 2);
    EXPECT_EQ(Active(), "SDKDemo") << "shown no earlier than a second after the choice";
    Step(0.25f, 4);
    EXPECT_EQ(Active(), "Help");
}

TEST_F(SdkDemoPanelsTest, TheAdPositionDropDownChoosesThePositionShown) {
    auto* demo = engine::Object::FindObjectOfType<SDKDemoScene>();
    DropDownItem* positions = Drop("AdPosition");
    ASSERT_NE(demo, nullptr);
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(positions->Value(), "SplashScreen");
    EXPECT_GT(positions->itemButtons.size(), 2u);
    Choose(positions, "GameFail");
    EXPECT_EQ(demo->adPosition, PromotSystem::InterstitialAdPosition::GameFail);
    // Start-up and the choice may have logged already; clearing makes the line found below the
    // work of ShowAdByPosition.
    log().Clear();
    demo->ShowAdByPosition();
    EXPECT_TRUE(log().Contains("ShowInterstitialAdByCheckAllAdTypes:"));
}

TEST_F(SdkDemoPanelsTest, TheBannerListsShowTheBannersOptionsAndAChoiceReloadsIt) {
    auto* banner = engine::Object::FindObjectOfType<SDKBannarTest>();
    ASSERT_NE(banner, nullptr);
    SDKBannerAdComponent* loader = banner->admobBannerLoader.Get();
    ASSERT_NE(loader, nullptr);
    DropDownItem* size = Drop("BannerSize");
    DropDownItem* position = Drop("BannerPosition");
    DropDownItem* option = Drop("BannerPromotOption");
    ASSERT_TRUE(size && position && option);
    EXPECT_EQ(Entries(size), (std::vector<std::string>{"SmartBanner", "Banner"}));
    EXPECT_EQ(Entries(position), (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_EQ(Entries(option), (std::vector<std::string>{"None", "ForcePromotBanner"}));
    EXPECT_EQ(size->Value(), "SmartBanner");
    EXPECT_EQ(position->Value(), "BOTTOM");
    EXPECT_EQ(option->Value(), "None");

    auto* net = ads::SimulatedAdNetwork::Get();
    // Checked on the network before the choice, so TOP further down is a real change and not the
    // starting state.
    EXPECT_EQ(net->bannerPosition(), ads::BannerPosition::BOTTOM);
    Choose(position, "TOP");
    // The loader's option alone would not prove a reload. One second of frames lets the new banner
    // reach the network, which is asked as well.
    Step(0.25f, 4);
    EXPECT_EQ(loader->ShowOption.Position, ads::BannerPosition::TOP);
    EXPECT_EQ(net->bannerPosition(), ads::BannerPosition::TOP) << "the banner was loaded again";
    Choose(size, "Banner");
    // Read without a step in between: the choice writes the loader's option during the click
    // itself.
    EXPECT_EQ(loader->ShowOption.Size, PromotSystem::PromotBannerType::Banner);
    Choose(option, "ForcePromotBanner");
    EXPECT_EQ(loader->promotBannerOption, Option::ForcePromotBanner);
    // The tip belongs to cash banners being off, so its absence means something only once they are
    // known to be on.
    ASSERT_TRUE(SDKManager::Instance()->CheckIfEnableCashAd_Banner());
    EXPECT_NE(MessageBox::Instance()->MessageText()->text(), SDKBannarTest::kCashBannerOffTip)
        << "cash banners are on: no tip";

    banner->CloseBannerAd();
    Step();
    EXPECT_FALSE(net->bannerVisible());
}

TEST_F(SdkDemoPanelsTest, TheAdSwitchesShowAndSetTheirSettings) {
    IronSourceAdsManagers* manager = IronSourceAdsManagers::Instance();
    auto* demo = engine::Object::FindObjectOfType<AdsTestDemo>();
    ASSERT_TRUE(manager && demo && demo->ironsourceDebugLog && demo->autoRefetch && demo->showHouseadWhileNoAds);
    EXPECT_EQ(demo->ironsourceDebugLog->isOn(), manager->showDebugLog);
    EXPECT_EQ(demo->autoRefetch->isOn(), manager->autoRefetchWhileFetchFail);
    EXPECT_EQ(demo->showHouseadWhileNoAds->isOn(), SDKManager::Instance()->showHouseAdWhileNoInterstitialAds);
    // The opposite of the current value is set, so the test holds whatever the scene's default is
    // and cannot pass on an unchanged setting.
    const bool refetch = manager->autoRefetchWhileFetchFail;
    demo->autoRefetch->SetIsOn(!refetch);
    EXPECT_EQ(manager->autoRefetchWhileFetchFail, !refetch);
    const bool house = SDKManager::Instance()->showHouseAdWhileNoInterstitialAds;
    demo->showHouseadWhileNoAds->SetIsOn(!house);
    EXPECT_EQ(SDKManager::Instance()->showHouseAdWhileNoInterstitialAds, !house);
}

TEST_F(SdkDemoPanelsTest, TheAdTestPanelNumbersItsConsoleLinesAndNeverLoadsAHiddenBanner) {
    auto* demo = engine::Object::FindObjectOfType<AdsTestDemo>();
    ASSERT_NE(demo, nullptr);
    ScrollableText* console = demo->console.Get();
    ASSERT_NE(console, nullptr);
    // Without a ready ad the show could not reach its completion line, so this stops the test
    // early with the true cause.
    ASSERT_TRUE(SDKManager::Instance()->IsRewardAdReady());
    demo->ShowRewardVideo();
    // Thirteen steps make 3.25 s, enough for the simulated video to run to its end and report.
    Step(0.25f, 13);
    // The console wraps and colours its lines: read them back as one text.
    std::string shown;
    // Each line is taken by copy, since the clean-up edits it and the console's own messages must
    // stay as they are.
    for (std::string line : console->messages) {
        for (const char* tag : {"</color>", "<color="}) {
            // A closing tag goes by its own length of 8 characters, an opening one up to its
            // bracket: in "<color=red>abc" the bracket is at 10, so 11 characters go and "abc"
            // stays.
            for (size_t at; (at = line.find(tag)) != std::string::npos;)
                line.erase(at, std::string(tag) == "<color=" ? line.find('>', at) - at + 1 : std::string(tag).size());
        }
        // Spaces go as well, so the place where a line was wrapped cannot split the text searched
        // for, which has none.
        std::erase(line, ' ');
        shown += line;
    }
    EXPECT_NE(shown.find("-->OnRewardAdCompleted"), std::string::npos) << shown;

    log().Clear();
    demo->LoadBannerAd(true);
    EXPECT_TRUE(log().Contains("--> Hide : False --> Time :")) << "the argument is ignored";

    // Only the panel's reference is emptied; the console object lives on, so its messages can
    // still be counted.
    demo->console = {};
    const size_t lines = console->messages.size();
    demo->Append("dropped");
    EXPECT_EQ(console->messages.size(), lines) << "without a console lines are dropped";
}

// No promoted picture is ever preloaded, so the panel opens with its
// not-ready face and counts one click saying so.
TEST_F(SdkDemoPanelsTest, TheNewGameButtonOpensTheHouseAdPanelNotReady) {
    Step(0.25f, 40);  // past the analytics hold
    engine::GameObject* panel = engine::GameObject::Find("NewGamePanel");
    EXPECT_EQ(panel, nullptr) << "hidden at its first update";
    // Find passes over inactive objects, as the null above shows, so the hidden panel is reached
    // through its instance.
    auto* house = InterstitalHouseAdPanel::Instance();
    ASSERT_NE(house, nullptr);
    engine::GameObject* root = house->gameObject();
    EXPECT_FALSE(root->activeSelf());

    auto* button = engine::Object::FindObjectOfType<InterstitalHouseAdPanelButton>();
    ASSERT_NE(button, nullptr);
    engine::PointerEventData event;
    button->OnPointerUp(event);
    EXPECT_TRUE(root->activeSelf());
    ASSERT_EQ(house->newGameNoReadyItems.size(), 1u);
    EXPECT_TRUE(house->newGameNoReadyItems[0]->activeSelf());
    EXPECT_FALSE(house->newGameReadyItems[0]->activeSelf());
    const std::vector<std::string> sent = SentEvents();
    // The event name carries the ready state and the link, here empty, so nothing stands between
    // "GameLink:" and "_Clicked". The exact count also catches an event sent twice.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "HouseAdNewsPanel_sdkdemoready:FalseGameLink:_Clicked"), 1);

    log().Clear();
    house->OnClickNewGame();
    EXPECT_TRUE(log().Contains("New Game Panel Game Link : is empty . Should not have this event --> Time "));
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    house->newGamePanelGameLink = "https://store.example.org/new";
    house->OnClickNewGame();
    EXPECT_TRUE(log().Contains("New Game Panel Game Link :(https://store.example.org/new) --> Time "));
    // Comparing the whole list proves that the first click, with its empty link, opened nothing
    // and the second opened one page.
    EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{"https://store.example.org/new"});

    house->CloseNewGamesPanel();
    EXPECT_FALSE(root->activeSelf());
}

// The banner test panel without the scene: no loader leaves every step
// idle, and a name that is no position keeps the position, logged.
class SDKBannarTestPanel : public SdkFixture {};

TEST_F(SDKBannarTestPanel, WithoutLoaderOrWithAnUnknownName) {
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<SDKBannarTest>();
    Step();
    idle->ShowBannerAd();
    idle->CloseBannerAd();
    // Both calls have to return quietly when the loader reference is empty.
    EXPECT_TRUE(Errors().empty());

    auto* loader = engine::GameObject::Create("Loader")->AddComponent<SDKBannerAdComponent>();
    loader->ShowOption.Position = ads::BannerPosition::BOTTOM;
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<SDKBannarTest>();
    banner->admobBannerLoader = engine::Ref<SDKBannerAdComponent>(loader);
    auto* drop = engine::GameObject::Create("Odd")->AddComponent<DropDownItem>();
    Step();
    // SIDEWAYS is made the selected value, so the handler reads a name that matches no position.
    // The loader starts at BOTTOM, so a fallback to TOP would show.
    drop->Init(std::vector<std::string>{"TOP", "SIDEWAYS"}, "SIDEWAYS");
    banner->ChangeLayoutPosition(drop);
    EXPECT_EQ(loader->ShowOption.Position, ads::BannerPosition::BOTTOM);
    EXPECT_FALSE(Errors().empty()) << "the unknown name is logged";
}

}  // namespace
}  // namespace sdk_test
