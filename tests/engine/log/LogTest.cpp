/*
 * Checks how log lines are captured and how control characters in them are made visible. A
 * LogCapture works by scope: it records from its construction on, and a nested one takes the lines
 * until it is destroyed.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureRecordsLevelsAndNests) {
    LogCapture outer;
    Log::Info("outer line");
    {
        // While this capture lives the outer one gets nothing, which is why outer counts no
        // warning and just the one error logged after the block.
        LogCapture inner;
        Log::Warning("inner warning");
        Log::Error("inner error");
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(inner.Has(LogLevel::Error, "inner"));
    }
    Log::Error("after inner");
    EXPECT_EQ(outer.Count(LogLevel::Info, "outer"), 1u);
    EXPECT_EQ(outer.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
}

TEST(Log, PrintableEscapesControlCharactersAndBoundsTheText) {
    struct Case {
        std::string input;
        size_t limit;
        std::string expected;
    };
    // The limit counts bytes, and cut text ends in its full size. The zero byte is appended as a
    // char because a string literal would end at it.
    const Case cases[] = {
        {"plain text", 200, "plain text"},
        {"two\nlines\r\n", 200, "two\\nlines\\r\\n"},
        {std::string("bell\a, esc\x1B[2J, nul") + '\0' + ", del\x7F, tab\t", 200,
         "bell\\x07, esc\\x1B[2J, nul\\x00, del\\x7F, tab\\t"},
        {"abcdefghij", 4, "abcd... (10 bytes)"},
        // Not cut inside the two bytes of "é".
        {"abcé", 4, "abc... (5 bytes)"},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Printable(c.input, c.limit), c.expected) << c.input;
    // Without a limit argument the text is cut at InputQuoteLimit, so the length is that plus the
    // suffix.
    EXPECT_EQ(Log::Printable(std::string(100000, 'x')).size(), Log::InputQuoteLimit + std::string("... (100000 bytes)").size());
}

TEST(Log, EntriesNeverCarryRawControlCharactersButKeepTheirLineBreaks) {
    LogCapture log;
    // Escape, bell and carriage return are escaped in an entry, while line feed and tab pass
    // through; Printable escapes those two as well.
    Log::Error("a bad line: \x1B]0;title\x07 back\rover");
    Log::Info("first line\nsecond line\twith a tab");
    const std::vector<engine::LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "a bad line: \\x1B]0;title\\x07 back\\rover");
    EXPECT_EQ(entries[1].text, "first line\nsecond line\twith a tab");
}
