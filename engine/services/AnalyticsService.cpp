/*
 * Queues analytics events in memory as single lines of JSON and appends them to a file in the data
 * folder on Flush. Activate has to come before SendEvent, which otherwise drops the event with a
 * warning.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/core/Installed.h"
#include "engine/text/DateTime.h"

#include <nlohmann/json.hpp>

namespace engine {

AnalyticsService::AnalyticsService(std::filesystem::path dataFolder) : file(std::move(dataFolder) / FileName) {}

// Writes out what is still queued; if that append fails, the events are lost with the object.
AnalyticsService::~AnalyticsService() { Flush(); }

AnalyticsService& AnalyticsService::Current() { return Installed<AnalyticsService>::Require(); }

void AnalyticsService::Activate(std::string key_, bool isUpdate_) {
    key = std::move(key_);
    isUpdate = isUpdate_;
    activated = true;
}

void AnalyticsService::SendEvent(std::string_view name, std::string_view argumentsJson) {
    if (!activated) {
        Log::Warning("Analytics event '" + std::string(name) + "' dropped: the service is not activated");
        return;
    }
    nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
    if (!argumentsJson.empty()) {
        // With exceptions turned off, malformed text gives a discarded value. It fails is_object()
        // just as "[1]" does, and the event goes out with empty arguments.
        auto parsed = nlohmann::ordered_json::parse(argumentsJson, nullptr, false);
        if (parsed.is_object())
            arguments = std::move(parsed);
        else
            Log::Error("Analytics event '" + std::string(name) + "': arguments are not a JSON object; sent without them");
    }
    nlohmann::ordered_json line;
    line["time"] = DateTime::UtcTimestamp();
    line["event"] = std::string(name);
    line["arguments"] = std::move(arguments);
    // Stamped when the event is queued, so a later Activate does not alter lines already waiting.
    line["isUpdate"] = isUpdate;
    // Replacement characters for broken UTF-8 keep a bad name from losing the event.
    pending.push_back(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

void AnalyticsService::Flush() {
    if (pending.empty()) return;
    std::string text;
    for (const std::string& entry : pending) text += entry;
    FileResult written = Files::Append(file, text);
    if (!written) {
        Log::Error("Analytics events not written: " + written.error);
        return;
    }
    // Reached only after a successful append; after a failure the events stay queued for the next
    // Flush.
    pending.clear();
}

} // namespace engine
