#pragma once

#include "engine/services/DelayedCalls.h"
#include "engine/time/FrameSystem.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {


// What the crash-report service's dependency check found.
enum class DependencyStatus { Available, Unavailable };

struct DependencyCheck {
    // How the check itself ended; a failed or cancelled check has no status.
    enum class Outcome { Completed, Failed, Cancelled };
    Outcome outcome = Outcome::Completed;
    DependencyStatus status = DependencyStatus::Available;
};

const char* ToString(DependencyStatus status);

// The crash-report service, kept on this machine. Its dependency check
// answers on a later frame, on the main thread (tests script the answer).
// Once the check has answered available, log, exception, custom-key and
// user-id calls are written to "crash.log" in the data folder, one line
// each; before that they are dropped. With fatal reporting on, an uncaught
// exception (the terminate handler) and a fatal signal (SIGSEGV, SIGABRT,
// written with async-signal-safe calls only) are written there too before
// the process ends the way it would have. The handlers are process-wide:
// the service puts back the previous ones when fatal reporting is switched
// off or the service goes away.
class CrashReportService final : public FrameSystem {
public:
    static constexpr const char* FileName = "crash.log";

    explicit CrashReportService(std::filesystem::path dataFolder);
    ~CrashReportService() override;
    CrashReportService(const CrashReportService&) = delete;
    CrashReportService& operator=(const CrashReportService&) = delete;

    // The current runtime's, made with the runtime.
    static CrashReportService& Current();

    // The answer arrives `frames` frames later (at least one), at the start of
    // the frame. Several checks each get an answer.
    void CheckAndFixDependencies(std::function<void(DependencyCheck)> done);
    // The answer and delay of the checks started from now on (default:
    // completed, available, one frame).
    void ScriptDependencyCheck(DependencyCheck answer, int frames = 1);
    bool IsReady() const { return ready; }

    void SetFatalReporting(bool on);
    bool IsFatalReportingOn() const { return fatalReporting; }

    void Log(std::string_view message);
    void LogException(std::string_view description);
    void SetCustomKey(std::string_view key, std::string_view value);
    void SetUserId(std::string_view id);

    const std::filesystem::path& File() const { return file; }

    void OnFrameBegin() override;

private:
    void Write(std::string_view kind, std::string_view text);

    std::filesystem::path file;
    DependencyCheck scriptedAnswer;
    int scriptedFrames = 1;
    DelayedCalls pending;
    bool ready = false;
    bool fatalReporting = false;
};

} // namespace engine
