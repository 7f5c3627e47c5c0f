/*
 * Checks number parsing, shortest text and rounding against exact results. Parsing gives an empty
 * optional unless the whole text is a valid number in range, and ToText output must parse back to
 * the same value.
 */
#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using engine::NumberText;

TEST(NumberText, ParseIntIsStrict) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Blanks around the number are accepted, blanks inside it or after the sign are not. The
    // smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
    const Case cases[] = {
        {"42", 42}, {"  -17\t", -17}, {"+5", 5}, {"-0", 0}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt}, {"12abc", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt}, {"1.0", std::nullopt}, {"1,000", std::nullopt},
        {"1e3", std::nullopt}, {"+-5", std::nullopt}, {"- 5", std::nullopt}, {"0x10", std::nullopt},
        {"5 5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ParseInt(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(NumberText::ParseLong("-9223372036854775808"), std::numeric_limits<long long>::min());
}

TEST(NumberText, ParseRealIsStrictAndInvariant) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Too large is an error but too small is not: 1e400 gives nothing, 1e-400 gives 0. The -0.0
    // row cannot check the sign, since -0.0 == 0.0.
    const Case cases[] = {
        {"0.1", 0.1}, {" -2.5 ", -2.5}, {"+3", 3.0}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0},
        {"1.5E-2", 0.015}, {"2e+2", 200.0}, {"1e-400", 0.0}, {"-1e-400", -0.0},
        {"1e400", std::nullopt}, {"12abc", std::nullopt}, {"1,5", std::nullopt}, {".", std::nullopt},
        {"", std::nullopt}, {"e5", std::nullopt}, {"1e", std::nullopt}, {"inf", std::nullopt},
        {"0x1p3", std::nullopt}, {"1.2.3", std::nullopt}, {"--1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ParseDouble(c.text), c.expected) << '"' << c.text << '"';

    EXPECT_EQ(NumberText::ParseFloat("0.1"), 0.1f);
    // 1e39 would fit a double but exceeds the float limit of about 3.4e38, so the range follows
    // the target type.
    EXPECT_EQ(NumberText::ParseFloat("1e39"), std::nullopt);
    EXPECT_EQ(NumberText::ParseFloat("1e-39"), static_cast<float>(1e-39));
    EXPECT_EQ(NumberText::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(*NumberText::ParseFloat("NaN")));
}

TEST(NumberText, ShortestTextReadsBack) {
    EXPECT_EQ(NumberText::ToText(0.1f), "0.1");
    EXPECT_EQ(NumberText::ToText(20.0f), "20");
    EXPECT_EQ(NumberText::ToText(-1.25), "-1.25");
    // Includes the largest float, the smallest normal one and the subnormal 1e-45, where too few
    // digits or a flush to zero would show.
    const float floats[] = {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 123456.79f, -7.5e-5f};
    for (float f : floats) EXPECT_EQ(NumberText::ParseFloat(NumberText::ToText(f)), f) << NumberText::ToText(f);
    const double doubles[] = {0.1, 1.0 / 3.0, 1.7976931348623157e308, 5e-324, 123456789.125, -2.5e-7};
    for (double d : doubles) EXPECT_EQ(NumberText::ParseDouble(NumberText::ToText(d)), d) << NumberText::ToText(d);
}

TEST(NumberText, RoundHalfToEven) {
    // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4; 2.4999 and 2.5001 are no ties and go
    // to the nearest.
    const double cases[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                               {2.4999, 2}, {2.5001, 3}, {323.5, 324}, {324.5, 324}};
    for (const auto& c : cases) EXPECT_EQ(NumberText::RoundHalfToEven(c[0]), c[1]) << c[0];
    EXPECT_EQ(NumberText::RoundHalfToEven(324.5f), 324.0f);
}
