// The widget stack: pushes, pops, pooling, unwinding and bad input, on the
// project's widget database and templates.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WidgetStackFixture.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/WidgetDatabase.h"
#include "support/WorldFixture.h"

namespace ui_test {
namespace {

using Velgora::Widget::CompositieWidget;
using Velgora::Widget::Widget;
using Velgora::Widget::WidgetManager;
using Velgora::Widget::WidgetName;
using Velgora::Widget::WidgetPushData;
using enum Velgora::Widget::WidgetName;

// Expected id lists read from the top of the stack down, as GetWidget does, where index 0 is the
// top.
class WidgetManagerTest : public WidgetStackFixture {};

TEST_F(WidgetManagerTest, PushPlacesShowsAndStacksTheWidget) {
    Widget* top = Push(TopBar);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->transform()->parent(), canvas->transform());
    EXPECT_TRUE(top->gameObject()->activeInHierarchy());
    EXPECT_TRUE(top->IsActive());
    EXPECT_FALSE(top->IsPoolOnLoad());
    // The push starts the show tween at alpha 0, while the widget already counts as active. Half a
    // second is enough for the tween to finish.
    EXPECT_EQ(top->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(top->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // Pushing the id that is already on top returns the same widget and adds no entry.
    EXPECT_EQ(Push(TopBar), top);
    EXPECT_EQ(manager->nowStackSize(), 1);
    EXPECT_TRUE(manager->CheckTopWidget(TopBar));
    EXPECT_EQ(manager->GetWidget(0), top);
    // An index past either end of the stack gives null.
    EXPECT_EQ(manager->GetWidget(1), nullptr);
    EXPECT_EQ(manager->GetWidget(-1), nullptr);
}

TEST_F(WidgetManagerTest, ADialogReplacesADialogAndAPopReturnsToTheScreen) {
    Widget* screen = Push(TopBar);
    Widget* first = Push(SettingPanel, true);
    EXPECT_EQ(Ids(), (std::vector{SettingPanel, TopBar}));
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // SettingPanel and ShopPanle are pushed with the same arguments, yet the second takes the
    // place of the first while TopBar stays below. The replacement thus depends on the widgets and
    // not on the flags.
    Push(ShopPanle, true);
    EXPECT_EQ(Ids(), (std::vector{ShopPanle, TopBar}));
    EXPECT_FALSE(first->IsActive());
    manager->Pop(true);
    EXPECT_EQ(Ids(), (std::vector{TopBar}));
    // TopBar lost its input when the dialog covered it, and the pop has to give it back.
    EXPECT_TRUE(screen->GetComponent<engine::CanvasGroup>()->interactable());
}

TEST_F(WidgetManagerTest, PushWithoutLastActiveDropsTheOldTopForGood) {
    Widget* old = Push(TopBar);
    Run(0.5f);
    // With false as second argument the old top leaves the stack and is not just covered, so the
    // later pop has nothing to return to.
    Push(LevelSelectPanel, false);
    Run(0.6f);
    EXPECT_EQ(Ids(), (std::vector{LevelSelectPanel}));
    EXPECT_FALSE(old->gameObject()->activeSelf());
    manager->Pop(true);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(old->gameObject()->activeSelf());
    // Not pooled: a push makes a second copy; the first waits hidden.
    Widget* again = Push(TopBar);
    EXPECT_NE(again, old);
    // The three are the hidden first TopBar, LevelSelectPanel and the second TopBar. A widget
    // dropped by a push stays listed, unlike one that is popped without being pooled.
    EXPECT_EQ(manager->pooledWidgets().size(), 3u);
}

TEST_F(WidgetManagerTest, PopDestroysANonPooledWidgetWhenItsHideEnds) {
    Push(LevelSelectPanel);
    // A Ref is needed here: it turns false when the widget is destroyed, where a raw pointer would
    // dangle.
    engine::Ref<Widget> bar = Push(TopBar, true);
    Run(0.5f);
    manager->Pop(false);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "still hiding";
    // The pop removes the widget from the stack, but the object lives on until its hide tween
    // ends. Only then do the object and its pool entry go, leaving LevelSelectPanel as the one
    // entry.
    Run(0.55f);
    EXPECT_FALSE(bar) << "destroyed at the end of its hide";
    EXPECT_EQ(Ids(), (std::vector{LevelSelectPanel}));
    EXPECT_EQ(manager->pooledWidgets().size(), 1u);
}

// A pooled widget is only hidden after its pop. The next push shows the same object again, so the
// pool still has one entry.
TEST_F(WidgetManagerTest, APooledWidgetIsReusedAndInitAtEveryPush) {
    Widget* setting = Push(SettingPanel);
    manager->Pop(true);
    Run(0.3f);
    EXPECT_FALSE(setting->gameObject()->activeSelf());
    EXPECT_EQ(Push(SettingPanel), setting);
    EXPECT_TRUE(setting->gameObject()->activeSelf());
    EXPECT_EQ(manager->pooledWidgets().size(), 1u);
}

TEST_F(WidgetManagerTest, BackThenForwardQuicklyEndsShownWhenTheHideIsLonger) {
    Widget* setting = Push(SettingPanel);
    // The new push comes 0.1 s into a hide of 1 s. The show is done 0.25 s later, but the old hide
    // would run for another 0.9 s and switch the widget off at its end unless the push cancels it.
    setting->UITweens()->hideTime = 1.0f;  // its show takes 0.25 s
    Run(0.3f);
    manager->Pop(true);
    Run(0.1f);
    EXPECT_EQ(Push(SettingPanel), setting);
    // Long enough to outlast both tweens, so a late effect of the old hide would show up in the
    // checks.
    Run(1.5f);
    EXPECT_TRUE(manager->CheckTopWidget(SettingPanel));
    EXPECT_TRUE(setting->gameObject()->activeInHierarchy());
    auto* group = setting->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
}

TEST_F(WidgetManagerTest, APooledWidgetStandsOnTheStackOnlyOnce) {
    Push(SettingPanel);
    Push(TopBar, true);
    // There is one SettingPanel object, so it can't fill two entries. The lower entry goes and the
    // widget moves to the top, which is why two pops empty the stack.
    Widget* again = Push(SettingPanel, true);
    EXPECT_EQ(Ids(), (std::vector{SettingPanel, TopBar}));
    manager->Pop(false);
    manager->Pop(false);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_TRUE(again);
}

TEST_F(WidgetManagerTest, PopOfAnIdNotOnTheStackChangesNothing) {
    Widget* screen = Push(TopBar);
    // The third argument blocks input to the screen below. A pop that finds no match must not
    // unblock it, which the check of interactable covers.
    Widget* dialog = Push(SettingPanel, true, false);
    Run(0.5f);
    manager->Pop(LevelSelectPanel, true);
    EXPECT_TRUE(log().Contains("There is no Active Widget by this Id:</color> LevelSelectPanel"));
    EXPECT_EQ(Ids(), (std::vector{SettingPanel, TopBar}));
    EXPECT_FALSE(screen->GetComponent<engine::CanvasGroup>()->interactable());
    EXPECT_TRUE(dialog->IsActive());
}

TEST_F(WidgetManagerTest, PopOfALowerWidgetLeavesTheTopAlone) {
    Push(LevelSelectPanel);
    Widget* bar = Push(TopBar, true);
    Widget* dialog = Push(SettingPanel, true);
    // Only the removal of the top widget hands input back to the one below. Here the entry goes
    // from the bottom, so TopBar stays blocked under the dialog.
    manager->Pop(LevelSelectPanel, true);
    EXPECT_EQ(Ids(), (std::vector{SettingPanel, TopBar}));
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_FALSE(bar->GetComponent<engine::CanvasGroup>()->interactable());
}

TEST_F(WidgetManagerTest, PopOnAnEmptyStackIsLogged) {
    manager->Pop(true);
    manager->Pop(TopBar, true);
    manager->SetPopOver(TopBar);
    EXPECT_TRUE(log().Contains("There is no more Widget in stack:</color> -> "));
    // The two calls that name an id share a message of their own, different from that of a plain
    // pop, hence the count of 2.
    EXPECT_EQ(log().Count("<color=red>There is no more item in stack:</color>"), 2);
    EXPECT_EQ(manager->GetTopWidget(), nullptr);
}

TEST_F(WidgetManagerTest, PushWidgetsShowsAllButTheLastWithTheirTween) {
    std::vector<WidgetName> ids{TopBar, SettingPanel, LevelSelectPanel};
    // The ids are pushed in list order, so the last one ends on top. It is fully visible at once,
    // while the one below starts its tween at alpha 0. An empty list returns null and leaves the
    // stack alone.
    Widget* last = manager->PushWidgets(ids);
    EXPECT_EQ(Ids(), (std::vector{LevelSelectPanel, SettingPanel, TopBar}));
    EXPECT_EQ(last->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f) << "no tween";
    EXPECT_EQ(manager->GetWidget(1)->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(manager->PushWidgets(std::vector<WidgetName>{}), nullptr);
    EXPECT_EQ(manager->nowStackSize(), 3);
}

// Three ways to clear widgets are compared. SetPopOver removes one entry without touching the
// others, PopAllWidgets empties the stack but keeps pooled widgets, and UnWindStack destroys the
// pooled ones as well.
TEST_F(WidgetManagerTest, PopAllUnwindAndSetPopOver) {
    engine::Ref<Widget> bar = Push(TopBar);
    engine::Ref<Widget> setting = Push(SettingPanel, true);
    manager->SetPopOver(TopBar);
    EXPECT_EQ(Ids(), (std::vector{SettingPanel}));
    EXPECT_TRUE(setting->IsActive()) << "nothing else changes";
    // Destruction is completed in the step, so the reference can be checked only afterwards.
    Step();
    EXPECT_FALSE(bar) << "not pooled: destroyed at once";
    manager->PopAllWidgets();
    EXPECT_EQ(manager->nowStackSize(), 0);
    Run(0.3f);
    EXPECT_TRUE(setting) << "pooled: kept";
    manager->UnWindStack();
    Step();
    EXPECT_FALSE(setting);
    EXPECT_TRUE(manager->pooledWidgets().empty());
}

// With no tween of its own there is no hide to wait for: the object is inactive right after the
// pop and destroyed by the next step.
TEST_F(WidgetManagerTest, AWidgetWithoutOwnTweenGoesAtOnceWhenHiddenWithTween) {
    Push(TopBar);
    engine::Ref<Widget> shop = Push(ShopPanle, true);
    manager->Pop(true);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    Step();
    EXPECT_FALSE(shop);
}

TEST_F(WidgetManagerTest, TabbedPushChangesToTheTab) {
    Widget* pushed = manager->Push(LevelSelectPanel, DailyPanel, true, false, false, false, true);
    auto* tabbed = dynamic_cast<CompositieWidget*>(pushed);
    ASSERT_NE(tabbed, nullptr);
    EXPECT_EQ(tabbed->currentElement.id, DailyPanel);
    // While a tabbed widget is on top, both its own id and the id of its current tab count as the
    // top. The id of another tab does not.
    EXPECT_TRUE(manager->CheckTopWidget(DailyPanel));
    EXPECT_TRUE(manager->CheckTopWidget(LevelSelectPanel));
    EXPECT_FALSE(manager->CheckTopWidget(ShopPanle));
}

TEST_F(WidgetManagerTest, TabbedPushOfAWidgetWithoutTabsIsRefusedFirst) {
    Push(SettingPanel);
    // The check for tabs has to come before the stack is touched, or SettingPanel would already be
    // dropped or covered when the push fails.
    Widget* pushed = manager->Push(TopBar, DailyPanel, true, false, false, false, true);
    EXPECT_EQ(pushed, nullptr);
    EXPECT_EQ(Ids(), (std::vector{SettingPanel}));
    EXPECT_TRUE(manager->GetWidget(0)->IsActive());
    EXPECT_TRUE(log().Contains("TopBar is not a tabbed widget"));
}

TEST_F(WidgetManagerTest, AnIdWithoutRowIsLoggedAndChangesNothing) {
    Widget* bar = Push(TopBar);
    // DailyPanel is a known id and appears as a tab elsewhere, but it has no row in the database
    // and so can't be pushed by itself. The failure must leave the current top active.
    EXPECT_EQ(Push(DailyPanel), nullptr);
    EXPECT_TRUE(log().Contains("Can't find the template row of widget Id: DailyPanel"));
    EXPECT_EQ(Ids(), (std::vector{TopBar}));
    EXPECT_TRUE(bar->IsActive());
    EXPECT_EQ(manager->GetWidgetData(DailyPanel), nullptr);
}

TEST_F(WidgetManagerTest, ADestroyedWidgetDropsOutOfTheStack) {
    Push(TopBar);
    Widget* setting = Push(SettingPanel, true);
    // The widget is destroyed without the manager being told. Its dead entry must neither stay on
    // the stack nor be reused from the pool, so the next push creates a new one and the stack
    // holds two live entries.
    engine::DestroyImmediate(setting->gameObject());
    EXPECT_EQ(Push(SettingPanel, true)->Id(), SettingPanel);
    EXPECT_EQ(Ids(), (std::vector{SettingPanel, TopBar}));
}

TEST_F(WidgetManagerTest, ALaterManagerDestroysItsOwnObject) {
    // The first manager stays the instance. The later one is gone after a step, so it is held by a
    // Ref.
    engine::Ref<WidgetManager> second = MakeManager();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(WidgetManager::Instance(), manager);
}

TEST_F(WidgetManagerTest, PushRecordsPrintAndPush) {
    // The flags alternate, so two swapped neighbours would show in the text. A null record pushes
    // nothing and returns null.
    WidgetPushData data(TopBar, true, false, true, false, true);
    EXPECT_EQ(data.ToString(), "None, TopBar, True, False, True, False");
    EXPECT_EQ(manager->Push(&data)->Id(), TopBar);
    EXPECT_EQ(manager->Push(nullptr), nullptr);
}

// A database and templates of our own, for what the shipped ones never do.
class BadAssetsTest : public WidgetStackFixture {
protected:
    // Creates the missing folders first, because opening a file for writing doesn't do that. An
    // existing file of the same name is overwritten.
    void Write(const std::string& name, const std::string& text) {
        auto path = dataDir() / "assets" / "resources" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // The root is the folder above resources, where Write puts its files. Tests write what they
    // need before they switch the root.
    void UseOwnAssets() { engine::Resources::SetRoot(dataDir() / "assets"); }
};

TEST_F(BadAssetsTest, AMissingTemplateIsLoggedAndChangesNothing) {
    // Each row fails in its own way: the first names a template that doesn't exist, the second one
    // without a Widget, and the third an unknown id. Ids may be numbers or names, and the log
    // counts rows from 0, so the third is row 2.
    Write("WidgetDatabase.json",
          R"({"database": [{"Id": 0, "perfabPath": "Nowhere/TopBar"}, {"Id": "ShopPanle",
              "perfabPath": "Plain"}, {"Id": 77, "perfabPath": "X"}]})");
    Write("Plain.json", R"({"root": {"name": "Plain"}})");
    UseOwnAssets();
    EXPECT_EQ(Push(TopBar), nullptr);
    EXPECT_EQ(Push(ShopPanle), nullptr);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_TRUE(log().Contains("Can't load the widget template \"Nowhere/TopBar\""));
    EXPECT_TRUE(log().Contains("(it carries no Widget)"));
    EXPECT_TRUE(log().Contains("row 2 skipped: unknown Id 77"));
}

TEST_F(BadAssetsTest, WithoutADatabaseEveryLookupIsLogged) {
    // Nothing was written before, so the new root holds no database at all. Lookup and push must
    // still return null and log the id.
    UseOwnAssets();
    EXPECT_EQ(manager->GetWidgetData(TopBar), nullptr);
    EXPECT_TRUE(
        log().Contains("Can't find the template row of widget Id: TopBar -> the widget database"));
    EXPECT_EQ(Push(TopBar), nullptr);
}

TEST(WidgetDatabaseTest, SortsByNameAndChecksIndexes) {
    // There is no fixture here, so the test brings its own world and log capture, which the error
    // count at the end reads.
    testing_support::TestWorld world;
    engine::CapturedLog log;
    WidgetDatabase db;
    for (WidgetName id : {TopBar, ShopPanle, SettingPanel, DailyPanel, LevelSelectPanel, None})
        db.Add({id, "", false, false});
    // The order follows the names and not the enum values, so None lands between LevelSelectPanel
    // and SettingPanel.
    db.SortAlphabeticallyAtoZ();
    std::vector<WidgetName> order;
    for (const WidgetData& row : db.GetDatabase()) order.push_back(row.Id);
    EXPECT_EQ(order,
              (std::vector{DailyPanel, LevelSelectPanel, None, SettingPanel, ShopPanle, TopBar}));
    EXPECT_EQ(db.GameUI(db.COUNT() - 1)->Id, TopBar);
    // Six rows make 0 to 5 the valid indexes. Reading and removing at 6 each log one error and
    // change nothing; these are the two errors counted at the end.
    EXPECT_EQ(db.GameUI(db.COUNT()), nullptr);
    db.RemoveAt(6);
    EXPECT_EQ(db.COUNT(), 6);
    // Remove looks for an equal row, so the record repeats the values given to Add.
    db.Remove({None, "", false, false});
    EXPECT_EQ(db.COUNT(), 5);
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace ui_test
