/*
 * Checks number formatting through tables of value, format and expected text, in three groups:
 * shortest floating point text, standard and custom patterns, and integers. A last test repeats
 * some cases under a locale with a decimal comma, since the output must not depend on process
 * settings.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>

namespace engine::text {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

// Shortest text that reads back to the same float, scientific below 1e-4
// and from eight integer digits beyond the float's own digits.
const FloatCase kShortest[] = {
    {1.0f, "1"},
    {0.5f, "0.5"},
    {1e-5f, "1E-05"},
    {0.0001f, "0.0001"},
    {0.1f, "0.1"},
    {-2.25f, "-2.25"},
    {1.0f / 3, "0.33333334"},
    {123.456f, "123.456"},
    {1e7f, "1E+07"},
    {1234567.0f, "1234567"},
    {3.4028235e38f, "3.4028235E+38"},
    {-0.0f, "0"},
    {1.5e-10f, "1.5E-10"},
    {std::numeric_limits<float>::infinity(), "Infinity"},
    {-std::numeric_limits<float>::infinity(), "-Infinity"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
};

struct FormatCase {
    double value;
    const char* format;
    const char* text;
};

// A few rows need a closer look. -999.995 with N2 carries into a new digit group and gives
// "-1,000.00". In "0;(0)" the second section serves negative values and replaces the minus sign,
// so -3 becomes "(3)"; a third section serves zero. Quoted text is copied literally, which is how
// '#' loses its meaning as a digit place. D2 on a fraction rounds first, so 3.7 gives "04".
const FormatCase kFormats[] = {
    {1234.5678, "F2", "1234.57"},
    {1234.5678, "f0", "1235"},
    {0.125, "F2", "0.13"},  // an exact tie rounds away from zero
    {2.5, "F0", "3"},
    {-2.5, "F0", "-3"},
    {-0.004, "F2", "0.00"},  // no "-0.00"
    {7, "F", "7.00"},
    {12.3456, "f1", "12.3"},
    {1234567.891, "N0", "1,234,568"},
    {1234567.891, "N2", "1,234,567.89"},
    {-999.995, "N2", "-1,000.00"},
    {12, "N0", "12"},
    {0.5, "P0", "50 %"},
    {0.1234, "P1", "12.3 %"},
    {1234.5678, "E3", "1.235E+003"},
    {1234.5678, "G3", "1.23E+03"},
    {1234.5678, "0.00", "1234.57"},
    {5, "00", "05"},
    {123, "00", "123"},
    {-5, "00", "-05"},
    {1234.5, "#,##0.#", "1,234.5"},
    {0.5, "#.##", ".5"},
    {1, "0.##", "1"},
    {0.25, "0%", "25%"},
    {-3, "0;(0)", "(3)"},
    {0, "0.0;-0.0;'zero'", "zero"},
    {42, "'#'0", "#42"},
    {3.7, "D2", "04"},
};

TEST(NumberFormat, FlagsAndShortestFloats) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
    for (const FloatCase& c : kShortest) EXPECT_EQ(ToString(c.value), c.text);
    EXPECT_EQ(ToString(0.1 + 0.2), "0.30000000000000004");
    // Doubles turn scientific later than floats: 1e14 is still written out, whereas 1e7f is not.
    EXPECT_EQ(ToString(1e15), "1E+15");
    EXPECT_EQ(ToString(1e14), "100000000000000");
}

TEST(NumberFormat, Patterns) {
    for (const FormatCase& c : kFormats) {
        EXPECT_EQ(ToString(c.value, c.format), c.text) << c.value << " as " << c.format;
    }
    // Float inputs round on the float's own value: 2.675f is 2.67499995...
    EXPECT_EQ(ToString(2.675f, "F2"), "2.67");
    // Asking for 20 decimals exposes the float's stored value instead of padding 0.1 with zeros.
    EXPECT_EQ(ToString(0.1f, "F20"), "0.10000000149011611938");
}

TEST(NumberFormat, Integers) {
    struct Case {
        long long value;
        const char* format;
        const char* text;
    } cases[] = {{5, "D2", "05"},
                 {-5, "D3", "-005"},
                 {123, "D2", "123"},
                 {2024, "D4", "2024"},
                 {0, "", "0"},
                 {-42, "", "-42"},
                 {1234567, "N0", "1,234,567"},
                 {255, "X4", "00FF"},
                 {255, "x", "ff"},
                 {7, "F1", "7.0"},
                 {7, "00", "07"},
                 {0, "00", "00"}};
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.text) << c.format;
    // Kept out of the table, whose values are all long long: an int of 32 bits gives eight digits.
    EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");  // two's complement of the type's width
    // The smallest value has no positive counterpart in its type, so formatting it by plain
    // negation would overflow.
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(NumberFormat, IgnoresTheProcessLocale) {
    // Systems spell locale names differently, so several are tried and the first one installed is
    // used.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* found = nullptr;
    for (const char* n : names) {
        // setlocale returns null for a locale that is not installed and then leaves the current
        // one unchanged.
        if (std::setlocale(LC_ALL, n)) {
            found = n;
            break;
        }
    }
    if (!found) GTEST_SKIP() << "no locale with a ',' decimal separator installed";
    std::locale previous = std::locale::global(std::locale(found));
    // The locale really uses a decimal comma, so the case means something.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ToString(0.5f), "0.5");
    EXPECT_EQ(ToString(1234.5, "N1"), "1,234.5");
    EXPECT_EQ(ToString(3.14159, "F2"), "3.14");
    // Both settings are process-wide and would otherwise carry over into tests that run later.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace engine::text
