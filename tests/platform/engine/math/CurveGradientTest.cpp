/*
 * Evaluates animation curves and colour gradients at chosen times and compares the results with
 * hand-worked values. Both types look up the keys around a time and blend between them, so the
 * cases aim at the places where that choice matters: no key, one key, on a key, between keys and
 * past either end. Key editing and wrap modes are tested on curves, fixed mode on gradients.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace engine {
namespace {

TEST(AnimationCurve, Evaluates) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    AnimationCurve one({Keyframe(1, 7)});
    // A single key holds its value on both sides.
    EXPECT_EQ(one.Evaluate(-5), 7.0f);
    EXPECT_EQ(one.Evaluate(5), 7.0f);

    // Keyframe takes time, value, incoming tangent and outgoing tangent. An infinite outgoing
    // tangent holds the left value, so the step row is still 1 at 0.9 although the next key is 5.
    struct Case {
        const char* name;
        AnimationCurve curve;
        float t, value;
    } cases[] = {
        {"linear mid", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"linear end", AnimationCurve::Linear(0, 0, 2, 10), 2.0f, 10.0f},
        {"clamped before", AnimationCurve::Linear(0, 0, 2, 10), -1.0f, 0.0f},
        {"clamped after", AnimationCurve::Linear(0, 0, 2, 10), 3.0f, 10.0f},
        // Flat tangents: 3s^2 - 2s^3 at s = 0.25.
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease mid", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        // Hermite with slopes 1 and 0 over [0, 2] at s = 0.5: 0.125*2*1 + 0.5*4.
        {"hermite", AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(2, 4, 0, 0)}), 1.0f, 2.25f},
        {"step", AnimationCurve({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5)}), 0.9f, 1.0f},
        {"on key", AnimationCurve({Keyframe(0, 0), Keyframe(1, 3), Keyframe(2, 0)}), 1.0f, 3.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5f) << c.name;
}

TEST(AnimationCurve, WrapModesAndKeys) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5f);
    c.postWrapMode = WrapMode::PingPong;
    // The second pass runs backwards: 1 - 0.25 = 0.75.
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    // The mode before the first key is separate; the mode after the last key stays PingPong.
    c.preWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5f);

    AnimationCurve k;
    // AddKey returns the index of the new key after sorting, or -1 when it adds nothing; the value
    // already at that time stays 10.
    EXPECT_EQ(k.AddKey(1, 10), 0);
    EXPECT_EQ(k.AddKey(0, 0), 0);    // sorted in front
    EXPECT_EQ(k.AddKey(1, 99), -1);  // time taken
    EXPECT_EQ(k.length(), 2);
    EXPECT_EQ(k[1].value, 10.0f);
    // MoveKey sorts again and returns the new index: time 2 now lies behind the key at time 1.
    EXPECT_EQ(k.MoveKey(0, Keyframe(2, 20)), 1);
    EXPECT_EQ(k[0].time, 1.0f);
    k.RemoveKey(0);
    EXPECT_EQ(k.Evaluate(0), 20.0f);
}

TEST(Gradient, BlendsAndHolds) {
    Gradient def;
    EXPECT_TRUE(def.Evaluate(0.3f) == Color::white);

    Gradient g({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    // Colour and alpha have separate key lists. At 0.25 the colour is a quarter of the way to
    // blue, while alpha is half way through its shorter span from 0 to 0.5.
    EXPECT_TRUE(g.Evaluate(0.25f) == Color(0.75f, 0, 0.25f, 0.5f));
    EXPECT_TRUE(g.Evaluate(0.75f) == Color(0.25f, 0, 0.75f, 0.0f));
    EXPECT_TRUE(g.Evaluate(-1) == Color(1, 0, 0, 1));
    EXPECT_TRUE(g.Evaluate(2) == Color(0, 0, 1, 0));

    // Keys in any order; fixed mode takes the first key at or after t.
    Gradient f({{Color::green, 1.0f}, {Color::red, 0.2f}, {Color::blue, 0.6f}}, {},
               GradientMode::Fixed);
    struct Case {
        float t;
        Color c;
    } cases[] = {{0.0f, Color::red},  {0.2f, Color::red},    {0.3f, Color::blue},
                 {0.6f, Color::blue}, {0.61f, Color::green}, {1.0f, Color::green}};
    // At 0.6 the blue key itself still counts; 0.61 moves on to green. With no alpha keys the
    // result is opaque.
    for (const Case& c : cases) EXPECT_TRUE(f.Evaluate(c.t) == c.c) << c.t;
}

}  // namespace
}  // namespace engine
