#pragma once

#include "engine/time/FrameSystem.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {


// The analytics service, kept on this machine: events are buffered and, on
// Flush (and when the service goes away), appended to "analytics.jsonl" in
// the data folder, one JSON object a line:
//   {"time":"2024-05-01T12:00:00.123Z","event":"game_started","arguments":{},"isUpdate":false}
// "isUpdate" is the flag of the activation the event was sent under. The
// activation key is kept in memory only: it is never logged or written.
class AnalyticsService final : public FrameSystem {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit AnalyticsService(std::filesystem::path dataFolder);
    ~AnalyticsService() override;

    // The current runtime's, made with the runtime.
    static AnalyticsService& Current();

    // A later activation replaces the earlier one.
    void Activate(std::string key, bool isUpdate);
    bool IsActivated() const { return activated; }
    bool IsUpdate() const { return isUpdate; }

    // argumentsJson: the text of one JSON object, or empty for no arguments.
    // Before activation the event is dropped (a warning says so); arguments
    // that are not a JSON object are logged and the event goes without them.
    void SendEvent(std::string_view name, std::string_view argumentsJson = {});
    // Writes the buffered events. When the file cannot be written the error
    // is logged and the events stay buffered for the next flush.
    void Flush();
    size_t PendingCount() const { return pending.size(); }

private:
    std::filesystem::path file;
    std::string key;
    bool activated = false;
    bool isUpdate = false;
    std::vector<std::string> pending;
};

} // namespace engine
