#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/Base64.h"
#include "engine/text/Parse.h"
#include "engine/text/Strings.h"

namespace engine::text {
namespace {

using Parts = std::vector<std::string>;

TEST(Strings, CaseTrimSplitJoinReplace) {
    EXPECT_EQ(ToUpper("Level 3 é"), "LEVEL 3 é");
    EXPECT_EQ(ToLower("iNFO"), "info");
    EXPECT_TRUE(EqualsIgnoreCase("Coins", "cOINS"));
    EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
    EXPECT_EQ(TrimStart("  a "), "a ");
    EXPECT_EQ(TrimEnd("  a "), "  a");
    EXPECT_EQ(Trim("--a-", "-"), "a");
    EXPECT_EQ(Split("a,,b", ','), (Parts{"a", "", "b"}));
    EXPECT_EQ(Split("a,,b", ',', true), (Parts{"a", "b"}));
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split("a::b::", "::"), (Parts{"a", "b", ""}));
    EXPECT_EQ(Join(", ", {"x", "y", "z"}), "x, y, z");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("{0} of {0}", "{0}", "7"), "7 of 7");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_TRUE(StartsWith("Level3", "Level"));
    EXPECT_TRUE(EndsWith("a.png", ".png"));
    EXPECT_TRUE(Contains("gde_data", "_"));
    EXPECT_EQ(IndexOf("abcabc", "c"), 2);
    EXPECT_EQ(LastIndexOf("abcabc", "c"), 5);
    EXPECT_EQ(IndexOf("abc", "z"), -1);
    EXPECT_EQ(PadLeft("7", 3, '0'), "007");
}

TEST(Parse, Integers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"42", true, 42},
                 {" -7 ", true, -7},
                 {"+3", true, 3},
                 {"2147483647", true, 2147483647},
                 {"-2147483648", true, -2147483647 - 1},
                 {"2147483648", false, 0},
                 {"1.5", false, 0},
                 {"", false, 0},
                 {"12a", false, 0},
                 {"- 1", false, 0},
                 {"1,000", false, 0}};
    for (const Case& c : cases) {
        int v = -99;
        EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
    }
    EXPECT_EQ(ParseInt("x", 5), 5);
}

TEST(Parse, Floats) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {{"0.5", true, 0.5f},
                 {" -2.25 ", true, -2.25f},
                 {"1E-05", true, 1e-5f},
                 {"1e+3", true, 1000.0f},
                 {".5", true, 0.5f},
                 {"1,234.5", true, 1234.5f},
                 {"+7", true, 7.0f},
                 {"Infinity", true, INFINITY},
                 {"0,5", false, 0},
                 {"1e40", false, 0},
                 {"abc", false, 0},
                 {"", false, 0},
                 {"1.2.3", false, 0},
                 {"1,2345", false, 0},
                 {"12,345,678", true, 12345678.0f}};
    for (const Case& c : cases) {
        float v = -99;
        EXPECT_EQ(TryParseFloat(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -99.0f) << c.text;
    }
    float nan = 0;
    EXPECT_TRUE(TryParseFloat("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    bool b = false;
    EXPECT_TRUE(TryParseBool(" true ", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(TryParseBool("yes", b));
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        auto back = Base64::Decode(c.encoded);
        ASSERT_TRUE(back.has_value()) << c.encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), c.plain);
    }
    // The single list-kind tag byte 5.
    std::vector<uint8_t> tag{5};
    EXPECT_EQ(Base64::Encode(tag), "BQ==");
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    EXPECT_EQ(Base64::Decode("Zm9v\nYmFy"), Base64::Decode("Zm9vYmFy"));
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!mFy", "=Zm9", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace engine::text
