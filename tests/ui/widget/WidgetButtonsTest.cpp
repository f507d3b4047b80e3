// The widget buttons, the widget cache across a scene load, conflict looks,
// tabbed widgets and the three-state button.

#include <gtest/gtest.h>

#include "WidgetStackFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

namespace ui_test {
namespace {

using Velgora::Widget::CompositieWidget;
using Velgora::Widget::Widget;
using Velgora::Widget::WidgetName;
using Velgora::Widget::WidgetPushData;
using enum Velgora::Widget::WidgetName;

class WidgetButtonsTest : public WidgetStackFixture {
protected:
    // Nothing here fills the button field that Click reads; the component has to do it itself. The
    // engine Button is therefore added first, and the tests run a Step before they click.
    WidgetButton* MakeButton(WidgetName id, float delay = 0.0f) {
        engine::GameObject* go = MakeUi("Button", canvas);
        go->AddComponent<engine::Button>();
        auto* b = go->AddComponent<WidgetButton>();
        b->widgetData.id = id;
        b->actionDelayTime = delay;
        return b;
    }
    // Fires the click event directly, so no pointer position or hit test is involved.
    void Click(WidgetButton* b) { b->button->onClick.Invoke(); }
};

// With toggling on, a click pushes the widget or, if it is already on top, pops it. With toggling
// off, a click on the top widget must neither pop it nor create a second one, so the same pointer
// stays at index 0.
TEST_F(WidgetButtonsTest, AClickPushesThenPopsItsWidget) {
    WidgetButton* b = MakeButton(SettingPanel);
    Step();
    Click(b);
    Step();
    EXPECT_EQ(Ids(), (std::vector{SettingPanel}));
    Click(b);
    Step();
    EXPECT_EQ(manager->nowStackSize(), 0);
    b->togglePushAndPopClick = false;
    Click(b);
    Step();
    Widget* w = manager->GetWidget(0);
    Click(b);
    Step();
    EXPECT_EQ(manager->GetWidget(0), w) << "pushing the top again changes nothing";
    EXPECT_EQ(manager->nowStackSize(), 1);
}

TEST_F(WidgetButtonsTest, TheDelayRunsOnUnscaledTime) {
    WidgetButton* b = MakeButton(TopBar, 0.5f);
    Step();
    // At scale 0 scaled time stands still, so only a delay on unscaled time can end. After 0.45 s
    // the 0.5 s delay is still running; after 0.55 s the push has happened.
    engine::Time::SetTimeScale(0);
    Click(b);
    Run(0.45f);
    EXPECT_EQ(manager->nowStackSize(), 0);
    Run(0.1f);
    EXPECT_EQ(Ids(), (std::vector{TopBar}));
}

TEST_F(WidgetButtonsTest, TheStateItemShowsWhetherTheWidgetIsOnTop) {
    WidgetButton* b = MakeButton(TopBar);
    engine::GameObject* look = MakeUi("Look", canvas);
    // The child exists before ThreeStateButton is added, so it is there whenever the component
    // looks for it.
    engine::GameObject* selected = MakeUi("SelectedImage", look);
    auto* state = look->AddComponent<ThreeStateButton>();
    b->widgetStateItem = state;
    Step();
    EXPECT_FALSE(selected->activeSelf());
    Push(TopBar);
    Step();
    EXPECT_TRUE(state->choosed);
    EXPECT_TRUE(selected->activeSelf());
}

TEST_F(WidgetButtonsTest, TheCacheSurvivesASceneLoadAndRestoresTheStack) {
    // The third argument of a push decides whether the widget below stays interactable.
    // SettingPanel leaves TopBar usable, while LevelSelectPanel blocks SettingPanel, and the last
    // two checks expect the same after the restore.
    Push(TopBar);
    Push(SettingPanel, true, true);
    Push(LevelSelectPanel, true, false);
    // Caching also empties the stack. The records run from the bottom of the stack to the top, so
    // pushing them in order rebuilds the same stack.
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_EQ(manager->nowStackSize(), 0);
    const auto& cache = WidgetPopAndCacheButton::cachedWidgets();
    ASSERT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache[0].ToString(), "None, TopBar, False, True, False, True");
    EXPECT_EQ(cache[1].ToString(), "None, SettingPanel, False, True, True, False");
    EXPECT_EQ(cache[2].ToString(), "None, LevelSelectPanel, False, True, False, False");
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));

    // The new scene becomes active before the old one is unloaded, so there is an active scene
    // throughout. The cache is reached through static functions and must not depend on objects of
    // the old scene.
    engine::Scene old = world().ActiveScene();
    engine::Scene next = world().CreateScene("Next");
    world().SetActiveScene(next);
    world().UnloadScene(old);
    Step();
    // The fixture's canvas and manager are replaced, because the following pushes and checks go
    // through these members.
    canvas = MakeUi("Canvas");
    canvas->SetTag("Parent");
    manager = MakeManager();
    // With false the call only reports whether the cache could be pushed and leaves its three
    // records alone; with true it pushes them and clears the cache.
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(true));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
    EXPECT_EQ(Ids(), (std::vector{LevelSelectPanel, SettingPanel, TopBar}));
    // Each widget below gets back the interactable state it had.
    EXPECT_FALSE(manager->GetWidget(1)->GetComponent<engine::CanvasGroup>()->interactable());
    EXPECT_TRUE(manager->GetWidget(2)->GetComponent<engine::CanvasGroup>()->interactable());
}

TEST_F(WidgetButtonsTest, CachingAgainIsLoggedAndGoesInFront) {
    Push(TopBar);
    WidgetPopAndCacheButton::CacheWidgets();
    Push(SettingPanel);
    // The cache holds a record, but the answer is false while another widget stands on the stack.
    EXPECT_FALSE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_TRUE(
        log().Contains("Already Cache widgets before, Please push it before cache widgets again"));
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2);
    // The newer record goes in front of the older one, and the front of the cache ends up lowest
    // when it is pushed.
    EXPECT_EQ(WidgetPopAndCacheButton::cachedWidgets()[0].id, SettingPanel);
}

// Both rounds agree while TopBar is on top. They differ once SettingPanel covers it: with
// requireTopWidget the conflict is over, without it a TopBar anywhere on the stack still counts.
TEST_F(WidgetButtonsTest, ConflictLookFollowsTheStack) {
    struct Case {
        bool requireTop;
        bool availableWithBarBelow;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.requireTop);
        engine::GameObject* host = MakeUi("Detect", canvas);
        engine::GameObject* on = MakeUi("On", canvas);
        engine::GameObject* off = MakeUi("Off", canvas);
        auto* d = host->AddComponent<WidgetConflictDetect>();
        d->requireTopWidget = c.requireTop;
        d->conflictWidgets = {TopBar};
        d->setActiveItems = {on};
        d->setInverseActiveItems = {off};
        d->unAvailableStateScale = engine::Vector3(2, 2, 2);
        // The list takes RectTransforms, so the cast relies on MakeUi giving its objects one;
        // otherwise the entry would be null.
        d->scaleItems = {dynamic_cast<engine::RectTransform*>(on->transform())};
        Step();
        EXPECT_TRUE(on->activeSelf());
        EXPECT_FALSE(off->activeSelf());
        Push(TopBar);
        Step();
        EXPECT_FALSE(on->activeSelf());
        EXPECT_TRUE(off->activeSelf());
        EXPECT_EQ(on->transform()->localScale().x, 2.0f);
        Push(SettingPanel, true);
        Step();
        EXPECT_EQ(on->activeSelf(), c.availableWithBarBelow);
        // Clears the stack and removes the detector, so the second round starts without a TopBar
        // and without a second detector reacting to the same stack.
        manager->UnWindStack();
        engine::DestroyImmediate(host);
    }
}

TEST_F(WidgetButtonsTest, TabsShowOneAtATime) {
    auto* tabbed = dynamic_cast<CompositieWidget*>(
        manager->Push(LevelSelectPanel, DailyPanel, true, false, false, false, false));
    ASSERT_NE(tabbed, nullptr);
    ASSERT_EQ(tabbed->tabWidgets.size(), 2u);
    // These are copies of the tab entries, but they refer to the same widgets and buttons, so the
    // checks below see later changes.
    auto daily = tabbed->tabWidgets[0];
    auto shop = tabbed->tabWidgets[1];
    EXPECT_TRUE(daily.tabWidget->IsActive());
    EXPECT_TRUE(daily.tabButton->choosed);
    EXPECT_FALSE(shop.tabWidget->gameObject()->activeSelf());
    EXPECT_EQ(shop.tabWidget->Id(), ShopPanle);

    tabbed->ChangeToWidget(DailyPanel, true, true);
    EXPECT_TRUE(daily.tabWidget->IsActive()) << "to the current tab: nothing";
    // An id that is not among the tabs is logged and leaves the current tab as it was.
    tabbed->ChangeToWidget(TopBar, true, true);
    EXPECT_TRUE(log().Contains("LevelSelectPanel(Clone) -> Didn't contain target widget :TopBar"));
    EXPECT_EQ(tabbed->currentElement.id, DailyPanel);

    tabbed->ChangeToWidget(ShopPanle, false, false);
    EXPECT_FALSE(daily.tabWidget->gameObject()->activeSelf());
    EXPECT_FALSE(daily.tabButton->choosed);
    EXPECT_TRUE(shop.tabWidget->IsActive());
    // The tab switched to becomes the last sibling under its parent.
    EXPECT_EQ(shop.tabWidget->transform()->GetSiblingIndex(),
              shop.tabWidget->transform()->parent()->childCount() - 1);

    // Switching the current tab off moves to the first tab still offered.
    tabbed->ToggleTabWidget(shop.tabWidget.Get(), false);
    EXPECT_FALSE(shop.tabButton->gameObject()->activeSelf());
    EXPECT_EQ(tabbed->currentElement.id, DailyPanel);
}

// Counts its updates; a tabbed widget lists it for updating.
class CountingWidget : public Widget {
public:
    void UpdateWidget() override { ++updates; }
    int updates = 0;
};

// Overrides the update hook without calling its base.
class OwnUpdateComposite : public CompositieWidget {
public:
    void UpdateWidget() override { ++ownUpdates; }
    int ownUpdates = 0;
};

// The override never calls its base, so the listed widget can only be updated from outside that
// hook. Putting the composite into its own list would double its count, or recurse, if the entry
// were not skipped.
TEST_F(WidgetButtonsTest, ListedWidgetsUpdateAfterACompositeThatOverridesItsHook) {
    auto* composite = MakeUi("Tabs", canvas)->AddComponent<OwnUpdateComposite>();
    auto* listed = MakeUi("Listed", canvas)->AddComponent<CountingWidget>();
    composite->autoUpdateWidgets = {engine::Ref<Widget>(listed), engine::Ref<Widget>(composite)};
    // Three frames with one update each give the expected 3 for both widgets.
    Step(1.0f / 60.0f, 3);
    EXPECT_EQ(composite->ownUpdates, 3);
    // Once a frame through the composite; the composite in its own list is
    // skipped.
    EXPECT_EQ(listed->updates, 3);
}

TEST_F(WidgetButtonsTest, ThreeStateButtonLooks) {
    // Both children are made before the component and carry the names it looks for.
    engine::GameObject* go = MakeUi("Tab", canvas);
    engine::GameObject* selected = MakeUi("SelectedImage", go);
    engine::GameObject* dot = MakeUi("RedPoint", go);
    auto* dotImage = dot->AddComponent<engine::Image>();
    auto* b = go->AddComponent<ThreeStateButton>();
    // Two separate switches act on the red point: choosing the button turns off only its Image,
    // while SetLight and SetResPoint switch the whole object. That is why the dot is still active
    // here although it doesn't show.
    b->SetChoosed(true);
    EXPECT_TRUE(selected->activeSelf());
    EXPECT_FALSE(dotImage->enabled());
    EXPECT_TRUE(dot->activeSelf()) << "only the image goes off";
    b->SetLight(false);
    EXPECT_FALSE(dot->activeSelf());
    b->SetResPoint(true);
    EXPECT_TRUE(dot->activeSelf());

    // Without either child the setters must get by, and the missing red point is logged with the
    // name of the object.
    auto* bare = MakeUi("Bare", canvas)->AddComponent<ThreeStateButton>();
    bare->SetLight(true);
    bare->SetResPoint(true);
    bare->SetChoosed(true);
    EXPECT_TRUE(log().Contains("ThreeStateButton Bare has no red point to light"));
}

}  // namespace
}  // namespace ui_test
