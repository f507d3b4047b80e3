// The widget tween's batch operations: one item, lists and arrays of
// components and of names, toggles, value capture and configuration copy.

#include <gtest/gtest.h>

#include "UiTweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tween/WidgetUITween.h"

namespace ui_test {
namespace {

using Velgora::Widget::UITween;

// Works with alpha tweens alone, since the batch calls differ in which items they pick and which
// pose they write, not in the kind of value.
class WidgetUITweenBatchTest : public UiTweenFixture {
protected:
    // Gives the three poses different alphas, 0.1 for the show start, 1 for the show target and
    // 0.4 for hidden, so a single reading tells which one was written.
    UITween* Make(const std::string& name, const std::string& tweenName) {
        engine::GameObject* go = MakeUi(name);
        go->AddComponent<engine::CanvasGroup>();
        auto* t = go->AddComponent<UITween>();
        t->tweenName = tweenName;
        t->tweenType = UITween::UITweenType::CanvasGroupAlpha;
        t->startAlpha = 0.1f;
        t->showTargetAlpha = 1;
        t->hideAlpha = 0.4f;
        return t;
    }
    float Alpha(UITween* t) { return t->GetCanvasGroup()->alpha(); }
};

TEST_F(WidgetUITweenBatchTest, ListsSkipShownUnlessIgnoringState) {
    UITween* shown = Make("A", "a");
    UITween* hidden = Make("B", "b");
    shown->SetTarget();
    hidden->SetHide();
    UITween::TweenList list{shown, nullptr, hidden};
    // With false, items already shown are left out, so only the hidden one starts. The array
    // overload below takes its flag first, and true replays the shown item as well.
    UITween::ShowTween(list, false);
    EXPECT_FALSE(shown->isTweening);
    EXPECT_TRUE(hidden->isTweening);
    UITween::ShowTween(true, UITween::TweenArray(list));
    EXPECT_TRUE(shown->isTweening);
    UITween::SetTweenHide(list);
    EXPECT_FLOAT_EQ(Alpha(shown), 0.4f);
    // Writes the pose a show begins from, 0.1, and not its target of 1.
    UITween::SetTweenShow(UITween::TweenArray(list));
    EXPECT_FLOAT_EQ(Alpha(hidden), 0.1f);
    EXPECT_TRUE(hidden->isHide) << "the show-start pose counts as hidden";
    EXPECT_TRUE(log().Lines().empty()) << "missing entries are skipped silently";
}

TEST_F(WidgetUITweenBatchTest, NamesAndToggles) {
    UITween* a = Make("A", "a");
    UITween* b = Make("B", "b");
    // The last name matches no tween, and the batch must still handle the other two.
    UITween::NameList names{"a", "b", "nobody"};
    UITween::SetTweenTarget(names);
    EXPECT_TRUE(a->isShow && b->isShow);
    struct Case {
        bool showFlag, withoutTween;
        float alphaAtOnce;
        bool isShow, tweening;
    };
    // An instant toggle writes its end pose, 1 or 0.4. A played show jumps to its start, 0.1,
    // while a played hide leaves from the current 1. The third argument, true, lets the show rows
    // run although the tween is already shown.
    for (Case c : {Case{true, true, 1.0f, true, false}, Case{true, false, 0.1f, true, true},
                   Case{false, true, 0.4f, false, false}, Case{false, false, 1.0f, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.showFlag << c.withoutTween);
        UITween::ToggleToState("a", c.showFlag, true, c.withoutTween);
        EXPECT_FLOAT_EQ(Alpha(a), c.alphaAtOnce);
        EXPECT_EQ(a->isShow, c.isShow);
        EXPECT_EQ(a->isTweening, c.tweening);
        // Stops the play and restores alpha 1, which the next row relies on as its starting point.
        a->SetTarget();
    }
    UITween::HideTween(false, UITween::NameArray(names));
    EXPECT_TRUE(b->isHide);
    // The hide just above marked b as hidden, so this show goes ahead even though it respects the
    // state.
    UITween::ToggleToState(UITween::TweenList{b}, true, false, true);
    EXPECT_TRUE(b->isShow);
}

TEST_F(WidgetUITweenBatchTest, AMissingItemIsLogged) {
    // The cast selects the single-item overload. Unlike a null entry in a list, a null single item
    // is logged, once per call.
    UITween::ShowTween(static_cast<UITween*>(nullptr), true);
    UITween::SetTweenHide(static_cast<UITween*>(nullptr));
    EXPECT_EQ(log().Count("Target Item is null. --> 0"), 2);
}

TEST_F(WidgetUITweenBatchTest, CaptureAndCopy) {
    engine::GameObject* go = MakeUi("Bare");
    auto* t = go->AddComponent<UITween>();
    t->tweenType = UITween::UITweenType::CanvasGroupAlpha;
    // The object has no CanvasGroup yet, so the capture adds one and reads its initial alpha of 1.
    t->UpdateShowStartValue();
    ASSERT_NE(go->GetComponent<engine::CanvasGroup>(), nullptr) << "added for the capture";
    EXPECT_FLOAT_EQ(t->startAlpha, 1.0f);
    // Captures follow the current kind: after the switch, the hide capture stores the scale of 2
    // and not the alpha.
    t->tweenType = UITween::UITweenType::uiScale;
    go->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    UITween::UpdateHideValue(UITween::TweenList{t});
    EXPECT_FLOAT_EQ(t->hideScale.x, 2.0f);

    UITween* source = Make("Source", "copied");
    source->rootTarget = source->gameObject();
    source->hideFillAmont = 0.7f;
    UITween::PaterConfigureFromPrefabTween(t, source);
    EXPECT_EQ(t->tweenName, "copied");
    EXPECT_EQ(t->rootTarget.Get(), go) << "own root maps to own object";
    EXPECT_EQ(t->hideFillAmont, 0.0f) << "fill values are not copied";
}

TEST_F(WidgetUITweenBatchTest, ACopySharesTheSourcesCallbackAndEvents) {
    UITween* source = Make("Source", "copied");
    UITween* target = Make("Target", "other");
    std::vector<std::string> heard;
    target->TweenOverEvent.AddListener([&] { heard.push_back("target's own"); });
    source->TweenStartEvent.AddListener([&] { heard.push_back("start"); });
    source->TweenOverEvent.AddListener([&] { heard.push_back("over"); });
    int called = 0;
    // The long hide is still running when the callback is set and the copy is made, so source and
    // target each have a play that can run it.
    source->hideTime = 2.0f;
    source->Hide();
    source->SetOverCallBack([&] { ++called; });

    UITween::PaterConfigureFromPrefabTween(target, source);
    // Added through the target but heard from the source as well, because after the copy both use
    // the same events. The listener the target had before the copy is no longer heard.
    target->TweenOverEvent.AddListener([&] { heard.push_back("added to the copy"); });
    EXPECT_EQ(target->hideTime, 2.0f);
    target->Show();  // no play was in progress: the callback waits for this one
    Run(0.5f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "over", "added to the copy"}));

    heard.clear();
    // Brings the total to 2.1 s, just past the source's 2 s hide.
    Run(1.6f);
    EXPECT_EQ(called, 2) << "the source's own hide still runs it";
    EXPECT_EQ(heard, (std::vector<std::string>{"over", "added to the copy"}));
}

}  // namespace
}  // namespace ui_test
