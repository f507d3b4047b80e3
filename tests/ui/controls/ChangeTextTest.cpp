/*
 * Runs a text label that cycles through a list of strings, checking the random first entry, the
 * order after it, the fade at each change and the empty list. Make builds the label and its
 * component, and the tests then move time with Step and compare text, alpha and index.
 */
#include "ui/controls/ChangeText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SystemFixture.h"
#include "ui/time/TimeManager.h"

class ChangeTextTest : public testing_support::SystemFixture {
protected:
    ChangeText* Make(std::vector<std::string> strs) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Tip");
        text_ = go->AddComponent<engine::Text>();
        // A marker text: the empty-list test expects to find it untouched.
        text_->SetText("editor");
        auto* change = go->AddComponent<ChangeText>();
        change->strs = std::move(strs);
        return change;
    }
    engine::Text* text_ = nullptr;
};

TEST_F(ChangeTextTest, StartsAtARandomEntryThenWalksInOrderFadingEachIn) {
    ChangeText* change = Make({"a", "b", "c"});
    Step(0.1f);
    const std::vector<std::string> strs = change->strs;
    // The first entry is random, so later expectations are counted from the index found here.
    int index = change->nowIndex;
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    EXPECT_EQ(text_->text(), strs[static_cast<size_t>(index)]);
    EXPECT_LT(text_->color().a, 1.0f);
    Step(0.1f, 5);
    EXPECT_FLOAT_EQ(text_->color().a, 1.0f);
    for (int change_ = 0; change_ < 4; ++change_) {
        Step(0.25f, 8);  // 2 s
        // From index 2 the next is (2 + 1) % 3 = 0, so four changes always include a wrap.
        index = (index + 1) % 3;
        EXPECT_EQ(change->nowIndex, index);
        EXPECT_EQ(text_->text(), strs[static_cast<size_t>(index)]);
    }
}

TEST_F(ChangeTextTest, OneTextIsShownAgainEveryChangeAndStandsStillAtScaleZero) {
    ChangeText* change = Make({"only"});
    Step(0.1f);
    EXPECT_EQ(text_->text(), "only");
    Step(0.1f, 5);
    EXPECT_FLOAT_EQ(text_->color().a, 1.0f);
    Step(0.25f, 6);
    Step(0.2f);
    EXPECT_LT(text_->color().a, 1.0f);  // shown again and fading in
    EXPECT_EQ(change->nowIndex, 0);
    TimeManager::SetScale(0.0f);
    // The label was caught in mid-fade, so 4 s of frames at scale zero must leave it there.
    Step(0.1f, 10);
    Step(0.25f, 12);
    EXPECT_LT(text_->color().a, 1.0f);  // the schedule and the fade follow the game clock
}

TEST_F(ChangeTextTest, EmptyListChangesNothing) {
    ChangeText* change = Make({});
    Step(0.25f, 12);
    EXPECT_EQ(text_->text(), "editor");
    EXPECT_EQ(change->nowIndex, 0);
    EXPECT_FALSE(change->IsInvoking());
}
