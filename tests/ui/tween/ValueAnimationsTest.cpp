/*
 * Plays the small UI animations (typewriter text, colours, transforms, unlock shake, button press)
 * through simulated frames and checks what reaches the Text, Image or transform. Components whose
 * fields must be set before they start are added to an inactive object; activating it and stepping
 * runs Start, which begins the animation. Later calls to StartTween restart one by hand. Expected
 * values are worked out from the time stepped so far, so changing a step length or a default
 * duration shifts them.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SystemFixture.h"
#include "tween/Tweening.h"
#include "ui/tween/ButtonScaleTween.h"
#include "ui/tween/ColorImageAnimation.h"
#include "ui/tween/TransformAnimations.h"
#include "ui/tween/UnlockAnimate.h"
#include "ui/tween/ValueAnimations.h"

using engine::Vector3;

class ValueAnimationsTest : public testing_support::SystemFixture {
protected:
    // Creating the object with a RectTransform is what makes the later static_cast of its
    // transform valid.
    engine::GameObject* UiObject(const char* name) {
        return engine::GameObject::Create<engine::RectTransform>(name);
    }
    // Switches the object off before adding the component, so Start cannot run on unset fields.
    // The object is still inactive on return: the caller fills in the fields and then activates
    // it.
    template <class T>
    T* AddInactive(engine::GameObject* go) {
        go->SetActive(false);
        return go->AddComponent<T>();
    }
};

TEST_F(ValueAnimationsTest, TypewriterShowsWholeCharacters) {
    engine::GameObject* go = UiObject("tip");
    auto* text = go->AddComponent<engine::Text>();
    auto* anim = AddInactive<TextAnimation>(go);
    anim->item = text;
    anim->tipInfo = "Park";
    anim->startValue = 0;
    anim->endValue = 4;
    anim->duration = 1;
    anim->loopCount = 1;
    go->SetActive(true);
    // A zero-length step runs Start without moving the tween, so the text still shows the start
    // value of 0 characters.
    Step(0.0f);  // Start
    EXPECT_EQ(text->text(), "");
    struct Case {
        float length;
        const char* shown;
    };
    // StartTween writes the start value at once, so no step is needed here. A length of 2.9 is cut
    // down to 2 characters, -1 counts as 0, and 9 stops at the 4 characters of "Park".
    for (Case c : {Case{2.9f, "Pa"}, Case{-1.0f, ""}, Case{9.0f, "Park"}, Case{1.0f, "P"}}) {
        anim->EndTween();
        anim->startValue = c.length;
        anim->StartTween();
        EXPECT_EQ(text->text(), c.shown) << c.length;
    }
    anim->startValue = 0;
    anim->StartTween();
    // From 0 to 4 characters in 1 s, 0.5 s gives 2. Three more steps reach 1.25 s, past the end,
    // and the full text stays.
    Step(0.25f, 2);
    EXPECT_EQ(text->text(), "Pa");
    Step(0.25f, 3);
    EXPECT_EQ(text->text(), "Park");
}

TEST_F(ValueAnimationsTest, ColorAnimationSurvivesItsItemAndEndsWithItself) {
    engine::GameObject* go = UiObject("glow");
    auto* image = go->AddComponent<engine::Image>();
    auto* anim = AddInactive<ColorAnimation>(go);
    anim->item = image;
    anim->endValue = 1;
    go->SetActive(true);
    Step(0.5f);
    EXPECT_GT(anim->currentValue, 0.0f);

    // Destroys just the image. The tween belongs to the animation component, so it must keep
    // running without its item; destroying the whole object later must end it without logging an
    // error.
    engine::Object::DestroyImmediate(image);
    Step(0.2f);  // the tween runs on and colours nothing
    EXPECT_TRUE(tween::IsTweening(engine::Ref<engine::Object>(anim)));
    engine::Object::DestroyImmediate(go);
    Step(0.2f);
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
    EXPECT_TRUE(log().Lines(engine::LogType::Exception).empty());
}

TEST_F(ValueAnimationsTest, LastStartedTransformAnimationWinsOnOneItem) {
    engine::GameObject* go = UiObject("badge");
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    go->SetActive(false);
    auto* scale = go->AddComponent<ScaleAnimation>();
    scale->item = rect;
    scale->startValue = Vector3(1, 1, 1);
    scale->endValue = Vector3(2, 2, 2);
    auto* rotate = go->AddComponent<RotationAnimation>();
    rotate->item = rect;
    rotate->endValue = Vector3(0, 0, 90);
    go->SetActive(true);
    // Both animations act on the same rect, and starting one stops the other, so the order in
    // which the components were added decides the winner.
    Step(0.0f);  // both start; the rotation, started second, stops the scale
    Step(0.25f, 2);
    EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(rect->localEulerAngles().z, 45.0f, 0.5f);

    // Now the scale takes over: halfway from 1 to 2 is 1.5, while the rotation stays at the 45
    // degrees it had reached.
    scale->StartTween();  // restart jumps back to the start value
    Step(0.25f, 2);
    EXPECT_NEAR(rect->localScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(rect->localEulerAngles().z, 45.0f, 0.5f);
}

TEST_F(ValueAnimationsTest, AnchorPositionRunsOnUnscaledTimeWithDelay) {
    engine::GameObject* go = UiObject("arrow");
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    auto* anim = AddInactive<AnchorPositionAnimation>(go);
    anim->item = rect;
    anim->endValue = Vector3(100, 0, 0);
    anim->delay = 0.5f;
    go->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    Step(0.0f);
    // Uses up exactly the 0.5 s delay, so x is still 0. The next 0.5 s covers half the way to 100,
    // although the time scale is 0.
    Step(0.25f, 2);
    EXPECT_EQ(rect->anchoredPosition3D().x, 0.0f);
    Step(0.25f, 2);
    EXPECT_NEAR(rect->anchoredPosition3D().x, 50.0f, 0.5f);
}

TEST_F(ValueAnimationsTest, ColorImageCyclesOnRealTime) {
    engine::GameObject* go = UiObject("lamp");
    auto* image = go->AddComponent<engine::Image>();
    auto* anim = AddInactive<ColorImageAnimation>(go);
    anim->item = image;
    anim->colors = {engine::Color::red, engine::Color::green};
    go->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    Step(0.1f);
    EXPECT_EQ(image->color(), engine::Color::red);
    // Reaches 0.85 s in total, still within the first colour. The next step, to 1.1 s, brings
    // green, and 2.1 s wraps round to red.
    Step(0.25f, 3);
    EXPECT_EQ(image->color(), engine::Color::red);
    Step(0.25f);
    EXPECT_EQ(image->color(), engine::Color::green);
    Step(0.25f, 4);
    EXPECT_EQ(image->color(), engine::Color::red);
}

TEST_F(ValueAnimationsTest, UnlockShakeWithTwoEntriesPopsBoth) {
    engine::GameObject* a = UiObject("a");
    engine::GameObject* b = UiObject("b");
    auto* anim = UiObject("shaker")->AddComponent<UnlockAnimate>();
    anim->list = {a->transform(), b->transform()};
    b->transform()->SetLocalScale(Vector3(2, 2, 2));
    a->transform()->SetLocalScale(Vector3(2, 2, 2));
    anim->shake();
    // The last entry pops first: b has already dropped from 2 while a waits. By 0.12 s a has
    // popped too, and both settle at 1 whatever scale they had before.
    Step(0.02f);
    EXPECT_LT(b->transform()->localScale().x, 1.5f);  // popped from half size
    EXPECT_EQ(a->transform()->localScale().x, 2.0f);  // not yet
    Step(0.1f);
    EXPECT_LT(a->transform()->localScale().x, 1.5f);
    Step(0.25f, 3);
    EXPECT_NEAR(a->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(ValueAnimationsTest, ButtonReleaseDecidesFinalScale) {
    engine::GameObject* go = UiObject("button");
    auto* press = go->AddComponent<ButtonScaleTween>();
    engine::PointerEventData data;
    press->OnPointerDown(data);
    Step(0.1f);
    float reached = go->transform()->localScale().x;
    EXPECT_GT(reached, 1.0f);
    // Releases after 0.1 s, with the button enlarged; the scale must still come back to 1.
    press->OnPointerUp(data);
    Step(0.5f, 2);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
}
