// UTF-8 encoding of single code points, the one encoder every reader of
// escaped text uses.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/text/CodePoints.h"

namespace {

TEST(CodePointsTest, AppendUtf8WritesTheShortestFormAndReplacesWhatHasNone) {
    struct Case {
        uint32_t cp;
        std::string bytes;
    };
    const std::string kReplacement = "\xEF\xBF\xBD";
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        // Surrogates and values past the last code point have no UTF-8 form.
        {0xD800, kReplacement},
        {0xDBFF, kReplacement},
        {0xDFFF, kReplacement},
        {0x110000, kReplacement},
        {0xFFFFFFFF, kReplacement},
    };
    for (const Case& c : cases) {
        std::string out = "x";
        engine::text::AppendUtf8(out, c.cp);
        EXPECT_EQ(out, "x" + c.bytes) << std::hex << c.cp;
        EXPECT_EQ(engine::text::CodePoints(out), 2u) << std::hex << c.cp;
    }
}

}  // namespace
