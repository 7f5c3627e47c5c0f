/*
 * Checks the code that turns numbers, times and strings into display text. TextFormat::Format
 * applies the spec of each item to its argument, while the number and date tables try such
 * patterns directly through FormatArg::ToText and DateTime::Format. A malformed format comes back
 * unchanged and an unsupported number spec falls back to the default form, both with a logged
 * error. Case conversion and comparison are checked separately at the end.
 */
#include "engine/log/Log.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextCase.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using engine::DateTime;
using engine::FormatArg;
using engine::LogCapture;
using engine::LogLevel;
using engine::NumberFormat;
using engine::TextFormat;

namespace {

struct ValueCase {
    FormatArg value;
    const char* pattern;
    const char* expected;
};

} // namespace

// 9.95f is stored as about 9.9499998; seven digits make it 9.950000, so F1 gives 10.0 and not 9.9.
// Negative values that round to zero lose their sign, as -0.04 with F1 gives 0.0.
TEST(TextFormat, NumberSpecs) {
    // In custom patterns a comma after the last digit place divides by 1000, so 1234567 gives
    // 1,235K, and a percent sign multiplies by 100. Semicolons separate positive, negative and
    // zero forms; the zero form is chosen after rounding, which is why 0.001 with one decimal
    // gives zero. Digits fill from the right, so 12345 in 0000-00 becomes 0123-45.
    const ValueCase cases[] = {
        // Default form: integers plain, reals in their shortest round-trip text.
        {0, "", "0"},
        {-42, "", "-42"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {0.1f, "", "0.1"},
        {20.0f, "", "20"},
        {1e-5f, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {16777216.0f, "", "16777216"},
        {1.0e9f, "", "1E+09"},
        {1.0000001f, "", "1.0000001"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {-0.0f, "", "0"},
        {1.5e20, "", "1.5E+20"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
        // Fixed point: a float keeps 7 digits before rounding half away from zero.
        {9.95f, "F1", "10.0"},
        {9.94f, "F1", "9.9"},
        {2.5, "F0", "3"},
        {1.005, "F2", "1.01"},
        {0.05f, "F1", "0.1"},
        {-0.04, "F1", "0.0"},
        {3.14159, "F", "3.14"},
        {7, "F1", "7.0"},
        {123456.789, "f2", "123456.79"},
        {1234567.891, "N2", "1,234,567.89"},
        {-5000, "N0", "-5,000"},
        {999.5, "N0", "1,000"},
        {0.125, "P1", "12.5 %"},
        {1, "P0", "100 %"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {123.456, "G4", "123.5"},
        {1234567.0, "G3", "1.23E+06"},
        // Custom patterns.
        {-5000, "#,0", "-5,000"},
        {9999, "#,0", "9,999"},
        {999, "#,0", "999"},
        {1234567890, "#,0", "1,234,567,890"},
        {12.34, "0.##k", "12.34k"},
        {10.0, "0.##k", "10k"},
        {12.5, "0.#k", "12.5k"},
        {999.999, "0.#k", "1000k"},
        {1.5, "0.##M", "1.5M"},
        {0.1234f, "0.###", "0.123"},
        {0.0005, "0.###", "0.001"},
        {0.0004, "0.###", "0"},
        {-0.0004, "0.###", "0"},
        {7, "00", "07"},
        {123, "00", "123"},
        {0.5, "0", "1"},
        {0.4, "#", ""},
        {3.14159f, "0.##", "3.14"},
        {2.0f, "0.00", "2.00"},
        {-1.5, "0.0", "-1.5"},
        {1234567, "#,##0,K", "1,235K"},
        {0.256, "0.0%", "25.6%"},
        {5, "'#'0 \\#", "#5 #"},
        {-3, "0;(0)", "(3)"},
        {0, "0;(0);zero", "zero"},
        {0.001, "0.0;-0.0;zero", "zero"},
        {12345, "0000-00", "0123-45"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(c.value.ToText(c.pattern), c.expected) << "pattern \"" << c.pattern << "\"";
    }
}

TEST(TextFormat, CompositeItems) {
    EXPECT_EQ(TextFormat::Format("{0:F1} / {1} L", 9.95f, 60), "10.0 / 60 L");
    EXPECT_EQ(TextFormat::Format("{0}_{1}", "Wheel", 3), "Wheel_3");
    EXPECT_EQ(TextFormat::Format("Chunk {0} ({1}) stuck in {2} for {3:F1}s — recovering.", 12, "Terrain_3_4",
                                 "Loading", 31.25f),
              "Chunk 12 (Terrain_3_4) stuck in Loading for 31.3s — recovering.");
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", 'a', true), "TrueaTrue");
    // Positive widths pad on the left, negative ones on the right, and longer text is not cut.
    // Width counts characters rather than bytes: the dash takes three bytes in UTF-8 but still
    // gets three blanks to reach 4.
    EXPECT_EQ(TextFormat::Format("[{0,5}|{0,-5}|{1,2}|{2,4}]", 42, "long", "—"), "[   42|42   |long|   —]");
    EXPECT_EQ(TextFormat::Format("{{{0}}} {{}}", 1), "{1} {}");
    EXPECT_EQ(TextFormat::Format("{0:0.##}m", 2.0), "2m");
    EXPECT_EQ(TextFormat::Format("no items"), "no items");
    // D2 gives 05, then width 3 adds one blank. Blanks may follow the index or surround the width,
    // but one before the index is an error, as the next test shows.
    EXPECT_EQ(TextFormat::Format("{0 , 3 :D2}", 5), " 05");
    EXPECT_EQ(TextFormat::Format("{0} {1}", false, std::string("x")), "False x");
}

TEST(TextFormat, MalformedFormatsAreLoggedAndReturnedUnchanged) {
    // With two arguments, index 2 is out of range. One bad item spoils the whole string: a {0} {2}
    // comes back with {0} unfilled.
    const char* formats[] = {"{2}", "{0", "}", "{x}", "{0,}", "{0:F1", "a {0} {2}", "{-1}", "{ 0}"};
    for (const char* format : formats) {
        LogCapture capture;
        EXPECT_EQ(TextFormat::Format(format, 1, 2), format);
        EXPECT_TRUE(capture.Has(LogLevel::Error, "Invalid composite format")) << format;
    }
}

TEST(TextFormat, UnsupportedNumberSpecsFallBackToTheDefault) {
    LogCapture capture;
    // D with a real number and X with an integer both count as unsupported; each call logs one
    // error, hence 2.
    EXPECT_EQ(NumberFormat::Format(1.5, "D2"), "1.5");
    EXPECT_EQ(NumberFormat::Format(255LL, "X"), "255");
    EXPECT_EQ(capture.Count(LogLevel::Error, "is not supported"), 2u);
}

TEST(TextFormat, DateTimePatterns) {
    // The last field is in nanoseconds, so 42'000'000 is 42 ms and prints as .042.
    const DateTime t{2024, 3, 7, 9, 5, 3, 42'000'000};
    EXPECT_EQ(TextFormat::Format("{0:HH:mm:ss.fff} {1}", t, "line"), "09:05:03.042 line");
    struct Case {
        DateTime time;
        const char* pattern;
        const char* expected;
    };
    // Lower-case f prints a fixed number of digits, while F drops trailing zeros and, with nothing
    // left, the point before it: ss.FFF gives 03.5 for half a second and 03 for none. Hour 0 is 12
    // on the 12-hour clock.
    const Case cases[] = {
        {t, "yyyy-MM-dd H:m:s", "2024-03-07 9:5:3"},
        {t, "hh:mm tt", "09:05 AM"},
        {{2024, 3, 7, 0, 0, 0, 0}, "h t", "12 A"},
        {{2024, 3, 7, 23, 0, 0, 0}, "h tt", "11 PM"},
        {t, "ss.FFF", "03.042"},
        {{2024, 3, 7, 9, 5, 3, 500'000'000}, "ss.FFF", "03.5"},
        {{2024, 3, 7, 9, 5, 3, 0}, "ss.FFF", "03"},
        {t, "fffffff", "0420000"},
        {t, "'at' HH\\h yy", "at 09h 24"},
        {t, "", "03/07/2024 09:05:03"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.time.Format(c.pattern), c.expected) << c.pattern;
}

TEST(TextFormat, UtcTimes) {
    using namespace std::chrono;
    // One day and one hour after the epoch, hence 2 January 1970, 01:00, with 250 ms stored as
    // 250'000'000 ns.
    auto time = system_clock::time_point(seconds(86400 + 3600) + milliseconds(250));
    EXPECT_EQ(DateTime::FromUtc(time), (DateTime{1970, 1, 2, 1, 0, 0, 250'000'000}));
    const std::string stamp = DateTime::UtcTimestamp();
    ASSERT_EQ(stamp.size(), 24u);
    EXPECT_EQ(stamp[10], 'T');
    EXPECT_EQ(stamp.back(), 'Z');
}

TEST(TextCase, LowerCaseIsTheSameEverywhere) {
    struct Case {
        const char* text;
        const char* lower;
    };
    // The multiplication sign stands among the accented capitals in Unicode but has no lower case,
    // and the invalid bytes FF FE pass through unchanged.
    const Case cases[] = {
        {"UI_Receive_Car", "ui_receive_car"},
        {"TITLE 42 ok", "title 42 ok"},
        {"ÀÉÎÕÜ×Þ", "àéîõü×þ"},
        {"ŁÓDŹ ĄĘŚĆŃ", "łódź ąęśćń"},
        {"IĞŞÇÖ", "iğşçö"},  // no dotless i
        {"ΑΒΓ ΆΏ", "αβγ άώ"},
        {"ГАЗ-66 ЁЖ Ґ", "газ-66 ёж ґ"},
        {"ĐƯỜNG ƠI ẮẼ", "đường ơi ắẽ"},
        {"지형 \xff\xfe", "지형 \xff\xfe"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::TextCase::ToLowerInvariant(c.text), c.lower) << c.text;
}

TEST(TextCase, IgnoringCaseMatchesAsciiLettersOnly) {
    using engine::TextCase;
    EXPECT_TRUE(TextCase::EqualsIgnoreCase("iNfInItY", "Infinity"));
    EXPECT_FALSE(TextCase::EqualsIgnoreCase("nan", "na"));
    EXPECT_FALSE(TextCase::EqualsIgnoreCase("Ä", "ä"));  // not an ASCII letter
    EXPECT_FALSE(TextCase::EqualsIgnoreCase("[", "{"));  // 0x5B and 0x7B are 32 apart but no letters
    EXPECT_TRUE(TextCase::StartsWithIgnoreCase("HTTPS://x", "https://"));
    // Text shorter than the prefix is no match.
    EXPECT_FALSE(TextCase::StartsWithIgnoreCase("http", "http://"));
    EXPECT_TRUE(TextCase::EqualsIgnoreCase("Chunk_Center", "chunk_CENTER"));
    EXPECT_FALSE(TextCase::EqualsIgnoreCase("chunk", "chunks"));
    EXPECT_FALSE(TextCase::EqualsIgnoreCase("ГАЗ", "газ")) << "other scripts compare as bytes";
}
