/*
 * Checks the easing curves at their start, middle and end, their handling of times outside 0 to 1,
 * and the lookup of eases and loop types by name. The table of midpoints drives the curve test and
 * has one row per ease.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "tween/Ease.h"

namespace tween {
namespace {

// An Out curve mirrors its In curve, so the two midpoints add up to 1, as with 0.25 and 0.75 for
// Quad. Each InOut curve passes through 0.5.
struct EaseCase {
    Ease ease;
    float atHalf;
};

// Values at 0.5 worked out from each curve's closed form.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},          {Ease::InSine, 0.29289322f},  // 1 - cos(pi/4)
    {Ease::OutSine, 0.70710678f},  {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},      {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},      {Ease::InQuint, 0.03125f},
    {Ease::OutQuint, 0.96875f},    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},  // 2^-5
    {Ease::OutExpo, 0.96875f},     {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.13397460f},  // 1 - sqrt(3)/2
    {Ease::OutCirc, 0.86602540f},  {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},  // 2.70158/8 - 1.70158/4
    {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f},  // -2^-5 * sin(pi/6)
    {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},  // 1 - (7.5625 * (1/22)^2 + 0.75)
    {Ease::OutBounce, 0.765625f},  {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EachEaseStartsAtZeroPassesItsMidpointAndEndsAtOne) {
    // Adding an ease without adding a row stops the build here.
    static_assert(std::size(kEases) == kEaseCount, "every ease is in the table");
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, TimeOutsideTheUnitRangeIsClamped) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, -3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 7.0f), 1.0f);
    // NaN fails every ordered comparison, so a clamp needs care to send it to 0.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, std::nanf("")), 0.0f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < kEaseCount; ++i) {
        // The cast relies on the eases being numbered from 0 without gaps.
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    // Names are matched with their case, so "outquad" is not OutQuad.
    EXPECT_EQ(EaseFromName("outquad"), std::nullopt);
    EXPECT_EQ(LoopTypeFromName("Yoyo"), LoopType::Yoyo);
    EXPECT_EQ(LoopTypeFromName("PingPong"), std::nullopt);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace tween
