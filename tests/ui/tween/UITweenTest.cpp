// The named tweens: show, hide and instant sets by name with the messages
// sent, the search of live components, every kind, delays, clocks, loops and
// eases, relative replays, automatic plays and follow-ups.

#include <gtest/gtest.h>

#include <functional>

#include "UiTweenFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/tween/UITween.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Type = ::UITween::UITweenType;

// Builds scale tweens whose three states are easy to tell apart: start 0, show target 1 and hide
// value 0.5. A probe on each tween's object records the messages sent to it.
class UITweenTest : public UiTweenFixture {
protected:
    ::UITween* Make(const std::string& name, const std::string& tweenName) {
        engine::GameObject* go = MakeUi(name);
        // Probes are stored in order of creation, so a test finds the probe of a tween by the
        // position of its Make call.
        probes.push_back(go->AddComponent<MessageProbe>());
        auto* t = go->AddComponent<::UITween>();
        t->tweenName = tweenName;
        t->tweenType = ::UITween::UITweenType::uiScale;
        t->showStartScale = Vector3(0, 0, 0);
        t->showTargetScale = Vector3(1, 1, 1);
        t->hideScale = Vector3(0.5f, 0.5f, 0.5f);
        return t;
    }
    // The x axis is enough, because the scales that Make sets are the same on all three axes.
    float ScaleOf(::UITween* t) { return t->transform()->localScale().x; }
    std::vector<MessageProbe*> probes;
};

// One way of animating a property. A case sets only its target and hide values; the start of 0
// comes from the component's defaults.
struct KindCase {
    const char* name;
    Type type;
    // Start 0, target 10 and hide 4 (colours: 0, 1 and 0.4).
    std::function<void(::UITween&)> configure;
    // Picks the one number that the kind animates, so that a single test body can check positions,
    // angles, sizes and colours alike.
    std::function<float(::UITween&)> read;
    float target;
    float hide;
    // The part the kind must leave alone, when there is one.
    std::function<float(::UITween&)> untouched;
};

// Also serves as the untouched reading of the sprite cases, just as SpriteRed does for the graphic
// cases.
float GraphicRed(::UITween& t) {
    return t.GetImage()->color().r;
}
float SpriteRed(::UITween& t) {
    return t.GetSpriteRender()->color.r;
}

TEST_F(UITweenTest, OperationsByNameTable) {
    struct Case {
        const char* name;
        void (*call)(std::string_view);
        // The value right after the call, before a frame has passed. A show jumps to its start (0)
        // and a hide to the show target (1); the instant sets go straight to their final value.
        float scaleAtOnce;
        float scaleAfter;
        bool isShow, isHide;
        // Only the animated show and hide send a message; the instant sets send none.
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"ShowTween", ::UITween::ShowTween, 0.0f, 1.0f, true, false, {"ZORUUIShow"}},
        {"HideTween", ::UITween::HideTween, 1.0f, 0.5f, false, true, {"ZORUUIHide"}},
        {"SetTweenShow", ::UITween::SetTweenShow, 0.0f, 0.0f, false, false, {}},
        {"SetTweenTarget", ::UITween::SetTweenTarget, 1.0f, 1.0f, true, false, {}},
        {"SetTweenHide", ::UITween::SetTweenHide, 0.5f, 0.5f, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::UITween* a = Make("A", "win");
        ::UITween* other = Make("Other", "lose");
        // 7 and 9 are values that no operation writes, so a reading of 0, 0.5 or 1 on the first
        // tween proves a write, and a 7 on the second proves that the name was respected.
        other->transform()->SetLocalScale(Vector3(7, 7, 7));
        a->transform()->SetLocalScale(Vector3(9, 9, 9));
        c.call("win");
        EXPECT_FLOAT_EQ(ScaleOf(a), c.scaleAtOnce);
        // Each case adds two probes and the list keeps growing, so the probe of the first tween is
        // the last but one.
        EXPECT_TRUE(probes[probes.size() - 2]->received.empty()) << "never inside the call";
        // Long enough for the default show and hide durations to finish.
        Run(0.5f);
        EXPECT_FLOAT_EQ(ScaleOf(a), c.scaleAfter);
        EXPECT_EQ(a->isShow, c.isShow);
        EXPECT_EQ(a->isHide, c.isHide);
        EXPECT_EQ(probes[probes.size() - 2]->received, c.messages);
        EXPECT_FLOAT_EQ(ScaleOf(other), 7.0f) << "other names untouched";
        engine::DestroyImmediate(a->gameObject());
        engine::DestroyImmediate(other->gameObject());
    }
}

TEST_F(UITweenTest, OnlyLiveComponentsAreFound) {
    ::UITween* t = Make("A", "Pause");
    // An inactive object is not found by name, so the show below must change nothing.
    t->gameObject()->SetActive(false);
    ::UITween::ShowTween("Pause");
    Run(0.5f);
    EXPECT_FALSE(t->isShow);
    t->gameObject()->SetActive(true);
    ::UITween::ShowTween("Pause");
    EXPECT_TRUE(::UITween::GetIsTweening("Pause"));
    // Disabling the component alone, with its object still active, is enough to take it out of the
    // search.
    t->SetEnabled(false);
    EXPECT_FALSE(::UITween::GetIsTweening("Pause")) << "disabled";
}

TEST_F(UITweenTest, AShowStopsARunningHide) {
    ::UITween* t = Make("A", "Star1");
    // The hide is made long so that it would still be running when the show ends: 0.25 + 1 s is
    // less than 2 s. Left alive, it would go on writing the scale.
    t->hideTime = 2.0f;
    // Puts the scale at 1 at once, the value from which the hide starts.
    t->SetTarget();
    t->Hide();
    Run(0.25f);
    t->Show();
    Run(1.0f);
    EXPECT_TRUE(t->isShow);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1.0f) << "the hide no longer pulls it back";
    // Runs past the moment at which the 2 s hide would have ended, so a late write by it would be
    // noticed too.
    Run(2.0f);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1.0f);
}

TEST_F(UITweenTest, RelativeReplaysMoveAgainAndSetHideStopsTheFollowUp) {
    ::UITween* t = Make("A", "move");
    // A relative show adds its target to the present value instead of moving to it: from 1 the
    // first show ends at 2 and the second at 3. An absolute one would end at 1 both times.
    t->isRelated = true;
    t->transform()->SetLocalScale(Vector3(1, 1, 1));
    t->Show();
    Run(0.5f);
    t->Show();
    Run(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(t), 3.0f);

    ::UITween* chain = Make("B", "chain");
    ::UITween* next = Make("C", "next");
    chain->useTweenOverCall = true;
    chain->ShowOverNextIDToPlayer = "next";
    chain->Show();
    // Stops halfway, so that SetHide meets a show that is still running and has not reached its
    // completion.
    Run(0.25f);
    chain->SetHide();
    Run(1.0f);
    EXPECT_FALSE(next->isShow) << "killed: no completion, no follow-up";
    chain->Show();
    // The second show is left to complete, which proves that the earlier silence came from the
    // kill and not from the follow-up's settings.
    Run(0.5f);
    EXPECT_TRUE(next->isShow) << "a follow-up delay of 0 plays inside the completion";
}

TEST_F(UITweenTest, EveryKindPlaysShowAndHideOverTheirDurations) {
    const std::vector<KindCase> cases = {
        {"anchored position",
         Type::uiPosition,
         [](::UITween& t) {
             t.showTargetPosition = Vector3(10, 0, 0);
             t.hidePosition = Vector3(4, 0, 0);
         },
         [](::UITween& t) { return t.GetRectTrandform()->anchoredPosition3D().x; },
         10,
         4,
         {}},
        {"local position",
         Type::uiPosition,
         [](::UITween& t) {
             // Selects the transform's local position in place of the anchored one, so this case
             // reads another property with the same numbers.
             t.isTransfromPosition = true;
             t.showTargetPosition = Vector3(10, 0, 0);
             t.hidePosition = Vector3(4, 0, 0);
         },
         [](::UITween& t) { return t.transform()->localPosition().x; },
         10,
         4,
         {}},
        {"scale",
         Type::uiScale,
         [](::UITween& t) {
             t.showTargetScale = Vector3(10, 1, 1);
             t.hideScale = Vector3(4, 1, 1);
         },
         [](::UITween& t) { return t.transform()->localScale().x; },
         10,
         4,
         {}},
        {"rotation",
         Type::uiRotate,
         [](::UITween& t) {
             t.showTargetAngle = Vector3(0, 0, 10);
             t.hideAngle = Vector3(0, 0, 4);
         },
         [](::UITween& t) { return t.transform()->localEulerAngles().z; },
         10,
         4,
         {}},
        {"size",
         Type::uiRectTransfrom,
         [](::UITween& t) {
             t.showTargetSize = Vector2(10, 1);
             t.hideSize = Vector2(4, 1);
         },
         [](::UITween& t) { return t.GetRectTrandform()->sizeDelta().x; },
         10,
         4,
         {}},
        {"graphic colour", Type::uiColor,
         [](::UITween& t) {
             t.showTargetColor = Color(1, 0, 0, 1);
             t.hideColor = Color(0.4f, 0, 0, 1);
         },
         GraphicRed, 1, 0.4f, SpriteRed},
        {"graphic alpha", Type::uiColor,
         [](::UITween& t) {
             // Only the alpha differs from the start here; the red of the other component still
             // serves as the untouched reading.
             t.showTargetColor = Color(0, 0, 0, 1);
             t.hideColor = Color(0, 0, 0, 0.4f);
         },
         [](::UITween& t) { return t.GetImage()->color().a; }, 1, 0.4f, SpriteRed},
        {"sprite colour", Type::uiColor,
         [](::UITween& t) {
             // Switches the colour kind from the Image to the SpriteRenderer on the same object.
             t.isSprite = true;
             t.showTargetColor = Color(1, 0, 0, 1);
             t.hideColor = Color(0.4f, 0, 0, 1);
         },
         SpriteRed, 1, 0.4f, GraphicRed},
        {"sprite alpha", Type::uiColor,
         [](::UITween& t) {
             t.isSprite = true;
             t.showTargetColor = Color(0, 0, 0, 1);
             t.hideColor = Color(0, 0, 0, 0.4f);
         },
         [](::UITween& t) { return t.GetSpriteRender()->color.a; }, 1, 0.4f, GraphicRed},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = MakeUi(c.name);
        // Every case gets both an Image and a SpriteRenderer, so a colour case can show that only
        // the selected one changes.
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::SpriteRenderer>();
        auto* t = go->AddComponent<::UITween>();
        t->tweenType = c.type;
        // With a duration of 1 s, each half second below lands exactly on the middle or the end of
        // a play.
        t->showTime = t->hideTime = 1.0f;
        c.configure(*t);
        // Turns the object away from 0 first; otherwise the rotation case would read 0 after Show
        // even if no start had been written.
        go->transform()->SetLocalEulerAngles(Vector3(0, 0, 3));
        // Taken after configure and before the first play. Kinds without a counterpart leave the
        // function empty, and calling an empty std::function throws, so it is tested first.
        const float untouched = c.untouched ? c.untouched(*t) : 0.0f;
        t->Show();
        EXPECT_NEAR(c.read(*t), 0.0f, 1e-4f) << "start written at once";
        Run(0.5f);
        // Halfway from 0 to the target: 5 for a target of 10, and 0.5 for the colours.
        EXPECT_NEAR(c.read(*t), c.target / 2, 1e-3f) << "linear by default";
        EXPECT_TRUE(t->isTweening);
        Run(0.5f);
        EXPECT_NEAR(c.read(*t), c.target, 1e-4f);
        EXPECT_FALSE(t->isTweening);
        t->Hide();
        EXPECT_NEAR(c.read(*t), c.target, 1e-4f) << "the hide starts from the show target";
        Run(0.5f);
        // Halfway from the show target to the hide value: (10 + 4) / 2 = 7, or 0.7 for the
        // colours.
        EXPECT_NEAR(c.read(*t), (c.target + c.hide) / 2, 1e-3f);
        Run(0.5f);
        EXPECT_NEAR(c.read(*t), c.hide, 1e-4f);
        // SetShow returns to the start value of the show, not to its target.
        t->SetShow();
        EXPECT_NEAR(c.read(*t), 0.0f, 1e-4f);
        if (c.untouched) {
            EXPECT_EQ(c.untouched(*t), untouched) << "the other part is left alone";
        }
        engine::DestroyImmediate(go);
    }
}

TEST_F(UITweenTest, ASpriteColourWithoutASpriteRendererAnimatesNothing) {
    engine::GameObject* go = MakeUi("NoRenderer");
    // The Image is there to prove that a sprite tween does not fall back on it when the renderer
    // is missing.
    auto* image = go->AddComponent<engine::Image>();
    auto* t = go->AddComponent<::UITween>();
    t->tweenType = Type::uiColor;
    t->isSprite = true;
    t->showTargetColor = Color(1, 0, 0, 1);
    t->Show();
    // The show still counts as shown although there is nothing to animate; only isTweening stays
    // false.
    EXPECT_TRUE(t->isShow);
    EXPECT_FALSE(t->isTweening);
    Run(1.0f);
    EXPECT_EQ(image->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(t->GetSpriteRender(), nullptr);
    // The lookup above found nothing, and that result must not be kept: a renderer added later is
    // found.
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(t->GetSpriteRender(), renderer) << "looked up on every call";
}

TEST_F(UITweenTest, DelaysWaitOnTheComponentsClock) {
    struct Case {
        const char* name;
        // Chooses the clock that both the delay and the movement follow. On scaled time real
        // seconds are clock seconds divided by the scale: at 0.5 a delay of 1 s starts at 2, and
        // delay plus 1 s of movement ends at (1 + 1) / 0.5 = 4.
        bool ignoreTimeScale;
        float timeScale;
        float delay;
        // Real seconds until the message and the movement begin, and until
        // the show completes.
        float startsAt;
        float doneAt;
    };
    const Case cases[] = {
        {"unscaled while the clock stands", true, 0.0f, 1.5f, 1.5f, 2.5f},
        {"unscaled in slow motion", true, 0.5f, 1.0f, 1.0f, 2.0f},
        {"scaled at half speed", false, 0.5f, 1.0f, 2.0f, 4.0f},
        {"scaled, no delay", false, 1.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::UITween* t = Make("A", "timed");
        MessageProbe* probe = probes.back();
        t->showTime = 1.0f;
        t->showDelayTime = c.delay;
        t->ignoreTimeScale = c.ignoreTimeScale;
        engine::Time::SetTimeScale(c.timeScale);
        // A value outside the tween's range, so the 0 read after Show can only be the start being
        // written.
        t->transform()->SetLocalScale(Vector3(9, 9, 9));
        t->Show();
        EXPECT_FLOAT_EQ(ScaleOf(t), 0.0f) << "the start is written before the delay";
        // Without a delay there is no waiting phase to check, and the time to run would be
        // negative.
        if (c.startsAt > 0) {
            Run(c.startsAt - 0.1f);
            EXPECT_TRUE(probe->received.empty());
            EXPECT_FLOAT_EQ(ScaleOf(t), 0.0f);
        }
        // A delayed case stands 0.1 s before its start here and needs 0.2 s to pass it; one
        // without a delay stands at the start itself.
        Run(c.startsAt > 0 ? 0.2f : 0.1f);  // to 0.1 s past the start
        EXPECT_EQ(probe->received, (std::vector<std::string>{"ZORUUIShow"}));
        // In the half speed case this runs 4 - 2 - 0.2 = 1.8 s, from 2.1 to 3.9.
        Run(c.doneAt - c.startsAt - 0.2f);  // to 0.1 s before the end
        EXPECT_TRUE(t->isTweening);
        // Near the end but not there: 0.1 real seconds remain, so the scale is about 0.9, or 0.95
        // at half speed.
        EXPECT_GT(ScaleOf(t), 0.5f);
        EXPECT_LT(ScaleOf(t), 1.0f);
        Run(0.2f);
        EXPECT_FALSE(t->isTweening);
        EXPECT_FLOAT_EQ(ScaleOf(t), 1.0f);
        engine::DestroyImmediate(t->gameObject());
        // The probe went with its object, so its pointer is dropped before the next case.
        probes.clear();
    }

    // On scaled time a stopped clock holds the show, message included.
    ::UITween* held = Make("Held", "held");
    held->ignoreTimeScale = false;
    held->showDelayTime = 0.5f;
    engine::Time::SetTimeScale(0.0f);
    held->Show();
    // Two real seconds are far more than the delay of 0.5, but on scaled time none of it has
    // passed.
    Run(2.0f);
    EXPECT_TRUE(probes.back()->received.empty());
    EXPECT_FLOAT_EQ(ScaleOf(held), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    // The delay starts to count only now, and 0.55 s takes it just past its end.
    Run(0.55f);
    EXPECT_EQ(probes.back()->received.size(), 1u);
    Run(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(held), 1.0f);
}

TEST_F(UITweenTest, LoopsEasesAndCurves) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // A bent curve: halfway through it stands at 0.9 where a linear play stands at 0.5, so the two
    // cannot be confused.
    curve.AddKey(0.5f, 0.9f);
    struct Case {
        const char* name;
        std::function<void(::UITween&)> configure;
        bool hide;  // played from the show target (1) to the hide value (0.5)
        float at;
        // Worked from a range of 0 to 1 for shows and 1 to 0.5 for hides. For example, InQuad is
        // at 0.25 after half the time, so the hide stands at 1 - 0.5 * 0.25 = 0.875.
        float expected;
        float tolerance;
    };
    const Case cases[] = {
        {"two yoyo loops: back down in the second",
         [](::UITween& t) {
             // The second pass runs backwards, so at 1.5 s the scale is halfway down from 1 to
             // 0.5; a single pass would have stayed at 1.
             t.showLoopTime = 2;
             t.showLoopType = tween::LoopType::Yoyo;
         },
         false, 1.5f, 0.5f, 1e-3f},
        {"two incremental loops add up",
         [](::UITween& t) {
             // The second pass goes on from where the first ended, 0 to 1 and then 1 to 2.
             t.showLoopTime = 2;
             t.showLoopType = tween::LoopType::Incremental;
         },
         false, 2.0f, 2.0f, 1e-3f},
        {"two restart loops start over", [](::UITween& t) { t.showLoopTime = 2; }, false, 1.5f,
         0.5f, 1e-3f},
        {"named show ease", [](::UITween& t) { t.showEase = tween::Ease::OutQuad; }, false, 0.5f,
         0.75f, 1e-3f},
        {"show curve",
         [curve](::UITween& t) {
             // The curve takes effect only through this flag; a later case sets the curve without
             // it and stays linear.
             t.useShowAnmation = true;
             t.showAnimationCurve = curve;
         },
         false, 0.5f, 0.9f, 0.05f},
        {"a curve is used only when asked", [curve](::UITween& t) { t.showAnimationCurve = curve; },
         false, 0.5f, 0.5f, 1e-3f},
        {"hide loops",
         [](::UITween& t) {
             // The second pass climbs back from 0.5 to 1 and is at 0.75 after half of it.
             t.hideLoopTime = 2;
             t.hideLoopType = tween::LoopType::Yoyo;
         },
         true, 1.5f, 0.75f, 1e-3f},
        {"named hide ease", [](::UITween& t) { t.hideEase = tween::Ease::InQuad; }, true, 0.5f,
         0.875f, 1e-3f},
        {"hide curve",
         [curve](::UITween& t) {
             // The curve's 0.9 applies to the hide's range: 1 - 0.5 * 0.9 = 0.55.
             t.useHideAnmation = true;
             t.hideAnimationgCurve = curve;
         },
         true, 0.5f, 0.55f, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::UITween* t = Make("A", "eased");
        t->showTime = t->hideTime = 1.0f;
        c.configure(*t);
        // No show is needed before the hide, since a hide begins by writing the show target.
        if (c.hide)
            t->Hide();
        else
            t->Show();
        Run(c.at);
        EXPECT_NEAR(ScaleOf(t), c.expected, c.tolerance);
        engine::DestroyImmediate(t->gameObject());
    }

    ::UITween* endless = Make("Endless", "endless");
    // A loop count of -1 repeats without end.
    endless->showLoopTime = -1;
    endless->Show();
    Run(5.0f);
    EXPECT_TRUE(::UITween::GetIsTweening("endless")) << "endless loops never complete";
}

TEST_F(UITweenTest, AutomaticPlaysBeforeTheFirstFrame) {
    ::UITween* own = Make("Own", "own");
    // autoPlay shows only this component, while autoPlayThisID shows every live tween that has its
    // name.
    own->autoPlay = true;
    ::UITween* leader = Make("Leader", "group");
    leader->autoPlayThisID = true;
    ::UITween* member = Make("Member", "group");
    ::UITween* both = Make("Both", "pair");
    // With both flags the tween is shown once for itself and once by its own name, which gives two
    // messages.
    both->autoPlay = true;
    both->autoPlayThisID = true;
    ::UITween* idle = Make("Idle", "idle");
    EXPECT_FALSE(own->isShow) << "not inside AddComponent";
    // The automatic plays begin with the first step, after the flags above have been set.
    Step(0.05f);
    EXPECT_TRUE(own->isShow);
    EXPECT_TRUE(own->isTweening);
    EXPECT_TRUE(leader->isShow);
    EXPECT_TRUE(member->isShow) << "played by the name of another";
    EXPECT_FALSE(idle->isShow);
    Run(0.1f);
    // Probes follow the order of the Make calls: 0 is Own, 2 is Member and 3 is Both.
    EXPECT_EQ(probes[0]->received.size(), 1u);
    EXPECT_EQ(probes[2]->received.size(), 1u);
    EXPECT_EQ(probes[3]->received.size(), 2u) << "both flags start its show twice";
    Run(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(member), 1.0f);
}

TEST_F(UITweenTest, AFollowUpWithADelayWaitsOnTheComponentsClock) {
    struct Case {
        const char* name;
        bool ignoreTimeScale;
        float timeScale;
        bool afterHide;
        // Real seconds of the play (0.5 s on its clock) and of the 0.5 s wait.
        float playFor;
        float waitFor;
    };
    const Case cases[] = {
        {"show then show, unscaled while the clock stands", true, 0.0f, false, 0.5f, 0.5f},
        {"hide then hide, scaled at half speed", false, 0.5f, true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::UITween* chain = Make("Chain", "chain");
        ::UITween* next = Make("Next", "next");
        chain->ignoreTimeScale = c.ignoreTimeScale;
        chain->useTweenOverCall = true;
        if (c.afterHide) {
            chain->HideOverNextIDToPlayer = "next";
            chain->HideOverNextIDToPlayerDelay = 0.5f;
            // Makes the follow-up of a hide play a hide instead of a show.
            chain->HideOverIsUseShow = false;
        } else {
            chain->ShowOverNextIDToPlayer = "next";
            chain->ShowOverNextIDToPlayerDelay = 0.5f;
        }
        engine::Time::SetTimeScale(c.timeScale);
        if (c.afterHide)
            chain->Hide();
        else
            chain->Show();
        Run(c.playFor + 0.05f);
        EXPECT_FALSE(chain->isTweening) << "completed";
        // Ends 0.1 s before the follow-up is due. At half speed that is 1.05 + 0.85 = 1.9 of 2.0
        // s; the 0.2 s after the check then pass it.
        Run(c.waitFor - 0.15f);
        // Both flags are tested, so a follow-up of the wrong kind that came early would be caught
        // as well.
        EXPECT_FALSE(next->isShow || next->isHide) << "still waiting";
        Run(0.2f);
        EXPECT_EQ(next->isShow, !c.afterHide);
        EXPECT_EQ(next->isHide, c.afterHide);
        engine::DestroyImmediate(chain->gameObject());
        engine::DestroyImmediate(next->gameObject());
    }
}

TEST_F(UITweenTest, AllThisNameTestsOnlyItself) {
    ::UITween* a = Make("A", "help");
    ::UITween* b = Make("B", "help");
    // Marks the first tween as shown without playing it, so its call below finds itself already
    // shown and does nothing, not even for the hidden namesake.
    a->SetTarget();
    a->ShowAllThisName();
    EXPECT_FALSE(b->isShow);
    // This caller is not shown, so every tween of the name plays, including the one that already
    // stood at its target.
    b->ShowAllThisName();
    EXPECT_TRUE(a->isTweening) << "the shown one replays too";
    EXPECT_TRUE(b->isShow);
}

}  // namespace
}  // namespace ui_test
