/*
 * Pins down how text and real numbers are converted into each other and into 32-bit integers, and
 * how UTF-8 text is counted, cut and repaired. The cases sit mostly at the edges, where a plain
 * cast or a standard parser would give another answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

TEST(Numbers, AreReadByOneRuleAndWrittenInTheirShortestForm) {
    // Each text is parsed and written back. Plain digits last up to 1e20 and the exponent form
    // starts at 1e21; overflow becomes Infinity, underflow 0, and trailing characters make the
    // whole text NaN.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},
        {" \t12\n", "12"},
        {"+1.50", "1.5"},
        {"-.5e1", "-5"},
        {"5.", "5"},
        {"0x1F", "31"},
        {"-0", "0"},
        {"0.1", "0.1"},
        {"1e20", "100000000000000000000"},
        {"1e21", "1e+21"},
        {"1e-7", "1e-7"},
        {"-Infinity", "-Infinity"},
        {"1e999", "Infinity"},
        {"1e-999", "0"},
        {"12px", "NaN"},
        {"inf", "NaN"},
        {"0x", "NaN"},
        {".", "NaN"},
        {"--1", "NaN"},
        {"1e", "NaN"},
        {"1 2", "NaN"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(formatNumber(parseNumber(text)), written) << text;
}

TEST(Numbers, TruncateAndWrapToIntegers) {
    // The fraction is dropped first, then the rest is taken modulo 2^32: 4294967297.5 becomes 2^32
    // + 1 and so 1. Infinities and NaN give 0.
    const std::pair<double, int> cases[] = {
        {-2.9, -2}, {2147483648.0, INT32_MIN}, {4294967297.5, 1}, {-4294967297.0, -1}, {1e300, 0}, {INFINITY, 0},
        {NAN, 0},
    };
    for (const auto& [real, integer] : cases) EXPECT_EQ(toInt32(real), integer) << real;
    EXPECT_EQ(toUint32(-1), 0xFFFFFFFF);
}

TEST(Numbers, ClampToIntegersAtTheEndsOfTheRange) {
    const std::pair<double, int> cases[] = {
        {-2.9, -2}, {2147483648.0, INT32_MAX}, {-4294967297.0, INT32_MIN}, {INFINITY, INT32_MAX}, {NAN, 0},
    };
    for (const auto& [real, integer] : cases) EXPECT_EQ(clampToInt32(real), integer) << real;
}

TEST(Numbers, RoundHalvesUpward) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 to this value rounds to exactly 1.0 in a double, so a plain floor(x + 0.5) would
    // return 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Texts, CountCharactersAndSurviveBrokenBytes) {
    EXPECT_EQ(characterCount("aé♭🎸"), 4);
    EXPECT_EQ(firstCharacters("aé♭🎸", 3), "aé♭");
    EXPECT_EQ(toUpper("ля é"), "ЛЯ É");
    // The leading byte order mark is dropped. Each bad byte gets its own replacement character, so
    // the cut-off sequence of two bytes yields two.
    EXPECT_EQ(decodeUtf8("\xEF\xBB\xBFok\xFF!\xE2\x99"), "ok\uFFFD!\uFFFD\uFFFD");
}

}  // namespace
}  // namespace tw
