// The widget tween: every kind, timing, loops, eases, relative mode, time
// base, events, root state, the one-shot callback and lookups by name.

#include <gtest/gtest.h>

#include <functional>

#include "UiTweenFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/tween/WidgetUITween.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Velgora::Widget::UITween;
using Type = UITween::UITweenType;

// Gives each test a tween with known timing and records its events, so tests can compare both the
// values and the order of notifications.
class WidgetUITweenTest : public UiTweenFixture {
protected:
    // Each call points image and probe at the newest object, while the listeners of every tween
    // made here write to the same events list. Tests with several tweens must not read that list
    // as belonging to one of them. Both times are 1 s, so half a second is the midpoint of a play.
    UITween* MakeTween(const std::string& name = "Panel", const std::string& tweenName = "panel") {
        engine::GameObject* go = MakeUi(name);
        go->AddComponent<engine::CanvasGroup>();
        image = go->AddComponent<engine::Image>();
        probe = go->AddComponent<MessageProbe>();
        auto* t = go->AddComponent<UITween>();
        t->tweenName = tweenName;
        t->showTime = 1.0f;
        t->hideTime = 1.0f;
        t->TweenStartEvent.AddListener([this] { events.push_back("start"); });
        t->TweenOverEvent.AddListener([this] { events.push_back("over"); });
        return t;
    }
    engine::Image* image = nullptr;
    MessageProbe* probe = nullptr;
    std::vector<std::string> events;
};

// One row per kind of value: how to set it up, how to read it back as a single float, and what to
// expect at the end of a show and of a hide.
struct KindCase {
    const char* name;
    Type type;
    std::function<void(UITween&)> configure;  // start 0, target 10 (or 1), hide 4 (or 0.4)
    std::function<float(UITween&)> read;
    float target;
    float hide;
};

TEST_F(WidgetUITweenTest, EveryKindPlaysShowAndHide) {
    const std::vector<KindCase> cases = {
        {"anchored position", Type::uiPosition,
         [](UITween& t) {
             t.showTargetPosition = Vector3(10, 0, 0);
             t.hidePosition = Vector3(4, 0, 0);
         },
         [](UITween& t) { return t.GetRectTrandform()->anchoredPosition3D().x; }, 10, 4},
        {"local position", Type::uiPosition,
         [](UITween& t) {
             // Same kind as the row above, but this flag moves localPosition instead of the
             // anchored position.
             t.isTransfromPosition = true;
             t.showTargetPosition = Vector3(10, 0, 0);
             t.hidePosition = Vector3(4, 0, 0);
         },
         [](UITween& t) { return t.transform()->localPosition().x; }, 10, 4},
        {"scale", Type::uiScale,
         [](UITween& t) {
             t.showTargetScale = Vector3(10, 1, 1);
             t.hideScale = Vector3(4, 1, 1);
         },
         [](UITween& t) { return t.transform()->localScale().x; }, 10, 4},
        {"rotation", Type::uiRotate,
         [](UITween& t) {
             t.showTargetAngle = Vector3(0, 0, 10);
             t.hideAngle = Vector3(0, 0, 4);
         },
         [](UITween& t) { return t.transform()->localEulerAngles().z; }, 10, 4},
        {"size", Type::uiRectTransfrom,
         [](UITween& t) {
             t.showTargetSize = Vector2(10, 1);
             t.hideSize = Vector2(4, 1);
         },
         [](UITween& t) { return t.GetRectTrandform()->sizeDelta().x; }, 10, 4},
        {"colour", Type::uiColor,
         [](UITween& t) {
             t.showTargetColor = Color(1, 0, 0, 1);
             t.hideColor = Color(0.4f, 0, 0, 1);
         },
         [](UITween& t) { return t.GetImage()->color().r; }, 1, 0.4f},
        {"sprite colour", Type::uiColor,
         [](UITween& t) {
             // Sends the colour to the SpriteRenderer. The loop below also checks that the Image
             // on the same object stays white.
             t.isSprite = true;
             t.showTargetColor = Color(1, 0, 0, 1);
             t.hideColor = Color(0.4f, 0, 0, 1);
         },
         [](UITween& t) { return t.GetSpriteRender()->color.r; }, 1, 0.4f},
        {"sprite gradient", Type::uiColorGradient,
         [](UITween& t) {
             t.isSprite = true;
             t.colorGradient =
                 engine::Gradient({{Color(0, 0, 0), 0}, {Color(1, 1, 1), 1}}, {{1, 0}, {1, 1}});
             // The gradient runs from black to white, so the red channel equals the position along
             // it: 0.4 reads back as 0.4.
             t.showTargetColorGradient = 1;
             t.hideColorGradient = 0.4f;
         },
         [](UITween& t) { return t.GetSpriteRender()->color.r; }, 1, 0.4f},
        {"alpha", Type::CanvasGroupAlpha,
         [](UITween& t) {
             t.showTargetAlpha = 1;
             t.hideAlpha = 0.4f;
         },
         [](UITween& t) { return t.GetCanvasGroup()->alpha(); }, 1, 0.4f},
        {"fill", Type::FillAmount,
         [](UITween& t) {
             t.showTargetFillAmont = 1;
             t.hideFillAmont = 0.4f;
         },
         [](UITween& t) { return t.GetUIImage()->fillAmount(); }, 1, 0.4f},
        {"gradient", Type::uiColorGradient,
         [](UITween& t) {
             t.colorGradient =
                 engine::Gradient({{Color(0, 0, 0), 0}, {Color(1, 1, 1), 1}}, {{1, 0}, {1, 1}});
             t.showTargetColorGradient = 1;
             t.hideColorGradient = 0.4f;
         },
         [](UITween& t) { return t.GetImage()->color().r; }, 1, 0.4f},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        UITween* t = MakeTween(c.name);
        // Added for every row so the sprite rows have something to colour; the other kinds ignore
        // it.
        t->gameObject()->AddComponent<engine::SpriteRenderer>();
        t->tweenType = c.type;
        c.configure(*t);
        // A new object already has angle 0, so without this nudge to 3 the check below could not
        // tell whether Show wrote its start value.
        if (c.type == Type::uiRotate) t->transform()->SetLocalEulerAngles(Vector3(0, 0, 3));
        t->Show();
        EXPECT_NEAR(c.read(*t), 0.0f, 1e-4f) << "start written at once";
        EXPECT_TRUE(t->isTweening);
        Run(0.5f);
        // After 0.5 s of a 1 s show, a target of 10 must read 5 and a target of 1 must read 0.5.
        EXPECT_NEAR(c.read(*t), c.target / 2, 1e-3f) << "linear by default";
        Run(0.5f);
        EXPECT_NEAR(c.read(*t), c.target, 1e-4f);
        EXPECT_FALSE(t->isTweening);
        t->Hide();
        Run(1.0f);
        EXPECT_NEAR(c.read(*t), c.hide, 1e-4f);
        // The show raises start and over, the hide only over, which makes three entries.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "over", "over"}));
        if (t->isSprite) {
            EXPECT_EQ(image->color(), Color(1, 1, 1, 1)) << "the graphic is left alone";
        }
        // The list outlives the row's tween, so leftovers would break the next row's comparison.
        events.clear();
    }
}

// The interrupted play is the longer one, so if it were not stopped it would outlast the second
// and drag the alpha towards its own end value.
TEST_F(WidgetUITweenTest, AShowStopsARunningHideAndTheReverse) {
    struct Case {
        const char* name;
        bool hideFirst;
        float firstTime;  // the play interrupted, longer than the second
        float secondTime;
        float expected;
    };
    for (Case c : {Case{"a show over a longer hide", true, 2.0f, 0.5f, 1.0f},
                   Case{"a hide over a longer show", false, 2.0f, 0.5f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        UITween* t = MakeTween();
        t->tweenType = Type::CanvasGroupAlpha;
        t->showTargetAlpha = 1;
        (c.hideFirst ? t->hideTime : t->showTime) = c.firstTime;
        (c.hideFirst ? t->showTime : t->hideTime) = c.secondTime;
        if (c.hideFirst) {
            t->SetTarget();
            t->Hide();
        } else {
            t->Show();
        }
        // Leaves the first play 1.75 s short of its end when the opposite call arrives.
        Run(0.25f);
        if (c.hideFirst)
            t->Show();
        else
            t->Hide();
        Run(c.secondTime);
        EXPECT_FLOAT_EQ(t->GetCanvasGroup()->alpha(), c.expected);
        // Forgets the events of the second play, so anything recorded from here on could only come
        // from the stopped one. That play would have had 1.25 s left, and the 2 s run below covers
        // it.
        events.clear();
        Run(c.firstTime);
        EXPECT_FLOAT_EQ(t->GetCanvasGroup()->alpha(), c.expected) << "nothing pulls it back";
        EXPECT_TRUE(events.empty()) << "the stopped play never completes";
        EXPECT_EQ(t->isShow, c.hideFirst);
        // Both rows use the default tween name, so the old tween is removed before the next row
        // makes its own.
        engine::DestroyImmediate(t->gameObject());
    }
}

// Two clocks run here. At time scale 0.5 the 1.5 s delay ends after 1.5 s for the start event but
// after 3 s for the message and the movement.
TEST_F(WidgetUITweenTest, DelaySendsTheMessageAndStartEventWhenItEnds) {
    UITween* t = MakeTween();
    t->tweenType = Type::CanvasGroupAlpha;
    t->showTargetAlpha = 1;
    t->showDelayTime = 1.5f;
    t->ignoreTimeScale = false;
    engine::Time::SetTimeScale(0.5f);
    t->Show();
    Run(1.45f);
    EXPECT_TRUE(probe->received.empty());
    EXPECT_TRUE(events.empty()) << "start waits on unscaled time";
    // Reaches 1.55 s: past the delay on the unscaled clock, but only 0.775 s on the scaled one.
    Run(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(probe->received.empty()) << "the message waits on scaled time";
    // Reaches 3.05 s, or 1.525 s scaled. The message has gone out and the fade has had just 0.025
    // s, hence the loose tolerance on alpha.
    Run(1.5f);
    EXPECT_EQ(probe->received, (std::vector<std::string>{"ZORUUIShow"}));
    EXPECT_NEAR(t->GetCanvasGroup()->alpha(), 0.0f, 0.05f) << "movement starts with the message";
    // Two seconds at half speed give the 1 s that the fade needs.
    Run(2.0f);
    EXPECT_FLOAT_EQ(t->GetCanvasGroup()->alpha(), 1.0f);
    t->Hide();
    EXPECT_EQ(probe->received.size(), 1u) << "never inside the call";
    // The hide has no delay set, yet its message still waits for the next frame.
    Step();
    EXPECT_EQ(probe->received.back(), "ZORUUIHide");
}

TEST_F(WidgetUITweenTest, TimeBaseLoopsCurvesAndRelativeMode) {
    UITween* t = MakeTween();
    t->tweenType = Type::CanvasGroupAlpha;
    t->showTargetAlpha = 1;
    // With ignoreTimeScale left at its default, the show must finish although scaled time stands
    // still.
    engine::Time::SetTimeScale(0);
    t->Show();
    Run(1.0f);
    EXPECT_FLOAT_EQ(t->GetCanvasGroup()->alpha(), 1.0f) << "unscaled runs at time scale 0";

    // The same show on scaled time stays at its start of 0 until the time scale goes back to 1,
    // then needs its full second.
    t->ignoreTimeScale = false;
    t->Show();
    Run(1.0f);
    EXPECT_EQ(t->GetCanvasGroup()->alpha(), 0.0f);
    engine::Time::SetTimeScale(1);
    Run(1.0f);
    EXPECT_FLOAT_EQ(t->GetCanvasGroup()->alpha(), 1.0f);

    // Two yoyo loops of 1 s each: up to 1, then back down, so 1.5 s is halfway down at 0.5 and 2 s
    // is the end.
    t->showLoopTime = 2;
    t->showLoopType = tween::LoopType::Yoyo;
    t->Show();
    Run(1.5f);
    EXPECT_NEAR(t->GetCanvasGroup()->alpha(), 0.5f, 1e-3f) << "back down in the second loop";
    EXPECT_TRUE(UITween::GetIsTweening("panel"));
    Run(0.5f);
    EXPECT_FALSE(UITween::GetIsTweening("panel"));

    t->showLoopTime = -1;
    t->Show();
    Run(5.0f);
    EXPECT_TRUE(UITween::GetIsTweening("panel")) << "endless never completes";
    // An endless play does not finish by itself; setting the target pose stops it before the next
    // part begins.
    t->SetTarget();

    t->showLoopTime = 1;
    t->useShowAnmation = true;
    t->showAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Lifts the middle of a straight curve, so half the time gives about 0.9 where a linear play
    // would give 0.5.
    t->showAnimationCurve.AddKey(0.5f, 0.9f);
    t->Show();
    Run(0.5f);
    EXPECT_NEAR(t->GetCanvasGroup()->alpha(), 0.9f, 0.05f);
    Run(0.5f);

    UITween* moving = MakeTween("Mover", "mover");
    moving->tweenType = Type::uiScale;
    // In relative mode the target is added to the current value. The scale starts at 1, and each
    // show adds 1, giving 2 and then 3. An absolute show would end at 1 both times.
    moving->isRelated = true;
    moving->showTargetScale = Vector3(1, 0, 0);
    moving->Show();
    Run(1.0f);
    moving->Show();
    Run(1.0f);
    EXPECT_FLOAT_EQ(moving->transform()->localScale().x, 3.0f) << "1 + 1 + 1";
}

TEST_F(WidgetUITweenTest, RootStateAndFollowUps) {
    UITween* t = MakeTween();
    engine::GameObject* root = MakeUi("Root");
    // The root is a separate object, not a parent of the tween, so switching it off does not
    // deactivate the tween that controls it.
    t->rootTarget = root;
    t->tweenType = Type::CanvasGroupAlpha;
    t->useTweenOverCall = true;
    t->HideOverNextIDToPlayer = "next";
    UITween* next = MakeTween("Next", "next");
    next->tweenType = Type::CanvasGroupAlpha;
    next->showTargetAlpha = 1;
    root->SetActive(false);
    t->Hide();
    EXPECT_TRUE(root->activeSelf()) << "on for the play";
    // At the end of the hide the root goes off again and the tween named "next" is started in the
    // same frame. A show, by contrast, leaves the root on.
    Run(1.0f);
    EXPECT_FALSE(root->activeSelf()) << "hideActive false";
    EXPECT_TRUE(next->isShow) << "the follow-up ran inside the completion";
    t->Show();
    Run(1.0f);
    EXPECT_TRUE(root->activeSelf());
}

// The callback is set after the play has started and is tied to that play. Each part below ends or
// replaces the play in a different way and counts which callbacks ran.
TEST_F(WidgetUITweenTest, TheOneShotCallbackBelongsToItsPlay) {
    UITween* t = MakeTween();
    t->tweenType = Type::CanvasGroupAlpha;
    int first = 0, second = 0, third = 0;

    // Two owners in turn: only the last runs, once.
    t->Hide();
    t->SetOverCallBack([&] { ++first; });
    // Replaces the callback set just before, so first stays 0.
    t->SetOverCallBack([&] { ++second; });
    Run(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Killed by an instant set: it never fires for a later completion.
    t->Hide();
    t->SetOverCallBack([&] { ++third; });
    Run(0.5f);
    // Stops the hide halfway and drops its callback; the complete show that follows must not pick
    // it up.
    t->SetHide();
    EXPECT_EQ(events.back(), "over");
    t->Show();
    Run(1.0f);
    EXPECT_EQ(third, 0);

    // Superseded by a show: the hide's callback does not fire for it.
    t->Hide();
    t->SetOverCallBack([&] { ++third; });
    // Replaces the hide before any frame has run, and the callback goes with it.
    t->Show();
    Run(1.0f);
    EXPECT_EQ(third, 0);

    // Cleared before it runs, so one set from inside it is kept for the play
    // it starts.
    int chained = 0;
    t->Hide();
    t->SetOverCallBack([&] {
        t->Show();
        t->SetOverCallBack([&] { ++chained; });
    });
    // Ends the hide, whose callback starts a show lasting another second. The inner callback
    // therefore still reads 0 here and runs during the second run.
    Run(1.0f);
    EXPECT_EQ(chained, 0);
    Run(1.0f);
    EXPECT_EQ(chained, 1);
}

TEST_F(WidgetUITweenTest, NothingToAnimateCompletesAtOnce) {
    // Built by hand because MakeTween would add a CanvasGroup, and its absence is what leaves this
    // alpha tween with nothing to animate.
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Bare");
    auto* t = go->AddComponent<UITween>();
    t->tweenType = Type::CanvasGroupAlpha;
    t->useTweenOverCall = true;
    t->HideOverNextIDToPlayer = "after";
    UITween* after = MakeTween("After", "after");
    int over = 0;
    t->TweenOverEvent.AddListener([&] { ++over; });
    t->Hide();
    // Checked without stepping a frame: the whole completion happens inside Hide.
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(t->isTweening);
    EXPECT_TRUE(after->isShow) << "the follow-up runs";
    bool called = false;
    // The hide has already completed, so a callback set now runs inside this very call.
    t->SetOverCallBack([&] { called = true; });
    EXPECT_TRUE(called) << "nothing is left to wait for";
}

TEST_F(WidgetUITweenTest, LookupsByNameUseTheRegistryOfEnabledComponents) {
    // Two tweens may share a name, and a call by name reaches both.
    UITween* a = MakeTween("A", "group");
    UITween* b = MakeTween("B", "group");
    a->tweenType = b->tweenType = Type::CanvasGroupAlpha;
    a->SetTarget();
    UITween::ShowTween("group", false);
    EXPECT_FALSE(a->isTweening) << "already shown: skipped";
    EXPECT_TRUE(b->isTweening);
    UITween::ShowTween("group", true);
    EXPECT_TRUE(a->isTweening);

    // Takes both tweens out of reach of name lookups in two ways: one by disabling the component,
    // the other by deactivating its object. The hide below must change neither, and enabling b
    // again brings it back.
    b->SetEnabled(false);
    a->gameObject()->SetActive(false);
    UITween::HideTween("group", true);
    EXPECT_FALSE(b->isHide);
    EXPECT_FALSE(a->isHide);
    b->SetEnabled(true);
    UITween::HideTween("group", true);
    EXPECT_TRUE(b->isHide);
    UITween::ShowTween("", true);
    EXPECT_FALSE(UITween::GetIsTweening(""));
}

TEST_F(WidgetUITweenTest, InstantSetsMarkTheStateAndStopThePlay) {
    UITween* t = MakeTween();
    t->tweenType = Type::CanvasGroupAlpha;
    t->startAlpha = 0.2f;
    t->showTargetAlpha = 1;
    t->Show();
    Run(0.5f);
    // Despite its name, this writes the pose a show starts from, 0.2, marks the tween as hidden
    // and stops the running show.
    t->SetShow();
    EXPECT_FALSE(t->isShow);
    EXPECT_TRUE(t->isHide);
    EXPECT_FALSE(t->isTweening);
    EXPECT_FLOAT_EQ(t->GetCanvasGroup()->alpha(), 0.2f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(t->GetCanvasGroup()->alpha(), 0.2f) << "the show was killed";
    // One start comes from the show and one from the instant set. There is no over, because the
    // show was stopped halfway.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start"}));
}

}  // namespace
}  // namespace ui_test
