/*
 * Checks the game's logging helper by capturing the engine log while its calls run, then comparing
 * the captured entries with a list in call order. Colour arguments leave no trace in the text,
 * while headers and error prefixes do. The two formatting helpers are checked directly on their
 * return values.
 */
#include "game/util/Clog.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using engine::LogCapture;
using engine::LogEntry;
using engine::LogLevel;
using game::Clog;

TEST(Clog, WritesEachCallAsOneEntryWithoutColour) {
    // Must exist before the first call, since the entries compared below are read from it.
    LogCapture log;
    Clog::Log("plain");
    Clog::Log("tinted", "red");
    Clog::LogRed("Path not found: localizations/main");
    Clog::LogGreen("g");
    Clog::LogBlue("b");
    Clog::LogPink("p");
    Clog::LogYellow("y");
    Clog::LogWhite("w");
    Clog::LogWHeader("OrdersController", "ready", "red", "blue");
    Clog::LogWHeader("OrdersController", "ready", "green");
    Clog::LogWHeader("", "bare", "white");
    Clog::LogError("No TakeOrderZoneView found!");
    Clog::LogError("");
    Clog::LogError("Orders", "no zone");
    Clog::LogException("boom", "at A\nat B");
    Clog::LogException(std::runtime_error("bad state"));

    // Order matters: entry i belongs to the i-th call above, so a new call needs its entry at the
    // same place.
    const std::vector<LogEntry> expected = {
        {LogLevel::Info, "plain"},
        {LogLevel::Info, "tinted"},
        {LogLevel::Info, "Path not found: localizations/main"},
        {LogLevel::Info, "g"},
        {LogLevel::Info, "b"},
        {LogLevel::Info, "p"},
        {LogLevel::Info, "y"},
        {LogLevel::Info, "w"},
        {LogLevel::Info, "[OrdersController] ready"},
        {LogLevel::Info, "[OrdersController] ready"},
        {LogLevel::Info, "[] bare"},
        {LogLevel::Error, "Error!! No TakeOrderZoneView found!"},
        {LogLevel::Error, "Error!! "},
        {LogLevel::Error, "[Orders] no zone"},
        {LogLevel::Error, "[Exception] boom\nat A\nat B"},
        {LogLevel::Error, "Exception: bad state\n"},
    };
    std::vector<LogEntry> entries = log.Entries();
    // Stops here on a length mismatch, because the loop indexes both vectors up to the expected
    // size.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].level, expected[i].level) << i;
        EXPECT_EQ(entries[i].text, expected[i].text) << i;
    }
    EXPECT_EQ(Clog::Header("Map"), "[Map] ");
    EXPECT_EQ(Clog::Color("text", "#ff0000"), "text");
}
