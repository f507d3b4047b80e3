/*
 * Checks composite formatting: how numbered items pick, align and format their arguments, and how
 * malformed items are logged and left in the output.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "support/WorldFixture.h"

namespace engine::text {
namespace {

// Stands for a user type that is formatted through its own ToString.
struct Named {
    std::string ToString() const { return "named"; }
};

TEST(Format, CompositeItems) {
    EXPECT_EQ(Format("{0} and {1:D2}", "a", 5), "a and 05");
    // 4.25 is exact in binary, so this is a true tie, and it rounds away from zero.
    EXPECT_EQ(Format("({0:f1})", 4.25f), "(4.3)");
    EXPECT_EQ(Format("{0:D4}{1:D2}{2:D2}", 2024, 3, 9), "20240309");
    EXPECT_EQ(Format("{1} {0} {1}", 1, 2), "2 1 2");
    EXPECT_EQ(Format("{0} {1} {2}", true, 0.5f, 1e-5f), "True 0.5 1E-05");
    EXPECT_EQ(Format("{0:N0} coins", 12500), "12,500 coins");
    // A positive width aligns right, a negative one left.
    EXPECT_EQ(Format("[{0,5}|{1,-4}]", 42, "ab"), "[   42|ab  ]");
    EXPECT_EQ(Format("{{0}} {0}", 'x'), "{0} x");
    EXPECT_EQ(Format("{0}", Named{}), "named");
    EXPECT_EQ(Format("{0}{1}", std::string("s"), static_cast<const char*>(nullptr)), "s");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0:00}:{1:00}", 3, 7), "03:07");
}

TEST(Format, BadItemsAreLoggedAndKept) {
    bool console = Debug::ConsoleEnabled();
    Debug::SetConsoleEnabled(false);
    testing_support::TestWorld world;
    CapturedLog log;
    // Only the bad item stays as written; {0} is still replaced.
    EXPECT_EQ(Format("{0} {2}", 1, 2), "1 {2}");
    EXPECT_EQ(Format("open {0", 1), "open {0");
    EXPECT_EQ(Format("{x}", 1), "{x}");
    ASSERT_EQ(log.Lines(LogType::Error).size(), 3u);
    EXPECT_EQ(log.Lines(LogType::Error)[0], "Format: no argument for {2} in \"{0} {2}\"");
    Debug::SetConsoleEnabled(console);
}

}  // namespace
}  // namespace engine::text
