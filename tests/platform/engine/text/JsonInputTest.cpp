/*
 * Checks the guarded JSON entry points: parsing with a depth limit and short errors, short
 * excerpts of values for messages, and the test for whether a double fits an integer type. Refused
 * text goes through both the plain and the ordered parser, which must agree. Several inputs are
 * built in code because they are too large, or too deep, to write out.
 */
#include "engine/text/JsonInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

// Repeats the opening and closing text around the inner value: Nested(2, "[", "]") gives "[[1]]".
std::string Nested(int levels, const char* open, const char* close, const char* inner = "1") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

struct TextCase {
    const char* what;
    // A std::string, not a C string, so that a case can carry a NUL byte.
    std::string text;
    bool valid;
    const char* error;  // a part of the error, when refused
};

TEST(JsonInput, RefusesTooDeepTrailingAndNulTextBothWays) {
    // The limit is inclusive: 256 levels parse and 257 do not. Brackets inside a string do not
    // count as levels. The unclosed text is refused for its depth before its missing end matters.
    // In the NUL case the explicit length 22 is 14 characters of valid JSON, the NUL at offset 14
    // and 7 more characters.
    const TextCase cases[] = {
        {"arrays at the limit", Nested(256, "[", "]"), true, ""},
        {"objects at the limit", Nested(256, "{\"a\":", "}"), true, ""},
        {"one array too deep", Nested(257, "[", "]"), false, "nesting deeper than 256"},
        {"100,000 arrays", Nested(100000, "[", "]"), false, "nesting deeper than 256"},
        {"100,000 objects", Nested(100000, "{\"a\":", "}"), false, "nesting deeper than 256"},
        {"unclosed 100,000", std::string(100000, '['), false, "nesting deeper than 256"},
        {"brackets in a string", "\"" + std::string(1000, '[') + "\"", true, ""},
        {"garbage after a NUL", std::string("{\"objects\":[]}\0garbage", 22), false,
         "a NUL byte at offset 14"},
        {"a second document", "{} {}", false, "parse error"},
        {"trailing text", "[1] x", false, "parse error"},
        {"trailing white space", "[1] \n\t", true, ""},
        {"a number too large", "1e400", false, "number overflow"},
        {"empty", "", false, "parse error"},
    };
    for (const TextCase& c : cases) {
        for (bool ordered : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (ordered ? " (ordered)" : ""));
            std::string error;
            bool parsed = ordered ? JsonInput::ParseOrdered(c.text, &error).has_value()
                                  : JsonInput::Parse(c.text, &error).has_value();
            EXPECT_EQ(parsed, c.valid) << error;
            if (!c.valid) {
                EXPECT_NE(error.find(c.error), std::string::npos) << error;
                EXPECT_LT(error.size(), 260u) << "the error quotes too much of the text";
            }
        }
    }
}

TEST(JsonInput, OrderedObjectsKeepFirstPlaceAndLastValueOfARepeatedKey) {
    auto parsed = JsonInput::ParseOrdered(R"({"b": 1, "a": {"x": [1, {"y": 2}]}, "b": 3, "c": 4})");
    ASSERT_TRUE(parsed);
    // "b" stays in front, where it first appeared, but carries its later value 3.
    EXPECT_EQ(parsed->dump(), R"({"b":3,"a":{"x":[1,{"y":2}]},"c":4})");
    auto plain = JsonInput::Parse(R"({"b": 1, "a": 2, "b": 3})");
    ASSERT_TRUE(plain);
    // The plain type sorts its keys, so "a" comes first whatever the order in the text.
    EXPECT_EQ(plain->dump(), R"({"a":2,"b":3})");
}

TEST(JsonInput, ExcerptsAreShortOneLevelAndNeverThrow) {
    // A tree far deeper than any parse allows, as code could build it.
    nlohmann::json deep = 1;
    // Wraps the previous value in a one-element array; moving it avoids copying the whole tree on
    // each turn.
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    // The outer array is opened and the one inside it is only hinted at, so the depth below does
    // not matter.
    EXPECT_EQ(JsonInput::Excerpt(deep), "[[...]]");

    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) many.push_back(i);
    const std::string longList = JsonInput::Excerpt(many);
    EXPECT_EQ(longList.rfind("[0,1,2,", 0), 0u) << longList;
    EXPECT_LE(longList.size(), JsonInput::kExcerptChars + 8);

    // An empty container is printed as it is, while one with content is shortened.
    EXPECT_EQ(JsonInput::Excerpt(nlohmann::json::parse(R"({"a": {"b": 1}, "c": [], "d": "x"})")),
              R"({"a":{...},"c":[],"d":"x"})");
    EXPECT_EQ(JsonInput::Excerpt(nlohmann::json(std::string(500, 'z'))).size(),
              JsonInput::kExcerptChars + 3);
    // Invalid UTF-8 makes dump() throw; an excerpt replaces it.
    EXPECT_EQ(JsonInput::Excerpt(nlohmann::json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
    EXPECT_EQ(JsonInput::Excerpt(nlohmann::json(7)), "7");
}

TEST(JsonInput, WholeNumbersFitExactlyAtThe64BitEdges) {
    // The largest int64_t, 2^63 - 1, has no exact double and rounds up to 2^63. Comparing against
    // the converted maximum would therefore let 2^63 through, and casting that to int64_t is
    // undefined. The same holds for uint64_t and 2^64.
    const double two63 = std::ldexp(1.0, 63);
    const double two64 = std::ldexp(1.0, 64);
    // The largest doubles below 2^63 and 2^64.
    const double below63 = std::nextafter(two63, 0.0);
    const double below64 = std::nextafter(two64, 0.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    EXPECT_FALSE(JsonInput::WholeNumberFits<int64_t>(two63));
    EXPECT_TRUE(JsonInput::WholeNumberFits<int64_t>(below63));
    // The lower edge is a power of two and so exact: -2^63 fits, and the next double below it does
    // not.
    EXPECT_TRUE(JsonInput::WholeNumberFits<int64_t>(-two63));
    EXPECT_FALSE(JsonInput::WholeNumberFits<int64_t>(std::nextafter(-two63, -inf)));
    EXPECT_FALSE(JsonInput::WholeNumberFits<uint64_t>(two64));
    EXPECT_TRUE(JsonInput::WholeNumberFits<uint64_t>(below64));
    EXPECT_FALSE(JsonInput::WholeNumberFits<uint64_t>(-1.0));
    EXPECT_TRUE(JsonInput::WholeNumberFits<int32_t>(2147483647.0));
    EXPECT_FALSE(JsonInput::WholeNumberFits<int32_t>(2147483648.0));
    EXPECT_TRUE(JsonInput::WholeNumberFits<int32_t>(-2147483648.0));
    // In range, but not whole.
    EXPECT_FALSE(JsonInput::WholeNumberFits<int32_t>(0.5));
    EXPECT_FALSE(JsonInput::WholeNumberFits<int64_t>(nan));
    EXPECT_FALSE(JsonInput::WholeNumberFits<int64_t>(inf));
}

}  // namespace
}  // namespace engine
