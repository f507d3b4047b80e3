/*
 * Tests a dialog that is built from a template under an object named FWindow and sends its answer
 * by calling a named method on a target object. A recording receiver shows which methods were
 * called, while live references show when the dialog is really gone, which takes a step after the
 * button press. The second fixture covers the anchors by which such positions are looked up,
 * including the fallback from an FWindow anchor to an object of that name.
 */
#include "ui/dialogs/InfoWindowsCtrl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"
#include "ui/dialogs/FinalPosition.h"

namespace {

// Stores method names in call order, so one comparison catches a missing, repeated or wrong call.
class AnswerReceiver : public engine::MonoBehaviour {
public:
    std::vector<std::string> calls;
    void Buy() { calls.push_back("Buy"); }
    void Later() { calls.push_back("Later"); }
};

// The dialog hides buttons by scaling them to zero while they stay active, so visibility has to be
// read from the scale.
engine::Vector3 ScaleOf(const engine::Ref<engine::GameObject>& go) {
    return go->transform()->localScale();
}

}  // namespace

class InfoWindowsCtrlTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // The dialog names its methods by string, so they have to be registered under the same
        // names before a button can reach them.
        world()
            .types()
            .Register<AnswerReceiver, engine::MonoBehaviour>("AnswerReceiver")
            .Method("Buy", &AnswerReceiver::Buy)
            .Method("Later", &AnswerReceiver::Later);
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        fwindow_ = engine::GameObject::Create<engine::RectTransform>("FWindow");
        fwindow_->transform()->SetParent(canvas->transform(), false);
        // A scale other than 1 on the parent, so the test can tell that the dialog's own local
        // scale is set to 1 beneath it.
        fwindow_->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
        receiver_ = MakeReceiver("Shop");
    }

    AnswerReceiver* MakeReceiver(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<AnswerReceiver>();
    }

    // Returns null for a destroyed object or one without a button. Callers press the result
    // directly, so the dialog must still be there.
    static engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& go) {
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }

    // Raw pointer, valid only while its canvas lives. The test that destroys the canvas must not
    // use it afterwards.
    engine::GameObject* fwindow_ = nullptr;
    AnswerReceiver* receiver_ = nullptr;
};

// The false flag selects the question form, with yes and no shown and ok scaled to zero. Two
// presses in one frame must give a single call.
TEST_F(InfoWindowsCtrlTest, QuestionFormIsPlacedUnderFWindowAndYesCallsTheTarget) {
    InfoWindowsCtrl::AddInfo(receiver_->gameObject(), InfoWindowsCtrl::notEnoughMoney, "Buy", false,
                             "Later");
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->parent(), fwindow_->transform());
    EXPECT_EQ(dialog->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(engine::RectTransform::Of(dialog->transform())->anchoredPosition(),
              engine::Vector2(0, 0));
    EXPECT_EQ(dialog->info->text(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_EQ(ScaleOf(dialog->ok), engine::Vector3(0, 0, 0));
    EXPECT_EQ(ScaleOf(dialog->yes), engine::Vector3(1, 1, 1));
    EXPECT_EQ(ScaleOf(dialog->no), engine::Vector3(1, 1, 1));

    // Taken before the presses, because the raw pointer can't tell whether the dialog has been
    // destroyed.
    engine::Ref<InfoWindowsCtrl> ref(dialog);
    ButtonOf(dialog->yes)->Press();
    ButtonOf(dialog->yes)->Press();  // a second click before the destroy lands
    Step();
    EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Buy"});
    EXPECT_FALSE(ref);
    EXPECT_EQ(InfoWindowsCtrl::Current(), nullptr);
}

// With "Later" the no button calls that method; with an empty name it calls nothing. The dialog
// closes in both cases.
TEST_F(InfoWindowsCtrlTest, NoCallsItsMethodOnlyWhenNamed) {
    struct Case {
        std::string noFunction;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"Later", {"Later"}}, Case{"", {}}}) {
        // Both cases share one receiver, so the calls of the previous round have to go first.
        receiver_->calls.clear();
        InfoWindowsCtrl::AddInfo(receiver_->gameObject(), "Sure?", "Buy", false, c.noFunction);
        engine::Ref<InfoWindowsCtrl> dialog(InfoWindowsCtrl::Current());
        ButtonOf(dialog->no)->Press();
        Step();
        EXPECT_EQ(receiver_->calls, c.expected) << "no function \"" << c.noFunction << "\"";
        EXPECT_FALSE(dialog);
    }
}

// The true flag selects the tip form. Both method names are empty here, so ok must close the
// dialog without trying to send anything.
TEST_F(InfoWindowsCtrlTest, TipFormShowsOnlyOkWhichClosesWithEmptyNames) {
    InfoWindowsCtrl::AddInfo(receiver_->gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true,
                             "");
    engine::Ref<InfoWindowsCtrl> dialog(InfoWindowsCtrl::Current());
    EXPECT_EQ(dialog->info->text(), "Please check your internet connection");
    EXPECT_EQ(ScaleOf(dialog->ok), engine::Vector3(1, 1, 1));
    EXPECT_EQ(ScaleOf(dialog->yes), engine::Vector3(0, 0, 0));
    EXPECT_EQ(ScaleOf(dialog->no), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(dialog->yes->activeSelf());  // hidden by scale only
    ButtonOf(dialog->ok)->Press();
    Step();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(receiver_->calls.empty());
    // An attempt to send an empty method name would have shown up as this error.
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "no receiver"));
}

// The replaced dialog exists until the step, so its button can still be pressed in the same frame.
// That press must be ignored, and only the second target gets its call.
TEST_F(InfoWindowsCtrlTest, SecondDialogReplacesTheFirstWhichSendsNothing) {
    AnswerReceiver* other = MakeReceiver("Garage");
    InfoWindowsCtrl::AddInfo(receiver_->gameObject(), "first", "Buy", false, "Later");
    engine::Ref<InfoWindowsCtrl> first(InfoWindowsCtrl::Current());
    InfoWindowsCtrl::AddInfo(other->gameObject(), "second", "Buy", false, "Later");
    engine::Ref<InfoWindowsCtrl> second(InfoWindowsCtrl::Current());
    ButtonOf(first->yes)->Press();  // still clickable until the frame ends
    ButtonOf(second->yes)->Press();
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(receiver_->calls.empty());
    EXPECT_EQ(other->calls, std::vector<std::string>{"Buy"});
}

TEST_F(InfoWindowsCtrlTest, AnswerToADestroyedTargetIsLoggedAndTheDialogStillCloses) {
    InfoWindowsCtrl::AddInfo(receiver_->gameObject(), "Sure?", "Buy", false, "Later");
    engine::Ref<InfoWindowsCtrl> dialog(InfoWindowsCtrl::Current());
    engine::Object::Destroy(receiver_->gameObject());
    // Lets the destroy land, so that the answer meets a target that is truly gone.
    Step();
    ButtonOf(dialog->yes)->Press();
    Step();
    EXPECT_FALSE(dialog);
    // A lost target is logged as a warning, while a missing parent or template is an error.
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the target of \"Buy\" is gone"));
}

// The two failures are met in turn: first no parent for the dialog, then a parent but no template.
TEST_F(InfoWindowsCtrlTest, MissingFWindowOrTemplateIsLoggedAndShowsNoDialog) {
    InfoWindowsCtrl::AddInfo(receiver_->gameObject(), "first", "Buy", false, "");
    engine::Ref<InfoWindowsCtrl> old(InfoWindowsCtrl::Current());
    // Destroying the canvas takes FWindow below it along, and with it the first dialog that was
    // placed there.
    engine::Object::DestroyImmediate(fwindow_->transform()->parent()->gameObject());
    InfoWindowsCtrl::AddInfo(receiver_->gameObject(), "x", "Buy", false, "");
    EXPECT_EQ(InfoWindowsCtrl::Current(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no scene object named \"FWindow\""));

    // With a parent available again, the next call gets as far as the template lookup.
    engine::GameObject::Create<engine::RectTransform>("FWindow");
    // The test's data directory has no Dialog template.
    engine::Resources::SetRoot(dataDir());
    InfoWindowsCtrl::AddInfo(receiver_->gameObject(), "y", "Buy", false, "");
    EXPECT_EQ(InfoWindowsCtrl::Current(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the template \"Dialog\" is missing"));
    // This fixture has no tear-down that restores the root, so the test does it itself.
    engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    Step();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<InfoWindowsCtrl>().empty());
}

class FinalPositionTest : public testing_support::SystemFixture {
protected:
    // The kind is assigned after the component has been added to an active object, so an anchor
    // can't depend on it in the work it does on being added.
    FinalPosition* Anchor(const std::string& name, FinalPosition::PositionType type) {
        auto* anchor = engine::GameObject::Create(name)->AddComponent<FinalPosition>();
        anchor->positionType = type;
        return anchor;
    }
};

// The order of enabling decides, not that of creation. Disabling or destroying the winner brings
// back the previous anchor of that kind, and a kind without anchors gives null.
TEST_F(FinalPositionTest, LastEnabledAnchorOfAKindWins) {
    using PT = FinalPosition::PositionType;
    FinalPosition* early = Anchor("early", PT::Money);
    FinalPosition* late = Anchor("late", PT::Money);
    FinalPosition* score = Anchor("score", PT::Score);
    EXPECT_EQ(FinalPosition::GetFinalPosition(PT::Money), late);
    EXPECT_EQ(FinalPosition::GetFinalPosition(PT::Score), score);
    EXPECT_EQ(FinalPosition::GetFinalPosition(PT::Gold), nullptr);
    late->SetEnabled(false);
    EXPECT_EQ(FinalPosition::GetFinalPosition(PT::Money), early);
    // Both are enabled afresh, early before late, so late is again the last one and wins.
    early->SetEnabled(false);
    early->SetEnabled(true);
    late->SetEnabled(true);
    EXPECT_EQ(FinalPosition::GetFinalPosition(PT::Money), late);
    engine::Object::DestroyImmediate(late->gameObject());
    EXPECT_EQ(FinalPosition::GetFinalPosition(PT::Money), early);
}

// Goes through the lookup from weakest to strongest: nothing found gives null and an error, an
// object named FWindow is the fallback, and an enabled FWindow anchor beats that object.
TEST_F(FinalPositionTest, FWindowComesFromItsAnchorElseFromTheObjectByName) {
    EXPECT_EQ(FinalPosition::GetFWindow(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no FWindow anchor"));
    engine::GameObject* named = engine::GameObject::Create("FWindow");
    EXPECT_EQ(FinalPosition::GetFWindow(), named->transform());
    FinalPosition* anchor = Anchor("Popups", FinalPosition::PositionType::FWindow);
    EXPECT_EQ(FinalPosition::GetFWindow(), anchor->transform());
}
