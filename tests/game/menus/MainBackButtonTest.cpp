// The back button: pop what the widget stack shows, restore the cache,
// else change to the back scene; a second click within a second of real
// time is ignored; with checkifNeedItem it hides when it could do nothing.

#include "game/menus/MainBackButton.h"

#include "engine/ui/Button.h"
#include "ui/widget/WidgetPopAndCacheButton.h"
#include "ui/widget/WidgetStackFixture.h"

namespace {

using Velgora::Widget::WidgetName;

class MainBackButtonTest : public ui_test::WidgetStackFixture {
protected:
    // The scene name is set before the Step, so the component's first frame already sees it. Tests
    // press back->backButton after that frame.
    MainBackButton* MakeBack(const std::string& backScene) {
        engine::GameObject* go = MakeUi("Back", canvas);
        go->AddComponent<engine::Button>();
        auto* back = go->AddComponent<MainBackButton>();
        back->backSceneName = backScene;
        Step();
        return back;
    }
    // A requested scene change shows as an object named "changer" in the world, so no scene has to
    // load here.
    bool ChangeRequested() { return engine::GameObject::Find("changer") != nullptr; }
};

TEST_F(MainBackButtonTest, PopsFirstThenChangesSceneWithTheDoubleClickGuard) {
    MainBackButton* back = MakeBack("Cover");
    Push(WidgetName::SettingPanel);
    back->backButton->Press();
    EXPECT_EQ(manager->nowStackSize(), 0) << "the open widget went first";
    EXPECT_FALSE(ChangeRequested());
    Step(0.25f, 2);  // half a second later
    back->backButton->Press();
    EXPECT_EQ(log().Count("Ignore Double Click"), 1);
    EXPECT_FALSE(ChangeRequested());
    // Now 1.25 s after the first press but just 0.75 s after the ignored one. The click counts, so
    // an ignored click does not start the wait again.
    Step(0.25f, 3);
    back->backButton->Press();
    EXPECT_TRUE(ChangeRequested()) << "nothing open: on to the back scene";
}

TEST_F(MainBackButtonTest, RestoresTheCacheAndAnswersWithoutABackScene) {
    Push(WidgetName::TopBar);
    Push(WidgetName::SettingPanel, true, true);
    // Caching empties the stack but keeps the widgets for later. With no open widget and no back
    // scene, the cache alone makes the button needed.
    WidgetPopAndCacheButton::CacheWidgets();
    ASSERT_EQ(manager->nowStackSize(), 0);
    EXPECT_TRUE(MainBackButton::NeedBackButton(""));
    EXPECT_TRUE(MainBackButton::OnBackAction(nullptr, ""));
    EXPECT_EQ(manager->nowStackSize(), 2) << "the cached widgets are back";
    // Closes both restored widgets, leaving nothing open, nothing cached and no scene to go to.
    manager->Pop(false);
    manager->Pop(false);
    Step();
    EXPECT_FALSE(MainBackButton::NeedBackButton(""));
    EXPECT_FALSE(MainBackButton::OnBackAction(nullptr, "")) << "nothing to close and nowhere to go";
    EXPECT_FALSE(ChangeRequested());
}

TEST_F(MainBackButtonTest, HidesWhenItWouldDoNothing) {
    engine::GameObject* conflict = MakeUi("Conflict", canvas);
    MainBackButton* back = MakeBack("");
    back->checkifNeedItem = true;
    back->conflitItems = {engine::Ref<engine::GameObject>(conflict)};
    // Starts in the opposite state to the one expected, so finding it active shows that the button
    // switched it on.
    conflict->SetActive(false);
    Step();
    // The button hides by scale and stays active, so it can go on checking and come back once a
    // widget opens. The conflicting item is shown exactly while the button is hidden.
    EXPECT_EQ(back->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(conflict->activeSelf());
    Push(WidgetName::SettingPanel);
    Step();
    EXPECT_EQ(back->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(conflict->activeSelf());
}

}  // namespace
