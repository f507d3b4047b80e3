/*
 * Compares colour constants, arithmetic, HSV conversion and the 8-bit form with values worked out
 * by hand. Tables hold the constants and the HSV cases, and single expectations cover scaling,
 * interpolation and clamping. ExactlyEquals demands the same floats, while operator== lets a tiny
 * rounding difference pass.
 */
#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(Color, NamedColoursAndArithmetic) {
    struct Case {
        Color c;
        float r, g, b, a;
    } cases[] = {
        {Color::white, 1, 1, 1, 1},         {Color::black, 0, 0, 0, 1},
        {Color::red, 1, 0, 0, 1},           {Color::green, 0, 1, 0, 1},
        {Color::blue, 0, 0, 1, 1},          {Color::yellow, 1, 235 / 255.0f, 4 / 255.0f, 1},
        {Color::cyan, 0, 1, 1, 1},          {Color::magenta, 1, 0, 1, 1},
        {Color::gray, 0.5f, 0.5f, 0.5f, 1}, {Color::grey, 0.5f, 0.5f, 0.5f, 1},
        {Color::clear, 0, 0, 0, 0}};
    for (const Case& c : cases) EXPECT_TRUE(c.c.ExactlyEquals({c.r, c.g, c.b, c.a}));
    // Scaling by a float takes alpha along, so opaque red ends at alpha 0.5.
    EXPECT_TRUE(Color::red * 0.5f == Color(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.25f) == Color(0.25f, 0.25f, 0.25f, 1));
    // Lerp clamps t, so 4 counts as 1.
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 4) == Color::white);
    EXPECT_TRUE(Color::white * Color(0.5f, 0.25f, 1, 1) == Color(0.5f, 0.25f, 1, 1));
    EXPECT_TRUE(Color(1, 1, 1, 1.000001f) == Color::white);
    EXPECT_FALSE(Color(1, 1, 1, 0.99f) == Color::white);
}

TEST(Color, HsvRoundTrip) {
    // Hue runs from 0 to 1, not in degrees, and is 0 for grey. Last row by hand: max 0.4 and min
    // 0.1 give s = 0.3 / 0.4 = 0.75 and h = (2 + (0.1 - 0.2) / 0.3) / 6 = 0.27778.
    struct Case {
        Color rgb;
        float h, s, v;
    } cases[] = {{Color::red, 0, 1, 1},
                 {Color::green, 1 / 3.0f, 1, 1},
                 {Color::blue, 2 / 3.0f, 1, 1},
                 {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
                 {Color(1, 0, 1), 5 / 6.0f, 1, 1},
                 {Color(0.2f, 0.4f, 0.1f), 0.2777778f, 0.75f, 0.4f}};
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c.rgb);
    }
    EXPECT_TRUE(Color::HSVToRGB(1.0f, 1, 1) == Color::red);  // hue wraps
    // The last argument decides whether values above 1 survive: false clamps 2 to white, true
    // keeps it.
    EXPECT_TRUE(Color::HSVToRGB(0, 0, 2, false) == Color::white);
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0, 0, 2, true).r, 2.0f);
}

TEST(Color32, ConvertsWithRoundingAndClamping) {
    Color32 c = Color(1.2f, 0.5f, -1, 235 / 255.0f);
    // 0.5 * 255 = 127.5 goes up to 128.
    EXPECT_EQ(c, Color32(255, 128, 0, 235));
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    Color back = Color32(255, 0, 51, 128);
    EXPECT_TRUE(back == Color(1, 0, 0.2f, 128 / 255.0f));
    // Here 127.5 ends as 127: this Lerp drops the fraction, unlike the conversion from Color.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), Color32(100, 50, 25, 127));
}

}  // namespace
}  // namespace engine
