/*
 * Keeps a one-line-per-entry crash log closed until a dependency check has succeeded.
 * CheckAndFixDependencies queues the scripted answer, OnFrameBegin delivers it, and a completed,
 * available answer sets the flag that Write tests before it appends. Fatal reporting takes a
 * separate path through process-wide handlers, which know this object by its address and do not
 * look at that flag.
 */
#include "engine/services/CrashReportService.h"

#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/core/Installed.h"
#include "engine/services/FatalErrorHandlers.h"
#include "engine/text/DateTime.h"

#include <algorithm>

namespace engine {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::Unavailable: return "unavailable";
    }
    return "unavailable";
}

CrashReportService::CrashReportService(std::filesystem::path dataFolder)
    : file(std::move(dataFolder) / FileName) {}

// The handlers keep this object's address as their owner, so they are given up before it goes;
// nothing happens when another owner has them.
CrashReportService::~CrashReportService() { FatalErrorHandlers::Uninstall(this); }

CrashReportService& CrashReportService::Current() { return Installed<CrashReportService>::Require(); }

void CrashReportService::CheckAndFixDependencies(std::function<void(DependencyCheck)> done) {
    // The answer is copied at the request, so a later ScriptDependencyCheck does not change checks
    // already waiting.
    pending.After(scriptedFrames, [this, done = std::move(done), answer = scriptedAnswer] {
        if (answer.outcome == DependencyCheck::Outcome::Completed && answer.status == DependencyStatus::Available)
            ready = true;
        // The flag is already set at this point, so the callback can log at once.
        if (done) done(answer);
    });
}

void CrashReportService::ScriptDependencyCheck(DependencyCheck answer, int frames) {
    scriptedAnswer = answer;
    scriptedFrames = std::max(1, frames);
}

void CrashReportService::OnFrameBegin() { pending.RunDue(); }

void CrashReportService::SetFatalReporting(bool on) {
    fatalReporting = on;
    if (on)
        FatalErrorHandlers::Install(file, this);
    else
        FatalErrorHandlers::Uninstall(this);
}

void CrashReportService::Write(std::string_view kind, std::string_view text) {
    if (!ready) return;
    // With kind "log", a text of "a", a line feed and "b" ends as "<timestamp> log: a b".
    std::string line = DateTime::UtcTimestamp() + " " + std::string(kind) + ": ";
    // One entry, one line.
    for (char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
    line += '\n';
    FileResult written = Files::Append(file, line);
    if (!written) engine::Log::Error("Crash log not written: " + written.error);
}

void CrashReportService::Log(std::string_view message) { Write("log", message); }

void CrashReportService::LogException(std::string_view description) { Write("exception", description); }

void CrashReportService::SetCustomKey(std::string_view key, std::string_view value) {
    Write("custom key", std::string(key) + " = " + std::string(value));
}

void CrashReportService::SetUserId(std::string_view id) { Write("user id", id); }

} // namespace engine
