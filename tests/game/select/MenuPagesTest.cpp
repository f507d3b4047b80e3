// The map page and the level page on their shipped scenes: choosing and
// entering maps, locked maps, the level grid of the chosen map, stars and
// locks, the skip offer, and the unlock-all offer of the maps.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDELevelDataData.h"
#include "game/data/GDESceneDataData.h"
#include "game/data/GDEUserDataData.h"
#include "game/flow/Loading.h"
#include "game/select/LevelIcon.h"
#include "game/select/LevelSelect.h"
#include "game/select/SceneButton.h"
#include "game/select/SceneSelect.h"
#include "game/shell/Main.h"
#include "game/shop/UnlockAllItems_Scenes.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardWatchAdButton.h"
#include "sdk/rewards/SkipLevelButton.h"
#include "sdk/rewards/WatchADsToSkipLevel.h"
#include "../flow/FlowFixture.h"

namespace {

using engine::GameObject;

// The user record is reached through Main, while map and level records are looked up by key. Tests
// set these records before they open a page and then compare the page with the store. A test that
// opens a page twice must fetch its pointers again after the second start.
class MenuPagesTest : public flow_test::FlowFixture {
protected:
    // Main keeps one shared record, and its setters also write to PlayerPrefs, which is why tests
    // can check "UserData_money" directly after a purchase.
    std::shared_ptr<GDEUserDataData> User() { return Main::Sington()->GetUserData(); }
    // What the store holds, read afresh.
    std::string StoredScene() { return GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData")->nowScene(); }
    // The setters on the returned record store the value themselves: tests drop the pointer at
    // once and read the change back through a second call.
    static std::shared_ptr<GDESceneDataData> Map(const std::string& key) {
        return GDEDataExtensions::TryGetCustom<GDESceneDataData>(key);
    }
    // The number is joined to the key as it is, so 11 reads "level11". The shipped data ends at
    // level 40, so callers keep n within 1 to 40.
    static std::shared_ptr<GDELevelDataData> Level(int n) {
        return GDEDataExtensions::TryGetCustom<GDELevelDataData>("level" + std::to_string(n));
    }

    // The chosen map has to be stored before the scene starts, because the page picks its outline,
    // view and caption from it. The half second lets the lock button's scale settle before a test
    // reads it. The check for four buttons is what makes Button(0) to Button(3) valid.
    void OpenMaps(const std::string& chosen) {
        User()->set_nowScene(chosen);
        StartIn("SceneSelect");
        Run(0.5f);
        page_ = engine::Object::FindObjectOfType<SceneSelect>();
        ASSERT_NE(page_, nullptr);
        ASSERT_EQ(page_->sceneButtons.size(), 4u);
    }
    // The index counts from zero while map keys count from one, so Button(1) is the button of
    // "scene2".
    SceneButton* Button(size_t i) { return page_->sceneButtons[i].Get(); }
    static bool OutlineShown(SceneButton* b) { return b->outLine->gameObject()->activeSelf(); }
    // Panels and views are hidden by moving them to kOutOfSight, not by switching them off, so the
    // tests compare heights instead of activeSelf().
    static float PanelY(SceneButton* b) { return b->unlockPanel->transform()->position().y; }
    static float ViewY(SceneButton* b) { return b->mapView->transform()->position().y; }
    // The lock button is hidden by scaling it to 0 and shown at 1. The change takes time, so a
    // test runs half a second after an action before it reads the scale.
    float LockTweenScale() { return GameObject::Find("LockMapButton")->transform()->localScale().x; }

    // The icons are collected as soon as the scene has started, with no extra frames. A hidden
    // icon is not in the result, so an empty vector means that no level button shows. Callers rely
    // on grid order: entry i is the i-th level of the map.
    std::vector<LevelIcon*> OpenLevels(const std::string& chosen) {
        User()->set_nowScene(chosen);
        StartIn("LevelSelect");
        std::vector<LevelIcon*> shown;
        for (LevelIcon* icon : engine::Object::FindObjectsOfType<LevelIcon>()) shown.push_back(icon);
        return shown;
    }

    // The errors of the pages; the level page's video offers start the SDK
    // hub, whose promotion request fails without a server in the tests.
    std::vector<std::string> PageErrors() {
        std::vector<std::string> out;
        // With position 0, rfind can match only at the start of the line, so an error that merely
        // mentions the prefix further on is still reported.
        for (const std::string& line : Errors())
            if (line.rfind("PromotSystem:", 0) != 0) out.push_back(line);
        return out;
    }

    // Not owned: it points into the scene opened by the last OpenMaps call, and starting another
    // scene makes it stale until OpenMaps runs again.
    SceneSelect* page_ = nullptr;
};

// "scene2" is still locked here, so the test also shows that choosing a map does not depend on its
// being unlocked: index 1 gets the outline, view and panel although its lock picture shows.
TEST_F(MenuPagesTest, TheChosenMapAloneShowsItsOutlineViewAndPanel) {
    OpenMaps("scene2");
    const float pivotY = page_->unlockButtonsPivot->position().y;
    for (size_t i = 0; i < 4; ++i) {
        SceneButton* b = Button(i);
        ASSERT_TRUE(b->data);
        EXPECT_EQ(b->data->Key(), "scene" + std::to_string(i + 1));
        EXPECT_EQ(OutlineShown(b), i == 1) << i;
        if (i == 1) {
            EXPECT_FLOAT_EQ(PanelY(b), pivotY);
            EXPECT_FLOAT_EQ(ViewY(b), page_->viewPositionPivot->position().y);
        } else {
            EXPECT_FLOAT_EQ(PanelY(b), SceneButton::kOutOfSight) << i;
            EXPECT_FLOAT_EQ(ViewY(b), SceneButton::kOutOfSight) << i;
        }
        // Unlocked maps hint at entering; locked ones show their lock.
        EXPECT_EQ(b->tapToEnter->activeSelf(), b->data->isunlcok()) << i;
        EXPECT_EQ(b->lockImage->gameObject()->activeSelf(), !b->data->isunlcok()) << i;
    }
    EXPECT_EQ(page_->nowButton.Get(), Button(1));
    EXPECT_EQ(page_->info->text(), Map("scene2")->info());
    EXPECT_EQ(Button(1)->mapView->name->text(), "HARBOUR");
    EXPECT_TRUE(Button(1)->mapView->lockImage->enabled());
    EXPECT_FLOAT_EQ(LockTweenScale(), 1.0f) << "the chosen map is locked";
}

// The map is unlocked before the page opens, so the only difference between the two taps is
// whether the map was already the chosen one. Loading::loadName stays empty until a scene change
// is asked for, which separates choosing from entering.
TEST_F(MenuPagesTest, FirstTapChoosesSecondTapOnAnUnlockedMapEntersTheGarage) {
    Map("scene2")->set_isunlcok(true);
    OpenMaps("scene1");
    Button(1)->OnClick();
    EXPECT_EQ(StoredScene(), "scene2");
    EXPECT_TRUE(OutlineShown(Button(1)));
    EXPECT_FALSE(OutlineShown(Button(0)));
    EXPECT_EQ(Loading::loadName, "") << "one tap only chooses";
    Button(1)->OnClick();
    EXPECT_EQ(Loading::loadName, "Garage");
}

TEST_F(MenuPagesTest, ALockedMapIsChosenButNextShowsItsPanelInsteadOfEntering) {
    OpenMaps("scene1");
    Run(0.5f);
    // "scene1" is unlocked, so the lock button has shrunk to 0. This gives the later check for 1.0
    // a known starting point.
    EXPECT_FLOAT_EQ(LockTweenScale(), 0.0f);
    Button(2)->OnClick();
    Button(2)->OnClick();  // a second tap on a locked map does not enter either
    EXPECT_EQ(StoredScene(), "scene3");
    EXPECT_EQ(Loading::loadName, "");
    page_->OnNext();
    Run(0.5f);
    EXPECT_EQ(Loading::loadName, "") << "a locked map is not entered";
    EXPECT_FLOAT_EQ(LockTweenScale(), 1.0f);
    EXPECT_FLOAT_EQ(PanelY(Button(2)), page_->unlockButtonsPivot->position().y);

    // Runs the success step directly, without a purchase in the test. Afterwards the stored flag,
    // the button's lock picture and the lock button's scale must all agree, and the same OnNext()
    // that was refused above now enters.
    Button(2)->UnlockSuccess();
    Run(0.5f);
    EXPECT_TRUE(Map("scene3")->isunlcok()) << "stored";
    EXPECT_EQ(StoredScene(), "scene3");
    EXPECT_FLOAT_EQ(LockTweenScale(), 0.0f);
    EXPECT_FALSE(Button(2)->lockImage->gameObject()->activeSelf());
    page_->OnNext();
    EXPECT_EQ(Loading::loadName, "Garage");
}

TEST_F(MenuPagesTest, TheMapOfferShowsWhileAMapIsLockedAndOneBuyUnlocksThemAll) {
    // Find skips inactive objects, so a null result means the offer is hidden, even if it still
    // exists in the scene.
    auto shown = [] { return GameObject::Find("UnlockAllMaps") != nullptr; };
    // Bought one by one: the last map's own unlock hides the offer.
    for (int n = 2; n <= 3; ++n) Map("scene" + std::to_string(n))->set_isunlcok(true);
    // Maps 2 and 3 are already open, which leaves "scene4" as the only locked one. Its unlock must
    // therefore take the offer away without a restart of the page.
    OpenMaps("scene4");
    ASSERT_NE(page_->unlockAllScenes.Get(), nullptr);
    EXPECT_TRUE(shown());
    Button(3)->UnlockSuccess();
    EXPECT_FALSE(shown());
    StartIn("SceneSelect");
    EXPECT_FALSE(shown()) << "nothing left to unlock";

    // Locks the three maps again in the store. The page must be opened anew to pick this up, which
    // also gives page_ a live object after the restart above.
    for (int n = 2; n <= 4; ++n) Map("scene" + std::to_string(n))->set_isunlcok(false);
    OpenMaps("scene3");
    UnlockAllItems_Scenes* offer = page_->unlockAllScenes.Get();
    ASSERT_TRUE(shown());
    int posted = 0;
    // Counts the reward events: the refused purchase and the successful one together must post
    // exactly one, not one for each unlocked map.
    notify::NotificationCenter::DefaultCenter().AddHandler(
        page_, notify::names::PurchaseRewardEvent, [&](notify::Notification&) { ++posted; });
    // The price is read from the panel, so the two amounts below stay on either side of it
    // whatever it is: one coin short is refused, and price + 250 leaves exactly 250.
    const int32_t price = offer->unlockTypePanel->coin;
    User()->set_money(price - 1);
    offer->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData_money"), price - 1) << "short of the price: nothing taken";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("scene2_isunlcok"), 0);
    User()->set_money(price + 250);
    offer->unlockTypePanel->UnLockByCashBuy();
    Run(0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData_money"), 250);
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(engine::PlayerPrefs::GetInt("scene" + std::to_string(n) + "_isunlcok"), 1) << n;
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(shown());
    // The page shows every map open, the chosen one's view and caption too.
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Button(i)->lockImage->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(Button(2)->mapView->lockImage->enabled());
    EXPECT_FLOAT_EQ(LockTweenScale(), 0.0f);
    page_->OnNext();
    EXPECT_EQ(Loading::loadName, "Garage");
}

TEST_F(MenuPagesTest, AChosenMapMissingFromTheDataFallsBackToTheFirstUnlockedOne) {
    // Locking "scene1" makes "scene3" the first unlocked map, since "scene2" is locked as well.
    // With "scene1" left open, the test could not tell the first unlocked map from the first one
    // in the list.
    Map("scene1")->set_isunlcok(false);
    Map("scene3")->set_isunlcok(true);
    OpenMaps("scene9");
    // The fallback is also written to the store, so later readers of nowScene get a map that
    // exists.
    EXPECT_EQ(StoredScene(), "scene3");
    EXPECT_TRUE(OutlineShown(Button(2)));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "The chosen map \"scene9\" is not in the game data"));
}

TEST_F(MenuPagesTest, TheLevelPageListsTheChosenMapsLevelsWithLocksAndStars) {
    Level(11)->set_isunlcok(true);
    Level(11)->set_nowStars(2);
    Level(12)->set_isunlcok(true);
    Level(12)->set_nowStars(7);  // beyond the pictures: the last one
    Level(13)->set_isunlcok(true);
    Level(13)->set_nowStars(-1);
    std::vector<LevelIcon*> icons = OpenLevels("scene2");
    ASSERT_EQ(icons.size(), 10u);
    for (size_t i = 0; i < icons.size(); ++i) {
        LevelIcon* icon = icons[i];
        // The levels of "scene2" are 11 to 20, so icon 0 is level 11 and icon 9 is level 20. Only
        // the first three were unlocked above, hence the i > 2 in the checks that follow.
        EXPECT_EQ(icon->level, static_cast<int>(11 + i));
        EXPECT_EQ(icon->levelText->text(), std::to_string(11 + i));
        EXPECT_EQ(icon->islock, i > 2) << i;
        EXPECT_EQ(icon->lockimage->gameObject()->activeSelf(), i > 2) << i;
        EXPECT_FLOAT_EQ(icon->star->transform()->localScale().x, i > 2 ? 0.0f : 1.0f);
    }
    // The star count is the picture's index, held within 0 to 3: 2 stars take picture 2, 7 is cut
    // down to 3, and -1 is raised to 0.
    EXPECT_EQ(icons[0]->star->sprite(), icons[0]->starSprites[2].Get());
    EXPECT_EQ(icons[1]->star->sprite(), icons[1]->starSprites[3].Get());
    EXPECT_EQ(icons[2]->star->sprite(), icons[2]->starSprites[0].Get());
}

TEST_F(MenuPagesTest, ALockedLevelOnlyClicksAnUnlockedOneIsPlayed) {
    Level(2)->set_isunlcok(true);
    std::vector<LevelIcon*> icons = OpenLevels("scene1");
    ASSERT_EQ(icons.size(), 10u);
    User()->set_nowlevel(1);
    // Index 5 is level 6, which is locked: the click must change neither the current level nor the
    // scene to load. Index 1 below is level 2, unlocked before the page opened.
    icons[5]->OnClick();
    EXPECT_EQ(User()->nowlevel(), 1);
    EXPECT_EQ(Loading::loadName, "");
    icons[1]->OnClick();
    EXPECT_EQ(GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData")->nowlevel(), 2);
    EXPECT_EQ(Loading::loadName, "ingame");
}

TEST_F(MenuPagesTest, AMapWithoutLevelsShowsNoButtonAndReadsNothingPastItsList) {
    // Levels 11 to 20 are the whole list of "scene2", so moving them to another map leaves it
    // empty while the map itself stays valid.
    for (int n = 11; n <= 20; ++n) Level(n)->set_belongscene("scene1");
    std::vector<LevelIcon*> icons = OpenLevels("scene2");
    EXPECT_TRUE(icons.empty()) << "the one button the grid always makes stays hidden";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "The map \"scene2\" has no levels"));
    EXPECT_TRUE(PageErrors().empty()) << testing::PrintToString(PageErrors());
}

TEST_F(MenuPagesTest, TheSkipOfferSpotHidesWhenNoNextLevelIsLeftToUnlock) {
    struct Case {
        int nowlevel;
        bool nextUnlocked;
        bool shown;
    } cases[] = {{1, false, true}, {1, true, false}, {40, false, false}};
    for (const Case& c : cases) {
        User()->set_nowlevel(c.nowlevel);
        // There is no record for level 41, so the last case must not look one up and write through
        // it.
        if (c.nowlevel < 40) Level(c.nowlevel + 1)->set_isunlcok(c.nextUnlocked);
        OpenLevels("scene1");
        GameObject* skip = GameObject::Find("SkipLevel");
        EXPECT_EQ(skip != nullptr && skip->activeSelf(), c.shown) << c.nowlevel << " " << c.nextUnlocked;
    }
}

// The skip offer on the level page: a video watched there unlocks the
// next level, moves the current level on and shows the page again; on the
// last level (where the spot hides) its reward leads to the title.
TEST_F(MenuPagesTest, AVideoWatchedOnTheSkipOfferSkipsTheLevel) {
    SDKManager* hub = SDKManager::Instance();
    // Waits up to 40 steps of 0.25 s, ten seconds of game time, for the reward video to load, and
    // stops as soon as it is ready.
    for (int i = 0; i < 40 && !hub->IsRewardAdReady(); ++i) Step(0.25f);
    ASSERT_TRUE(hub->IsRewardAdReady());
    User()->set_nowlevel(3);
    OpenLevels("scene1");
    GameObject* spot = GameObject::Find("SkipLevel");
    ASSERT_NE(spot, nullptr);
    auto* offer = spot->GetComponentInChildren<RewardWatchAdButton>();
    auto* quick = spot->GetComponentInChildren<SkipLevelButton>();
    ASSERT_TRUE(offer && quick);
    // One frame lets the offer take up the hub's ready state before its picture and the quick
    // button's scale are read.
    Step(kDt);
    EXPECT_NE(GameObject::Find("Ready"), nullptr) << "the offer says a video is ready";
    EXPECT_EQ(quick->transform()->localScale(), engine::Vector3::one);
    offer->GetComponent<engine::Button>()->Press();
    // Long enough for the video to finish and its reward to arrive. Level 4 is then unlocked, the
    // current level moves from 3 to 4, and the page is asked for again.
    Run(3.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level4_isunlcok"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData_nowlevel"), 4);
    EXPECT_EQ(Loading::loadName, "LevelSelect");
    Run(3.0f);
    EXPECT_EQ(Active(), "LevelSelect") << "shown again through the loading scene";

    User()->set_nowlevel(40);
    OpenLevels("scene4");
    LevelSelect* page = engine::Object::FindObjectOfType<LevelSelect>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(GameObject::Find("SkipLevel"), nullptr);
    // The true argument includes inactive children. It is needed because the spot is hidden on
    // level 40, so a plain search would not reach the component.
    auto* last = page->GetComponentInChildren<WatchADsToSkipLevel>(true);
    ASSERT_NE(last, nullptr);
    // The hidden spot offers no button to press, so the reward step is called directly. The
    // current level must stay at 40 and not move on to 41.
    last->SuccessSkipLevel();
    EXPECT_EQ(Loading::loadName, "Cover");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData_nowlevel"), 40);
}

}  // namespace
