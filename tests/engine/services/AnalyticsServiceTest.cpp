/*
 * Runs the analytics service inside a test engine and reads back the JSON lines file it writes to
 * the data directory. Events sent while the service is active wait in memory until Flush, or until
 * the service is removed from the runtime. Refusals and write failures are checked through a
 * LogCapture, which therefore has to exist before the calls that log.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/services/AnalyticsService.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

using namespace engine;

namespace {

// Parses each line on its own, so one that is not valid JSON throws and fails the test.
// ordered_json keeps the keys in file order, which the key check needs.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream text(Files::Read(file).text);
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

} // namespace

TEST(AnalyticsService, WritesBufferedEventsAsJsonLinesOnFlush) {
    test::EngineHarness harness;
    const auto file = harness.DataDir() / "analytics.jsonl";
    LogCapture log;
    AnalyticsService& analytics = AnalyticsService::Current();
    analytics.Activate("secret-key-123", false);
    analytics.SendEvent("game_started");
    EXPECT_FALSE(Files::Exists(file)) << "buffered until flushed";
    // A second activation changes the flag for later events only: game_started keeps false
    // although it is written after this call.
    analytics.Activate("secret-key-123", true);
    analytics.SendEvent("total_menu", R"({"total_duration_seconds": 12.5})");
    analytics.Flush();

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> keys;
    for (auto& [key, value] : lines[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "event", "arguments", "isUpdate"}));
    EXPECT_EQ(lines[0]["event"], "game_started");
    EXPECT_EQ(lines[0]["arguments"], nlohmann::ordered_json::object());
    EXPECT_EQ(lines[0]["isUpdate"], false);
    EXPECT_EQ(lines[1]["arguments"]["total_duration_seconds"], 12.5);
    EXPECT_EQ(lines[1]["isUpdate"], true) << "the flag of the activation in force";
    // The time differs from run to run, so only its length is compared.
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2024-05-01T12:00:00.123Z").size());

    EXPECT_EQ(Files::Read(file).text.find("secret-key-123"), std::string::npos);
    for (const LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find("secret-key-123"), std::string::npos);
}

TEST(AnalyticsService, RefusesWhatItCannotSendAndKeepsWhatItCannotWrite) {
    test::EngineHarness harness;
    const auto file = harness.DataDir() / "analytics.jsonl";
    AnalyticsService& analytics = AnalyticsService::Current();
    LogCapture log;
    analytics.SendEvent("too_early");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Analytics event 'too_early' dropped"));
    EXPECT_EQ(analytics.PendingCount(), 0u);

    analytics.Activate("k", false);
    // The unclosed array is logged as an error, but the event stays queued with an empty object
    // for arguments.
    analytics.SendEvent("odd", "[1, 2");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Analytics event 'odd': arguments are not a JSON object"));

    harness.GetRuntime().GetDevice().Faults().failWrites = true;
    // A failed flush must keep its events: odd is still pending here and comes out ahead of later
    // below.
    analytics.Flush();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Analytics events not written"));
    EXPECT_EQ(analytics.PendingCount(), 1u);
    harness.GetRuntime().GetDevice().Faults().failWrites = false;

    analytics.SendEvent("later");
    harness.GetRuntime().RemoveSystem(&analytics);  // going away flushes
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "odd");
    EXPECT_EQ(lines[0]["arguments"], nlohmann::ordered_json::object());
    EXPECT_EQ(lines[1]["event"], "later");
}
