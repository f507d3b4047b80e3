// The tween sequencer's group order and the button trigger.

#include <gtest/gtest.h>

#include "UiTweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UITBtnTrigger.h"
#include "ui/tween/UITweenList.h"

namespace ui_test {
namespace {

using Velgora::Widget::UITBtnTrigger;
using Velgora::Widget::UITween;
using Velgora::Widget::UITweenList;

// Each tween fades the CanvasGroup on its own object. The tests put tweens into the groups of a
// list and learn when a group started by polling isShow and isHide between steps.
class UITweenListTest : public UiTweenFixture {
protected:
    UITween* MakeTween(const std::string& name) {
        engine::GameObject* go = MakeUi(name);
        go->AddComponent<engine::CanvasGroup>();
        auto* t = go->AddComponent<UITween>();
        t->tweenName = name;
        t->tweenType = UITween::UITweenType::CanvasGroupAlpha;
        t->showTargetAlpha = 1;
        t->showActive = true;
        return t;
    }
    // When each tween's show started, in seconds from the call.
    std::vector<float> StartTimes(const std::vector<UITween*>& tweens, float seconds) {
        // A value of -1 means the start was never seen, which keeps a skipped tween apart from one
        // that starts at 0.
        std::vector<float> at(tweens.size(), -1);
        for (float now = 0; now < seconds; now += 0.05f) {
            // The flags are read before the step, so a start can be recorded one 0.05 s step late;
            // hence the tolerance of 0.051 in the tests.
            for (size_t i = 0; i < tweens.size(); ++i)
                if (at[i] < 0 && tweens[i]->isShow) at[i] = now;
            Step(0.05f);
        }
        return at;
    }
    UITweenList* list = nullptr;
};

TEST_F(UITweenListTest, GroupsStartInOrderAfterDelaysAndIntervals) {
    UITween* a = MakeTween("a");
    UITween* b = MakeTween("b");
    UITween* c = MakeTween("c");
    list = MakeUi("List")->AddComponent<UITweenList>();
    list->elementList = {{0, {a}}, {0.2f, {b}}, {0, {c}}};
    // The total is the groups' delays plus 0.3 s after each group, the last included: 0.2 + 3 *
    // 0.3 = 1.1. So b starts at 0.3 + 0.2 = 0.5 and c at 0.5 + 0.3 = 0.8.
    EXPECT_NEAR(list->ShowTweens(), 1.1f, 1e-5f);
    auto at = StartTimes({a, b, c}, 1.0f);
    EXPECT_NEAR(at[0], 0.0f, 1e-4f);
    EXPECT_NEAR(at[1], 0.5f, 0.051f);
    EXPECT_NEAR(at[2], 0.8f, 0.051f);

    // Hide: the show groups last to first.
    std::vector<float> hideAt(3, -1);
    // In reverse a delay still precedes its own group: c at 0, b at 0.3 + 0.2 = 0.5, a at 0.8.
    EXPECT_NEAR(list->HideTweens(), 1.1f, 1e-5f);
    for (float now = 0; now < 1.0f; now += 0.05f) {
        std::vector<UITween*> all{a, b, c};
        for (size_t i = 0; i < 3; ++i)
            if (hideAt[i] < 0 && all[i]->isHide) hideAt[i] = now;
        Step(0.05f);
    }
    EXPECT_NEAR(hideAt[2], 0.0f, 1e-4f);
    EXPECT_NEAR(hideAt[1], 0.5f, 0.051f);
    EXPECT_NEAR(hideAt[0], 0.8f, 0.051f);
}

TEST_F(UITweenListTest, InactiveGroupsAreSkippedAndNegativeIntervalsCountAsZero) {
    UITween* a = MakeTween("a");
    UITween* b = MakeTween("b");
    UITween* c = MakeTween("c");
    b->gameObject()->SetActive(false);
    list = MakeUi("List")->AddComponent<UITweenList>();
    list->elementList = {{0, {a}}, {0.2f, {b}}, {0, {c}}};
    // Neither the delay nor the interval of b counts: 2 * 0.3 = 0.6, with c 0.3 after a.
    EXPECT_NEAR(list->ShowTweens(), 0.6f, 1e-5f);
    auto at = StartTimes({a, b, c}, 0.5f);
    EXPECT_LT(at[1], 0) << "skipped";
    EXPECT_NEAR(at[2], 0.3f, 0.051f);

    list->showInterval = -1;
    list->ignoreInactiveItemDelay = false;
    // The intervals now add 0, but the delay of the inactive b counts again, which leaves 0.2.
    EXPECT_NEAR(list->ShowTweens(), 0.2f, 1e-5f);
}

TEST_F(UITweenListTest, ADelayedShowStartsInALaterFrame) {
    UITween* a = MakeTween("a");
    list = MakeUi("List")->AddComponent<UITweenList>();
    list->elementList = {{0, {a}}};
    // An explicit delay, even one of 0, goes through the countdown, so nothing starts inside the
    // call.
    list->ShowTweens(0);
    EXPECT_FALSE(a->isShow);
    EXPECT_TRUE(list->delayToShow);
    Step();
    EXPECT_TRUE(a->isShow);
    // The countdown returns to -1 once it has fired.
    EXPECT_EQ(list->delayLeft, -1.0f);
    list->HideTweens(0.5f);
    engine::Time::SetTimeScale(0);
    Run(0.6f);
    EXPECT_TRUE(a->isHide) << "the countdown is unscaled";
}

TEST_F(UITweenListTest, TheButtonTriggerPlaysItsNames) {
    UITween* a = MakeTween("a");
    auto* trigger = MakeUi("Trigger")->AddComponent<UITBtnTrigger>();
    engine::PointerEventData data;
    trigger->OnPointerClick(data);
    EXPECT_FALSE(a->isShow) << "the default empty name does nothing";
    trigger->ids = {"a"};
    trigger->type = UITBtnTrigger::UITweenButtonEventType::OnDown;
    // The type is now OnDown, so a click must be ignored although the name matches.
    trigger->OnPointerClick(data);
    EXPECT_FALSE(a->isShow);
    trigger->OnPointerDown(data);
    EXPECT_TRUE(a->isShow);
    // With useShow off the same press hides the named tweens instead of showing them.
    trigger->useShow = false;
    trigger->OnPointerDown(data);
    EXPECT_TRUE(a->isHide);
}

}  // namespace
}  // namespace ui_test
