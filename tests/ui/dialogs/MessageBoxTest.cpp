/*
 * Shows message boxes in their various layouts and presses their buttons, with callbacks that
 * write a name into a list. One box is in use at a time: a new show refills it, and a closed or
 * missing one is replaced from a template. A button with a callback runs it and leaves the box
 * open, while a button without one closes it. Since closing takes effect in a later step, the
 * tests hold a live reference and step before checking that the box is gone.
 */
#include "ui/dialogs/MessageBox.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "support/SystemFixture.h"

namespace {

// Null counts as not shown. The check covers the parents as well, so a button below a hidden root
// is reported as hidden.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

}  // namespace

class MessageBoxTest : public testing_support::SystemFixture {
protected:
    // Clicks through the button's own click event, as the template binds it.
    static void Click(engine::Button* button) {
        // A null button fails the check and returns from this helper before the press; the calling
        // test goes on.
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    // Keeps the order of the callbacks as well as their number.
    std::vector<std::string> calls_;
    // The name is copied into the callback, but the fixture is held by pointer, so the callback
    // may not run after the test has ended.
    MessageBox::Action Record(std::string name) {
        return [this, name] { calls_.push_back(name); };
    }
};

TEST_F(MessageBoxTest, TipShowsOnlyOkAndRunsItsCallbackWithoutClosing) {
    MessageBox::ShowTip("Saved", "Fine", Record("ok"));
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MessageText()->text(), "Saved");
    EXPECT_TRUE(Shown(box->OkButton()));
    EXPECT_FALSE(Shown(box->YesButton()));
    EXPECT_FALSE(Shown(box->NoButton()));
    EXPECT_FALSE(Shown(box->CancelButton()));
    EXPECT_EQ(box->OkButton()->GetComponentInChildren<engine::Text>()->text(), "Fine");

    Click(box->OkButton());
    // Gives a pending destroy the chance to land, so the check that the box is still there means
    // something.
    Step();
    EXPECT_EQ(calls_, std::vector<std::string>{"ok"});
    EXPECT_EQ(MessageBox::Instance(), box);  // a click never closes it by itself
}

// Leaving out the callback makes ok a plain close button.
TEST_F(MessageBoxTest, TipWithoutCallbackClosesOnOk) {
    MessageBox::ShowTip("No network", "OK");
    engine::Ref<MessageBox> box(MessageBox::Instance());
    Click(box->OkButton());
    Step();
    EXPECT_FALSE(box);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<MessageBox>().empty());
}

// The empty action behaves like a missing one. Pressing no closes the box and leaves the yes
// callback unused.
TEST_F(MessageBoxTest, AnAnswerWithoutCallbackClosesTheBox) {
    MessageBox::ShowYesNoDialog("Rate?", "Yes", Record("yes"), "Later", {});
    engine::Ref<MessageBox> box(MessageBox::Instance());
    Click(box->NoButton());
    Step();
    EXPECT_FALSE(box);
    EXPECT_TRUE(calls_.empty());
}

// Pressing no leaves the box open, so yes can be pressed after it and both names are recorded in
// that order.
TEST_F(MessageBoxTest, YesNoRunsOnlyTheClickedAnswer) {
    MessageBox::ShowYesNoDialog("Quit?", "Yes", Record("yes"), "No", Record("no"));
    MessageBox* box = MessageBox::Instance();
    EXPECT_FALSE(Shown(box->OkButton()));
    EXPECT_TRUE(Shown(box->YesButton()));
    EXPECT_TRUE(Shown(box->NoButton()));
    EXPECT_EQ(box->NoButton()->GetComponentInChildren<engine::Text>()->text(), "No");
    Click(box->NoButton());
    Click(box->YesButton());
    EXPECT_EQ(calls_, (std::vector<std::string>{"no", "yes"}));
}

// An empty no label turns the question into a single ok button, which takes over the yes label and
// the yes callback. The no callback is dropped.
TEST_F(MessageBoxTest, YesNoWithEmptyNoIsTheOneButtonLayout) {
    MessageBox::ShowYesNoDialog("Go on?", "Sure", Record("yes"), "", Record("no"));
    MessageBox* box = MessageBox::Instance();
    EXPECT_TRUE(Shown(box->OkButton()));
    EXPECT_FALSE(Shown(box->YesButton()));
    EXPECT_FALSE(Shown(box->NoButton()));
    EXPECT_EQ(box->OkButton()->GetComponentInChildren<engine::Text>()->text(), "Sure");
    Click(box->OkButton());
    EXPECT_EQ(calls_, std::vector<std::string>{"yes"});
}

TEST_F(MessageBoxTest, OptionsShowCancelOnlyWithItsCallback) {
    MessageBox::ShowOptions("Pick", "A", Record("a"), "B", Record("b"), {});
    EXPECT_FALSE(Shown(MessageBox::Instance()->CancelButton()));

    // Shown over the box that is already open, so the cancel button hidden by the first show has
    // to come back.
    MessageBox::ShowOptions("Pick", "A", Record("a"), "B", Record("b"), Record("cancel"));
    MessageBox* box = MessageBox::Instance();
    EXPECT_TRUE(Shown(box->CancelButton()));
    Click(box->CancelButton());
    EXPECT_EQ(calls_, std::vector<std::string>{"cancel"});
}

// The second show must swap the callbacks. If it added to them, one press on yes would record both
// yes1 and yes2.
TEST_F(MessageBoxTest, SecondShowReplacesTheFirstShowsAnswers) {
    MessageBox::ShowYesNoDialog("one", "Y", Record("yes1"), "N", Record("no1"));
    MessageBox::ShowYesNoDialog("two", "Y", Record("yes2"), "N", Record("no2"));
    MessageBox* box = MessageBox::Instance();
    EXPECT_EQ(engine::Object::FindObjectsOfType<MessageBox>().size(), 1u);
    Click(box->YesButton());
    Click(box->NoButton());
    EXPECT_EQ(calls_, (std::vector<std::string>{"yes2", "no2"}));
}

// The callback changes the box while its own click is still being handled. The same box has to
// switch from the message part to the star part instead of closing or being copied.
TEST_F(MessageBoxTest, RatePanelFromAYesCallbackSwitchesTheSameBox) {
    MessageBox::ShowYesNoDialog(
        "Like it?", "Yes", [] { MessageBox::ShowRatepanel("Parking"); }, "No", Record("no"));
    MessageBox* box = MessageBox::Instance();
    Click(box->YesButton());
    Step();
    EXPECT_EQ(MessageBox::Instance(), box);
    EXPECT_EQ(box->RateText()->text(),
              "Show your love by giving Parking 5 stars! Or tell us what do you think.");
    EXPECT_FALSE(box->MessageRoot()->activeSelf());
    EXPECT_TRUE(box->StarRoot()->activeInHierarchy());

    // The name is inserted as it is, so an empty one leaves two spaces between "giving" and "5
    // stars".
    MessageBox::ShowRatepanel("");
    EXPECT_EQ(box->RateText()->text(),
              "Show your love by giving  5 stars! Or tell us what do you think.");

    // The star bar's answer closes it.
    box->CloseMessageBox();
    Step();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<MessageBox>().empty());
}

// A closing box still exists until the step, yet it must not be handed out again, or the next
// message would vanish with it.
TEST_F(MessageBoxTest, ClosedBoxIsReplacedByAFreshCopy) {
    MessageBox::ShowTip("a", "OK", Record("ok"));
    engine::Ref<MessageBox> first(MessageBox::Instance());
    first->CloseMessageBox();
    // Within the same frame the closing box is no longer the one in use.
    MessageBox* second = MessageBox::Instance();
    EXPECT_NE(second, first.Get());
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(MessageBox::Instance(), second);
}

TEST_F(MessageBoxTest, ABoxPlacedInTheSceneIsUsedInsteadOfACopy) {
    // Placed by hand with nothing wired: showing on it must not fail.
    auto* placed = engine::GameObject::Create("PlacedBox")->AddComponent<MessageBox>();
    // The bare component has no texts or buttons, so both kinds of show must cope with null parts,
    // and no second box may be created beside it.
    MessageBox::ShowYesNoDialog("x", "Y", Record("yes"), "N", Record("no"));
    MessageBox::ShowRatepanel("x");
    EXPECT_EQ(MessageBox::Instance(), placed);
    EXPECT_EQ(engine::Object::FindObjectsOfType<MessageBox>().size(), 1u);
}

// The exception must end at the button: it is logged, the press returns normally, and the next
// show works as before.
TEST_F(MessageBoxTest, ACallbackThatThrowsIsLoggedAndTheBoxStaysUsable) {
    MessageBox::ShowTip("x", "OK", [] { throw std::runtime_error("boom"); });
    Click(MessageBox::Instance()->OkButton());
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "boom"));
    MessageBox::ShowTip("y", "OK", Record("ok"));
    Click(MessageBox::Instance()->OkButton());
    EXPECT_EQ(calls_, std::vector<std::string>{"ok"});
}

// The data directory holds no template, so each show logs and returns without a box.
TEST_F(MessageBoxTest, MissingTemplateIsLoggedAndShowsNothing) {
    engine::Resources::SetRoot(dataDir());
    MessageBox::ShowTip("x", "OK", Record("ok"));
    MessageBox::ShowRatepanel("x");
    EXPECT_EQ(MessageBox::Instance(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the template \"MessageBox\" is missing"));
    // Restores the shared root for the tests that follow, as the fixture does not do it.
    engine::Resources::SetRoot(PARKING_ASSETS_DIR);
}
